/*
 * Waits, takes the stored icon creative, shows its picture and reports clicks on it. Start hooks
 * the button and runs Fill once; Fill leaves the creative in adsData, which OnClickAds reads
 * later.
 */
#include "sdk/RovaAdsIcon.h"

#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Texture2D.h"
#include "sdk/AdInhouseController.h"
#include "sdk/RovaAds.h"

namespace Rova::Ads {

// A cloned icon must point at the clone's own image and background, not at those it was copied
// from.
void RovaAdsIcon::RemapReferences(const engine::CloneMap& map) {
    adsImage = map.Remap(adsImage);
    iconBackground = map.Remap(iconBackground);
}

void RovaAdsIcon::Start() {
    if (adsImage)
        if (auto* button = adsImage->GetObject().GetComponent<engine::Button>())
            clicks.Add(button->OnClick().Subscribe([this] { OnClickAds(); }));
    StartCoroutine(Fill());
}

engine::Routine RovaAdsIcon::Fill() {
    if (iconBackground) iconBackground->SetActive(false);
    co_await engine::WaitRealSeconds(delay);
    AdInhouseController* controller = AdInhouseController::Instance();
    if (!controller) co_return;
    adsData = controller->Store().GetIconAd();
    if (!adsData) {
        if (iconBackground) iconBackground->SetActive(false);
        // Nothing is shown this time: the load only fills the store for a later appearance, as
        // Fill does not try again.
        controller->LoadAds(RovaAdsType::Icon);
        co_return;
    }
    controller->OnShowIconAd([this](const Models::RovaAdsData& ad) {
        auto texture = engine::Texture2D::FromFile(ad.GetAdsPath());
        if (!texture) {
            if (iconBackground) iconBackground->SetActive(false);
            return;
        }
        if (adsImage) adsImage->SetTexture(std::move(texture));
        if (iconBackground) iconBackground->SetActive(true);
    });
}

void RovaAdsIcon::OnClickAds() {
    // A click during the delay, or with no stored icon, does nothing.
    if (!adsData) return;
    // No callbacks are passed; the link opens without waiting for the report.
    RovaAds::ActionAds(Models::ActionAdsData::AdsActionType::Click, adsData->type, adsData->id, nullptr, nullptr);
    engine::Device::OpenURL(adsData->urlRedirect);
}

}  // namespace Rova::Ads
