#pragma once
#include <functional>
#include <string>

#include "services/AdImpression.h"
#include "services/AdKind.h"

namespace services {

// The notices of the ad mediation SDK, delivered on the main thread on a later frame. Any may
// be left empty.
struct AdMediationEvents {
    std::function<void(AdKind, const std::string& unit)> onLoaded;
    std::function<void(AdKind, const std::string& unit, int errorCode)> onLoadFailed;
    std::function<void(AdKind, const std::string& unit)> onDisplayed;
    std::function<void(AdKind, const std::string& unit, int errorCode)> onDisplayFailed;
    std::function<void(const std::string& unit)> onRewardGranted;  // rewarded only, before the hide
    std::function<void(AdKind, const std::string& unit)> onHidden;
    std::function<void(AdKind, const AdImpression&)> onRevenuePaid;
};

}  // namespace services
