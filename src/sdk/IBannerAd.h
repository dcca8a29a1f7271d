#pragma once

namespace Rova::Ads {

// An ad source with a banner.
class IBannerAd {
public:
    virtual ~IBannerAd() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Rova::Ads
