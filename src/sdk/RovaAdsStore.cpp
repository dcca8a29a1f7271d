/*
 * Maps creative kinds to storage slots, and fills, empties and reads those slots. Writers go
 * through Slot by exact number, while readers go through Available and, for full-screen and video
 * ads, the current screen shape.
 */
#include "sdk/RovaAdsStore.h"

#include "engine/Log.h"
#include "engine/Screen.h"
#include "sdk/AdsFolder.h"

namespace Rova::Models {

using Ads::RovaAdsType;

// Takes a plain int because an item's type arrives as a number that may be outside the list; such
// a number gives null. A new kind needs a case here and a higher bound in DropForeignPaths.
std::optional<RovaAdsData>* RovaAdsStore::Slot(int type) {
    switch (type) {
        case 1: return &icon;
        case 2: return &banner;
        case 3: return &square;
        case 4: return &adFullPortrait;
        case 5: return &adFullLandscape;
        case 6: return &videoPortrait;
        case 7: return &videoLandscape;
    }
    return nullptr;
}

std::optional<RovaAdsData> RovaAdsStore::GetInterstitialAd() const {
    return Available(engine::Screen::IsPortrait() ? adFullPortrait : adFullLandscape);
}

std::optional<RovaAdsData> RovaAdsStore::GetVideoAd() const {
    return Available(engine::Screen::IsPortrait() ? videoPortrait : videoLandscape);
}

std::optional<RovaAdsData> RovaAdsStore::GetAdsData(RovaAdsType type) const {
    switch (type) {
        case RovaAdsType::Icon: return GetIconAd();
        case RovaAdsType::Banner: return GetBannerAd();
        case RovaAdsType::Square: return GetSquareAd();
        // The orientation asked for is ignored: AdFullPortrait on a landscape screen gives the
        // landscape creative.
        case RovaAdsType::AdFullPortrait:
        case RovaAdsType::AdFullLandscape: return GetInterstitialAd();
        case RovaAdsType::VideoAdPortrait:
        case RovaAdsType::VideoAdLandscape: return GetVideoAd();
    }
    return std::nullopt;
}

// Unlike GetAdsData, empties exactly the slot named, whatever the screen's shape.
void RovaAdsStore::ResetAds(RovaAdsType type) {
    if (auto* slot = Slot(int(type))) slot->reset();
}

void RovaAdsStore::UpdateAdsData(const Campaign& campaign, const AdsItem& ads, const std::string& adsFolder) {
    auto* slot = Slot(ads.type);
    if (!slot) return;
    // No path means the name was refused; the slot then keeps its earlier creative.
    auto path = Ads::AdsFolder::Join(adsFolder, ads.name);
    if (!path) return;
    *slot = RovaAdsData(campaign.id, RovaAdsType(ads.type), ads.name, ads.installLink, *path);
}

bool RovaAdsStore::DropForeignPaths(const std::string& adsFolder) {
    bool dropped = false;
    for (int type = 1; type <= 7; ++type) {
        auto* slot = Slot(type);
        if (!*slot) continue;
        auto file = Ads::AdsFolder::FileName((*slot)->fileName);
        // With folder "/data/ads", a record in slot 2 stays only if its type is 2 and its path is
        // "/data/ads/" plus the last part of its fileName.
        if (file && (*slot)->filePath == adsFolder + "/" + *file && int((*slot)->type) == type) continue;
        slot->reset();
        dropped = true;
    }
    if (dropped) engine::Log::Warning("[RovaAds] stored ads that point outside the ad folder were dropped");
    return dropped;
}

}  // namespace Rova::Models
