#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace Rova::Core {

// Placed beside the attribution start: when created, it hands the core a getter of the
// attribution device id (the core asks for it later and retries) and reports the attribution
// set-up to the core.
class RovaAdjustInfo : public engine::Component {
public:
    // What the scene's attribution start component says of itself.
    struct AdjustStart {
        std::string appToken;
        std::string environment;  // "Sandbox" or "Production"
    };
    // Finds that component among the loaded objects; the component registers it when it wakes.
    // Unset, or answering nullopt: the scene has none.
    static inline std::function<std::optional<AdjustStart>()> findAdjustStart;

    static std::string GetPluginVersion() { return "0.0.0.2"; }

    void Awake() override;
};

}  // namespace Rova::Core
