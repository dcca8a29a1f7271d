#pragma once

namespace engine {

// The engine's own release, as text: reports name it beside the app's version.
class EngineVersion {
public:
    static constexpr const char* kText = "2026.1.0";
};

}  // namespace engine
