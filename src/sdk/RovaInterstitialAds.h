#pragma once
#include <functional>
#include <optional>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RawImage.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "sdk/RovaAdsData.h"

namespace Rova::Ads {

// A full-screen in-house picture ad. Its close button appears after a countdown of real time,
// so it runs while the game is stopped. Spawned from a template that the scene keeps inactive.
class RovaInterstitialAds : public engine::Component {
public:
    // Called on the template: an active copy that survives scene loads, showing `adsData`.
    RovaInterstitialAds* Spawn(const Models::RovaAdsData& adsData, std::function<void()> onClose);
    void Init(const Models::RovaAdsData& adsData, std::function<void()> onClose);

    // A click on the picture or its install button: reported, then the controller opens the link.
    void OnClickAds();
    void OnClickClose();

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    std::optional<Models::RovaAdsData> adsData;
    engine::RawImage* adsImage = nullptr;
    engine::Object* closeBtn = nullptr;
    engine::Text* countDownText = nullptr;
    engine::Image* countDownCircle = nullptr;
    float eslapseTime = 0;
    float waitTime = 5;
    std::function<void()> onClose;

private:
    engine::Routine CountDown();

    engine::Subscriptions clicks;
    bool closed = false;
};

}  // namespace Rova::Ads
