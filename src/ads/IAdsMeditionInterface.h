#pragma once
#include <functional>

// One mediation adapter behind the ad facade. A show with no ad ready starts a load and runs no
// callback. `onUserEarnedReward` runs at most once, only when the reward was granted, before
// `onAdClosed`; `onAdClosed` runs once after the ad has closed. `onShowFailed` runs instead of
// both when a ready ad then fails to display.
class IAdsMeditionInterface {
public:
    virtual ~IAdsMeditionInterface() = default;

    virtual bool IsVideoRewardAdsReady() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowVideoAds(std::function<void()> onBeforeShow, std::function<void()> onUserEarnedReward,
                              std::function<void()> onAdClosed, std::function<void()> onShowFailed = {}) = 0;
    virtual bool IsInterstitialAdsReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(std::function<void()> onBeforeShow, std::function<void()> onAdClosed,
                                  std::function<void()> onShowFailed = {}) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadBanner() = 0;
};
