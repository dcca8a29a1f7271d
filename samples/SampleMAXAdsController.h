#pragma once
#include "engine/Component.h"
#include "sdk/IAdsInterface.h"

namespace RovaSamples {

// An outside ad source placeholder: never ready; load and show do nothing.
class SampleMAXAdsController : public engine::Component, public Rova::Ads::IAdsInterface {
public:
    void LoadRewardedVideo() override {}
    bool IsVideoRewardAdsReady() override { return false; }
    void ShowVideoAds(std::function<void()>, std::function<void()>) override {}
    bool IsInterstitialAdsReady() override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial(std::function<void()>) override {}
};

}  // namespace RovaSamples
