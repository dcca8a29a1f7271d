#pragma once
#include <string>
#include <vector>

namespace Rova::Models::Mediations {

// The AppLovin MAX set-up the app reports to the publisher.
class MAXInfo {
public:
    enum class MAXAdFormat { Banner = 1, Interstitial = 2, MREC = 3, Native = 4, Rewarded = 5, CollapsibleBanner = 6, AppOpen = 7 };

    // One MAX ad unit; the app looks it up by adName.
    struct MAXAdUnit {
        std::string adName;
        std::string adUnitId;
        MAXAdFormat adFormat = MAXAdFormat::Banner;
        template <class V>
        void Fields(V& v) { v("adName", adName); v("adUnitId", adUnitId); v("adFormat", adFormat); }
    };

    MAXInfo() = default;
    MAXInfo(std::string sdkKey_, std::string sdkVersion_, std::vector<MAXAdUnit> adUnits_);

    std::string sdkKey;
    std::string sdkVersion;
    std::vector<MAXAdUnit> adUnits;

    template <class V>
    void Fields(V& v) { v("sdkKey", sdkKey); v("sdkVersion", sdkVersion); v("adUnits", adUnits); }
};

}  // namespace Rova::Models::Mediations
