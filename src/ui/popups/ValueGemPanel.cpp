/*
 * Starts the native ad when the popup opens, and pays a random number of gems from the callback of
 * a rewarded video.
 */
#include "ui/popups/ValueGemPanel.h"

#include "ads/AdsController.h"
#include "data/DataManager.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "ui/popups/PopupNativeAd.h"

void ValueGemPanel::OnOpen() {
    PanelUIController::OnOpen();
    if (GetObject().ActiveInHierarchy()) RestartCoroutine(native_, PopupNativeAd::Show(nativeAd, temp));
}

void ValueGemPanel::OnWatch() {
    auto* ads = AdsController::Instance();
    if (!ads) return;
    ads->ShowRewardVideo(
        [] {
            // DataManager is looked up when the reward arrives, so the callback needs no panel.
            if (auto* dm = DataManager::Instance()) dm->SetGem(dm->Gem() + engine::Random::RangeInclusive(GemsMin, GemsMax));
        },
        nullptr);
}
