#pragma once

namespace engine {
class Engine;
}

namespace RovaSamples {

// The example scenes: "MainSampleScene", "SampleAdsScene", "LeaderBoardScene" and
// "TestNotification", registered with the engine's scene manager.
class SampleScenes {
public:
    SampleScenes() = delete;
    static void Register(engine::Engine& eng);
};

}  // namespace RovaSamples
