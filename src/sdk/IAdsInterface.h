#pragma once
#include "sdk/IInterstitialAd.h"
#include "sdk/IVideoRewardAd.h"

namespace Rova::Ads {

// An ad source with rewarded videos and interstitials: how the ad source chooser holds them.
class IAdsInterface : public IVideoRewardAd, public IInterstitialAd {};

}  // namespace Rova::Ads
