/*
 * Shows the rating request and keeps its two saved values: OnOpen counts showings, while OnRate
 * and OnClose set Rated, which ends the counting.
 */
#include "ui/popups/RatePanel.h"

#include "ads/NativeAdsController.h"
#include "data/DataManager.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "gameplay/TutorialGate.h"
#include "ui/AppLinks.h"
#include "ui/popups/PopupNativeAd.h"

void RatePanel::OnOpen() {
    engine::Log::Info("Open Rate Panel");
    // Leaving before the count means a blocked opening does not use up a showing.
    if (TutorialGate::LayerShown()) return;
    PanelUIController::OnOpen();
    if (auto* dm = DataManager::Instance()) {
        GameData& gd = dm->GD();
        if (!gd.Rated) ++gd.ShowRateCount;
    }
    if (GetObject().ActiveInHierarchy()) RestartCoroutine(nativeRoutine_, PopupNativeAd::Show(nativeAd, temp));
}

void RatePanel::OnRate() {
    // This records the tap, not a rating left in the store. It is set before OnClose, which tests
    // it.
    if (auto* dm = DataManager::Instance()) dm->GD().Rated = true;
    AppLinks::Open(AppLinks::StorePage(engine::Device::PackageId()), !AppLinks::StorePageUrl.empty(), "store page");
    OnClose();
}

void RatePanel::OnClose() {
    PanelUIController::OnClose(false);
    if (auto* dm = DataManager::Instance()) {
        GameData& gd = dm->GD();
        // On the third showing the count is 3, above 2, so closing without rating sets Rated too.
        if (gd.ShowRateCount > ShowingsBeforeGivingUp - 1 && !gd.Rated) gd.Rated = true;
    }
}
