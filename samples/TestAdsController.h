#pragma once
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace RovaSamples {

// Shows an interstitial or a rewarded video through the ad source chooser, with play-time
// counting paused meanwhile, and the SDK's total play time every second.
class TestAdsController : public engine::Component {
public:
    void Start() override;
    void ShowInterstitial();
    void ShowVideo();

    engine::Button* interstitialButton = nullptr;
    engine::Button* videoButton = nullptr;
    engine::Text* timeText = nullptr;

private:
    engine::Routine ShowTime();
    engine::Subscriptions subscriptions;
};

}  // namespace RovaSamples
