#pragma once
#include <string>

namespace Rova::Core {

// Reports the AppLovin MAX set-up of the settings to the core, after the first scene.
class RovaMaxInfo {
public:
    static void SetMaxInfo();
    static std::string GetPluginVersion() { return "0.0.0.2"; }
    // Version of the MAX SDK linked into the app; none here unless its adapter sets one.
    static inline std::string maxSdkVersion;
};

}  // namespace Rova::Core
