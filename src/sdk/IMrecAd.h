#pragma once

namespace Rova::Ads {

// An ad source with a medium-rectangle ad.
class IMrecAd {
public:
    virtual ~IMrecAd() = default;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
};

}  // namespace Rova::Ads
