#pragma once
#include <optional>
#include <string>

#include "sdk/AdsItem.h"
#include "sdk/Campaign.h"
#include "sdk/RovaAdsData.h"

namespace Rova::Models {

// The creatives kept on this device, one slot per kind. Getters hand out only ads whose file
// is still on disk; the full-screen and video kinds answer by the screen's shape.
class RovaAdsStore {
public:
    std::optional<RovaAdsData> icon, banner, square, adFullPortrait, adFullLandscape, videoPortrait, videoLandscape;

    std::optional<RovaAdsData> GetIconAd() const { return Available(icon); }
    std::optional<RovaAdsData> GetBannerAd() const { return Available(banner); }
    std::optional<RovaAdsData> GetSquareAd() const { return Available(square); }
    std::optional<RovaAdsData> GetInterstitialAd() const;
    std::optional<RovaAdsData> GetVideoAd() const;
    std::optional<RovaAdsData> GetAdsData(Ads::RovaAdsType type) const;
    void ResetAds(Ads::RovaAdsType type);
    // Files the creative under its kind, kept in `adsFolder` by its name's last part. A kind
    // outside the list, or a name that is no file name, changes nothing.
    void UpdateAdsData(const Campaign& campaign, const AdsItem& ads, const std::string& adsFolder);

    // Empties every slot whose path is not its own file in `adsFolder` (a stored form edited
    // by hand); true when one was emptied.
    bool DropForeignPaths(const std::string& adsFolder);

    static constexpr const char* FullName = "Rova.Models.RovaAdsStore";
    template <class V>
    void Fields(V& v) {
        v("icon", icon); v("banner", banner); v("square", square); v("adFullPortrait", adFullPortrait);
        v("adFullLandscape", adFullLandscape); v("videoPortrait", videoPortrait); v("videoLandscape", videoLandscape);
    }

private:
    static std::optional<RovaAdsData> Available(const std::optional<RovaAdsData>& slot) {
        return slot && slot->IsAdsAvaiable() ? slot : std::nullopt;
    }
    std::optional<RovaAdsData>* Slot(int type);
};

}  // namespace Rova::Models
