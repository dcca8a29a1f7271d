#pragma once
#include <functional>

namespace Rova::Ads {

// An ad source that shows interstitials.
class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    virtual bool IsInterstitialAdsReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(std::function<void()> onAdClosed) = 0;
};

}  // namespace Rova::Ads
