#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/RawImage.h"
#include "engine/Routine.h"
#include "sdk/RovaAdsData.h"

namespace Rova::Ads {

// A small in-house icon placed in a screen: some seconds after it comes on screen it shows the
// stored icon creative, once per appearance.
class RovaAdsIcon : public engine::Component {
public:
    // Reports the click and opens the link; the controller's click event is not raised.
    void OnClickAds();

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    std::optional<Models::RovaAdsData> adsData;
    engine::RawImage* adsImage = nullptr;
    engine::Object* iconBackground = nullptr;
    int delay = 10;  // seconds of real time

private:
    engine::Routine Fill();

    engine::Subscriptions clicks;
};

}  // namespace Rova::Ads
