#pragma once
#include <string>
#include <vector>

namespace Rova::Models::Mediations {

// The Google Mobile Ads set-up the app reports to the publisher.
class AdmobInfo {
public:
    enum class AdmobAdFormat {
        AppOpen = 1, Banner = 2, Interstitial = 3, NativeAd = 4, Rewarded = 5,
        RewardedIntersitial = 6, CollapsibleBanner = 7, Banner300x250 = 8
    };

    struct AdmobAdUnit {
        std::string adName;
        std::string adUnitId;
        AdmobAdFormat adFormat = AdmobAdFormat::AppOpen;
        template <class V>
        void Fields(V& v) { v("adName", adName); v("adUnitId", adUnitId); v("adFormat", adFormat); }
    };

    AdmobInfo() = default;
    AdmobInfo(std::string admobAppId_, std::vector<AdmobAdUnit> adUnits_);

    std::string admobAppId;
    std::vector<AdmobAdUnit> adUnits;

    template <class V>
    void Fields(V& v) { v("admobAppId", admobAppId); v("adUnits", adUnits); }
};

}  // namespace Rova::Models::Mediations
