#pragma once
#include <string>

namespace Rova::Core {

// Reports the Google Mobile Ads set-up of the settings to the core, after the first scene.
class RovaAdmobInfo {
public:
    static void SetAdmobInfo();
    static std::string GetPluginVersion() { return "0.0.0.2"; }
};

}  // namespace Rova::Core
