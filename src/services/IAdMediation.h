#pragma once
#include <functional>
#include <string>
#include <vector>

#include "services/AdKind.h"
#include "services/AdMediationEvents.h"

namespace services {

// The ad mediation SDK: rewarded videos, interstitials, the banner and the medium rectangle,
// each by ad unit id. Loads, shows and their outcomes come back through the events on a later
// frame, on the main thread.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // Starts the SDK; `onInitialized` runs once it is ready.
    virtual void Initialize(const std::string& sdkKey, std::function<void()> onInitialized) = 0;
    // Replaces the listener of every notice.
    virtual void SetEvents(AdMediationEvents events) = 0;

    // Rewarded and interstitial: asks for one ad; banner and MREC: creates the view.
    virtual void Load(AdKind kind, const std::string& unit) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unit) const = 0;
    // Full-screen kinds take the ad over the game; banner and MREC become visible, the MREC at
    // the screen point (x, y).
    virtual void Show(AdKind kind, const std::string& unit, float x = 0, float y = 0) = 0;
    virtual void Hide(AdKind kind, const std::string& unit) = 0;
    virtual void Destroy(AdKind kind, const std::string& unit) = 0;

    // Set before Initialize: the SDK's own log, and devices that always get test ads.
    virtual void SetVerboseLogging(bool on) { (void)on; }
    virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) { (void)ids; }
};

}  // namespace services
