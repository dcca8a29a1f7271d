#pragma once
#include <string>

#include "sdk/FacebookInfo.h"

namespace Rova::Core {

// Reports the Facebook SDK's settings to the core, after the first scene.
class RovaFacebookInfo {
public:
    static void SetFacebookInfo();
    static std::string GetPluginVersion() { return "0.0.0.2"; }
    // What the Facebook SDK's own settings hold; empty while no Facebook plug-in is in the app.
    static inline Models::FacebookInfo facebookSettings;
    static inline std::string facebookSdkVersion;
};

}  // namespace Rova::Core
