#pragma once
#include <string>

namespace engine {
class Object;
}  // namespace engine

namespace Rova {
class AdInhouseController;
}

namespace Rova::Ads {
class CustomAdsController;
class RovaAdsIcon;
class RovaAdsEventController;

// The in-house ad objects an app places in its scenes: the controller with its four view
// templates (kept inactive under it), the ad source chooser, the event log and an icon.
class InhouseAdsSceneBuilder {
public:
    InhouseAdsSceneBuilder() = delete;
    static AdInhouseController* Controller(engine::Object* parent = nullptr);
    // The chooser, pointed at `inhouse` (may be null); out-house sources go under its object.
    static CustomAdsController* Chooser(AdInhouseController* inhouse, engine::Object* parent = nullptr);
    static RovaAdsEventController* EventLog(engine::Object* parent = nullptr);
    static RovaAdsIcon* Icon(const std::string& name, engine::Object* parent = nullptr);
};

}  // namespace Rova::Ads
