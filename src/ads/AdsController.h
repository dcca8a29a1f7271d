#pragma once
#include <functional>
#include <utility>

#include "ads/AdsBreakCurtain.h"
#include "ads/MaxAdsController.h"
#include "ads/OpenAdsController.h"
#include "engine/Handle.h"
#include "engine/SceneSingleton.h"
#include "engine/Vec2.h"
#include "foundation/ComponentCore.h"

// The ad facade: rewarded videos, interstitials, banner, rectangle, app-open and native ads.
// Members arrive with the work that needs them.
class AdsController : public engine::SceneSingleton<AdsController, ComponentCore> {
public:
    engine::Handle<MaxAdsController> maxAdsController;  // set with the scene
    engine::Handle<OpenAdsController> openAd;           // set with the scene

    // App-open ads go to the app-open controller.
    void InitFirstAds() {
        if (openAd) openAd->OnLoadOpenAds();
    }
    void OnShowFirstOpenAd(std::function<void()> callBack) {
        if (openAd) openAd->OnShowOpenAds(std::move(callBack));
        else if (callBack) callBack();  // no controller: nothing to wait for
    }
    bool IsOpenAdAvailable() const { return openAd && openAd->IsAppOpenAdAvailable(); }

    int TimeShowAd = 0;       // seconds left of the interstitial cool-down; DataManager counts it down
    bool ShowReward = false;  // a rewarded video or its reward is being handled

    // Rewarded videos. Placeholders until the adapters arrive: readiness is `RewardVideoReady`,
    // and a show only records its callbacks (whoever drives the test grants the reward).
    bool RewardVideoReady = false;
    bool IsRewardVideoAdsReady() const { return RewardVideoReady; }
    bool ShowRewardVideo(std::function<void()> onUserEarnReward, std::function<void()> onClose) {
        ++showRewardVideoCalls_;
        lastRewardVideoReward_ = std::move(onUserEarnReward);
        lastRewardVideoClose_ = std::move(onClose);
        return RewardVideoReady;
    }
    int ShowRewardVideoCalls() const { return showRewardVideoCalls_; }
    const std::function<void()>& LastRewardVideoReward() const { return lastRewardVideoReward_; }
    const std::function<void()>& LastRewardVideoClose() const { return lastRewardVideoClose_; }

private:
    int showRewardVideoCalls_ = 0;
    std::function<void()> lastRewardVideoReward_, lastRewardVideoClose_;

public:

    // Shows an interstitial from the first adapter that has one. Until the adapters arrive the
    // call is only recorded, with its close action kept for whoever drives it.
    // When the ad-break curtain is in the scene, the adapter's show runs through it, 2 s of real
    // time later (counted by InterstitialShows).
    void ShowInterstitial(std::function<void()> onClose) {
        ++showInterstitialCalls_;
        lastInterstitialClose_ = std::move(onClose);
        if (auto* curtain = AdsBreakCurtain::Current())
            curtain->Init([this] { ++interstitialShows_; });
        else
            ++interstitialShows_;
    }
    int InterstitialShows() const { return interstitialShows_; }
    // After every full-screen ad. Placeholder: counted, and the ad-break curtain is taken down.
    void AfterShowAds() {
        ++afterShowAdsCalls_;
        if (auto* curtain = AdsBreakCurtain::Current()) curtain->OnAdsClose();
    }
    int AfterShowAdsCalls() const { return afterShowAdsCalls_; }

    // Banner and medium rectangle. Placeholders until the adapters arrive: each call is recorded,
    // and ShowMREC answers through `MrecReady` (shown: callback; not: errorCallback).
    bool MrecReady = true;
    void ShowMREC(engine::Vec2 point, std::function<void()> callback, std::function<void()> errorCallback) {
        ++showMrecCalls_;
        lastMrecPoint_ = point;
        auto& fn = MrecReady ? callback : errorCallback;
        if (fn) fn();
    }
    void HideMREC() { ++hideMrecCalls_; }
    void ShowBanner() { ++showBannerCalls_; }
    void HideBanner() { ++hideBannerCalls_; }
    int ShowMrecCalls() const { return showMrecCalls_; }
    int HideMrecCalls() const { return hideMrecCalls_; }
    int ShowBannerCalls() const { return showBannerCalls_; }
    int HideBannerCalls() const { return hideBannerCalls_; }
    engine::Vec2 LastMrecPoint() const { return lastMrecPoint_; }
    int ShowInterstitialCalls() const { return showInterstitialCalls_; }
    // An interstitial is loaded. Placeholder until the adapters arrive: `InterReady`.
    bool InterReady = false;
    bool IsInterAdsready() const { return InterReady; }
    const std::function<void()>& LastInterstitialClose() const { return lastInterstitialClose_; }

private:
    int showInterstitialCalls_ = 0;
    int interstitialShows_ = 0, afterShowAdsCalls_ = 0;
    int showMrecCalls_ = 0, hideMrecCalls_ = 0, showBannerCalls_ = 0, hideBannerCalls_ = 0;
    engine::Vec2 lastMrecPoint_{};
    std::function<void()> lastInterstitialClose_;
};
