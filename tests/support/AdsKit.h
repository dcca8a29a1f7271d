#pragma once
#include "ads/AdsController.h"

// How tests drive ads. Every test that needs a video or an interstitial goes through these, so
// the way ads are answered can change in one place.
namespace adskit {

// The next rewarded video / interstitial is ready (or not).
inline void SetRewardedReady(AdsController& ads, bool ready = true) { ads.RewardVideoReady = ready; }
inline void SetInterstitialReady(AdsController& ads, bool ready = true) { ads.InterReady = ready; }

// How many rewarded videos were asked to show so far.
inline int RewardedShows(const AdsController& ads) { return ads.ShowRewardVideoCalls(); }

// The rewarded video on screen ends: the reward is granted when `rewarded`, then it closes.
inline void FinishRewarded(AdsController& ads, bool rewarded = true) {
    auto reward = ads.LastRewardVideoReward();
    auto close = ads.LastRewardVideoClose();
    if (rewarded && reward) reward();
    if (close) close();
}

// The interstitial on screen closes.
inline void FinishInterstitial(AdsController& ads) {
    auto close = ads.LastInterstitialClose();
    if (close) close();
}

}  // namespace adskit
