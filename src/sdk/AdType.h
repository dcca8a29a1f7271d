#pragma once

namespace Rova::Models {

// Ad formats, as the ad log sends them (by number).
enum class AdType {
    interstitial = 1, videoReward = 2, banner = 3, interstitialReward = 4, native = 5, appOpenAd = 6,
    collapsibleBanner = 7, MREC = 8, offerWall = 9, banner300x250 = 10
};

}  // namespace Rova::Models
