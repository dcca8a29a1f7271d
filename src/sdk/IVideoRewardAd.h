#pragma once
#include <functional>

namespace Rova::Ads {

// An ad source that shows rewarded videos.
class IVideoRewardAd {
public:
    virtual ~IVideoRewardAd() = default;
    virtual void LoadRewardedVideo() = 0;
    virtual bool IsVideoRewardAdsReady() = 0;
    virtual void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) = 0;
};

}  // namespace Rova::Ads
