#pragma once
#include <memory>

#include "ads/AdsController.h"
#include "ads/MaxAdsController.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "services/LocalAdMediation.h"
#include "services/Services.h"

// How tests drive ads. Every test that needs a video or an interstitial goes through these, so
// the way ads are answered can change in one place. Ads come from the ad mediation stand-in
// (services::LocalAdMediation) through the facade's mediation adapter; a test ad stays on
// screen until the test finishes it.
namespace adskit {

using services::AdKind;

// The mediation stand-in now in place (a fresh one when another kind of service is).
inline services::LocalAdMediation& Mediation() {
    auto* local = dynamic_cast<services::LocalAdMediation*>(&services::Services::AdMediation());
    if (!local) {
        auto fresh = std::make_shared<services::LocalAdMediation>();
        local = fresh.get();
        services::Services::SetAdMediation(std::move(fresh));
    }
    return *local;
}

// Gives a facade built by a test its mediation adapter, started on a fresh stand-in with no ad
// loaded and test ads held on screen; a facade of the game's scene keeps its adapter and the
// stand-in in place, which then also holds its ads until finished. Safe to call again.
inline MaxAdsController& Attach(AdsController& ads) {
    MaxAdsController* max = ads.maxAdsController.Get();
    if (!max) {
        services::Services::SetAdMediation(std::make_shared<services::LocalAdMediation>());
        Mediation().SetFill(AdKind::Rewarded, false);
        Mediation().SetFill(AdKind::Interstitial, false);
        max = engine::Engine::Get().CreateObject("MaxAds", &ads.GetObject())->AddComponent<MaxAdsController>();
        max->rewardAdUnitId = "test-rewarded";
        max->interstitialAdUnitId = "test-interstitial";
        max->bannerAdUnitId = "test-banner";
        max->MrecAdId = "test-mrec";
        ads.maxAdsController = max;
    }
    bool listed = false;
    for (auto* a : ads.Adapters()) listed = listed || a == max;
    if (!listed) ads.BuildAdapterList();
    if (!max->loaded) {
        max->InitSdk();
        max->loaded = true;  // as if the SDK had answered: readiness is asked at once
    }
    Mediation().SetShowSeconds(0);
    return *max;
}

// The next rewarded video / interstitial is ready (or not); reloads after a show fill alike.
inline void SetAdReady(AdsController& ads, AdKind kind, bool ready) {
    MaxAdsController& max = Attach(ads);
    const std::string& unit = kind == AdKind::Rewarded ? max.rewardAdUnitId : max.interstitialAdUnitId;
    Mediation().SetFill(kind, ready);
    if (ready) Mediation().SetLoaded(kind, unit, true);
    else Mediation().DropLoaded(kind);
}
inline void SetRewardedReady(AdsController& ads, bool ready = true) { SetAdReady(ads, AdKind::Rewarded, ready); }
inline void SetInterstitialReady(AdsController& ads, bool ready = true) {
    SetAdReady(ads, AdKind::Interstitial, ready);
}

// How many rewarded videos / interstitials the SDK was asked to show so far.
inline int RewardedShows(AdsController& ads) {
    Attach(ads);
    return Mediation().Count("Show", AdKind::Rewarded);
}
inline int RewardedShows(const AdsController& ads) { return RewardedShows(const_cast<AdsController&>(ads)); }
inline int InterstitialShows(AdsController& ads) {
    Attach(ads);
    return Mediation().Count("Show", AdKind::Interstitial);
}

// Real time from the hide of a full-screen ad until every callback has run and play has settled.
inline constexpr double SettleSeconds = 0.8;

// The rewarded video on screen ends: the reward is granted when `rewarded`, then it closes; the
// engine runs until the caller's callbacks have come back.
inline void FinishRewarded(AdsController& ads, bool rewarded = true) {
    Attach(ads);
    if (Mediation().OnScreen() != AdKind::Rewarded) return;
    Mediation().FinishShow(rewarded);
    engine::Engine::Get().RunFor(SettleSeconds);
}

// The interstitial closes, once it is on screen (the ad-break curtain shows it 2 s after the ask).
inline void FinishInterstitial(AdsController& ads) {
    Attach(ads);
    auto& eng = engine::Engine::Get();
    if (Mediation().OnScreen() != AdKind::Interstitial)
        eng.RunUntil([] { return Mediation().OnScreen() == AdKind::Interstitial; }, 3.0);
    if (!Mediation().FinishShow(true)) return;
    eng.RunFor(SettleSeconds);
}

// The full-screen ad the player is looking at fails to display instead.
inline void FailNextShow(AdsController& ads, AdKind kind, bool fails = true) {
    Attach(ads);
    Mediation().SetDisplayFails(kind, fails);
}

// Banner and medium rectangle as the SDK saw them.
inline int BannerShows(AdsController& ads) {
    Attach(ads);
    return Mediation().Count("Show", AdKind::Banner);
}
inline int BannerHides(AdsController& ads) {
    Attach(ads);
    return Mediation().Count("Hide", AdKind::Banner);
}
inline int MrecShows(AdsController& ads) {
    Attach(ads);
    return Mediation().Count("Show", AdKind::MREC);
}
inline int MrecHides(AdsController& ads) {
    Attach(ads);
    return Mediation().Count("Hide", AdKind::MREC);
}
// Whether the build has an MREC unit: without one every MREC show runs its error callback.
inline void SetMrecAvailable(AdsController& ads, bool available) {
    Attach(ads).MrecAdId = available ? "test-mrec" : "";
}

}  // namespace adskit
