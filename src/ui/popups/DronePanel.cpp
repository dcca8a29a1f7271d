/*
 * Shows the prize the drone carries and hands it over by one of three routes: free, for gems or
 * for a video. ShowPrize draws whatever onGemReward says, and OnBuyFree-style tutorial access is
 * decided by free(), which reads the save. All three routes meet in OnBuyDone, which closes the
 * popup and pays gems or plants by the same onGemReward flag, so the flag must not change between
 * drawing and paying.
 */
#include "ui/popups/DronePanel.h"

#include "ads/AdsController.h"
#include "ads/NativeAdsController.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "analytics/TrackingController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "gameplay/GameplayController.h"
#include "sdk/AdActionType.h"
#include "gameplay/TutorialGate.h"
#include "ui/Progressbar.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/PopupNativeAd.h"
#include "ui/popups/ShopPanel.h"

using Rova::Models::AdActionType;

namespace {

// The one placement name behind the show, click and view events and the ad-reward report, so that
// they can be matched with each other.
constexpr const char* kPlace = "FairyBonus";

std::string StageText() { return "sg" + std::to_string(DataManager::StageNumber()); }

// Both the label in ShowPrize and the payout in OnBuyDone read the amount here, which keeps the
// promised and the paid gems equal.
int GemFairy() {
    auto* res = GamePlayResource::Instance();
    return res ? res->GemReward.GemFairy : 0;
}

// An empty data name leaves the skeleton as it is instead of loading nothing into it.
void Carry(const engine::Handle<engine::SkeletonGraphic>& ske, const std::string& data) {
    if (!ske || data.empty()) return;
    ske->SetSkeletonData(data);
}

}  // namespace

// Without a save the answer is false, so the popup falls back to the video button rather than
// giving the prize away.
bool DronePanel::free() const {
    auto* d = DataManager::Instance();
    return d && !d->GD().DoneFairyTut;
}

bool DronePanel::ignoreDisplayCollapsibleBanner() const {
    auto* res = GamePlayResource::Instance();
    return res && res->collapsibeBannerConfig.useCollapsibeBanner && res->collapsibeBannerConfig.closeFairyBonusPopup;
}

void DronePanel::ShowPrize() {
    const std::string& data = onGemReward ? skeDroneGem : skeDronePlant;
    Carry(uicSke, data);
    Carry(popupSke, data);
    if (iconGem) iconGem->SetActive(onGemReward);
    if (iconPotPlant) iconPotPlant->SetActive(!onGemReward);
    if (onGemReward && txtGem) txtGem->SetText("x" + std::to_string(GemFairy()));
}

// Exactly one of the two buttons is active after this. It runs on enable and again at the end of
// OnOpen, so the choice follows the current tutorial state.
void DronePanel::ShowButtons() {
    const bool isFree = free();
    if (btnFree) btnFree->GetObject().SetActive(isFree);
    if (btnWatch) btnWatch->GetObject().SetActive(!isFree);
}

void DronePanel::OnEnable() {
    RestartCoroutine(native_, PopupNativeAd::Show(nativeAd, temp));
    if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(DataManager::StageNumber(), AdActionType::show, kPlace);
    if (auto* hub = UIController::Instance(); hub && hub->nativeAd) hub->nativeAd->SetCollider(false);
    ShowButtons();
}

void DronePanel::OnOpen() {
    // Leaving before StopDrone keeps the drone on the heads-up display untouched when a tutorial
    // step blocks the tap.
    if (!free() && TutorialGate::LayerShown()) return;
    ShowPrize();
    PanelUIController::OnOpen();
    if (auto* hub = UIController::Instance()) {
        hub->StopDrone();
        if (hub->TfDrone) hub->TfDrone->SetActive(false);
    }
    ShowButtons();
}

void DronePanel::OnClose() {
    PanelUIController::OnClose();
    if (auto* g = GameplayController::Instance()) g->ResetShowDrone();
}

void DronePanel::OnFree() {
    if (!IsOpen) return;
    OnBuyDone();
}

void DronePanel::OnBuyGem() {
    if (!IsOpen) return;
    auto* d = DataManager::Instance();
    if (!d) return;
    // With 2 gems the price of 3 is not met: the shop's gem tab is asked for, nothing is deducted
    // and no prize is given.
    if (d->Gem() < Price) {
        if (auto* hub = UIController::Instance(); hub && hub->ShopPanel) hub->ShopPanel->OnGemShop();
        return;
    }
    d->SetGem(d->Gem() - Price);
    if (auto* tc = TrackingController::Instance()) tc->LogSpendGem("buy_fairy_bonus", Price);
    OnBuyDone();
    CloseWithAction = true;
    FirebaseEvent::LogEventBuyFairyBonus("useGem", StageText());
}

void DronePanel::OnBuyVideo() {
    if (!IsOpen) return;
    if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(DataManager::StageNumber(), AdActionType::click, kPlace);
    auto* a = AdsController::Instance();
    if (!a) {
        engine::Log::Warning("[DronePanel] no ad facade: no video to watch");
        return;
    }
    engine::Handle<DronePanel> self(this);
    // The reward callback does not test IsOpen again, so a popup closed during the video still
    // pays as long as the panel exists. There is no failure callback: this method locks no
    // buttons, so there is nothing to restore.
    a->ShowRewardVideo(
        [self] {
            if (!self) return;
            self->OnBuyDone();
            FirebaseEvent::LogEventBuyFairyBonus("watchVideo", StageText());
            FirebaseEvent::LogEvent("ads_viewed", {{"source", "BuyFairyBonus"}});
            FirebaseEvent::LogEventAdReward(kPlace, StageText());
            if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(DataManager::StageNumber(), AdActionType::view, kPlace);
        },
        nullptr);
}

// Shared end of the free, gem and video routes. It charges nothing itself; OnBuyGem has to take
// the price before calling it.
void DronePanel::OnBuyDone() {
    // A step counts for the kind the bar was last opened for, whoever steps it.
    Progressbar::SetPoint.Invoke();
    OnClose();
    if (onGemReward) {
        const int gems = GemFairy();
        if (auto* hub = UIController::Instance()) hub->AddGem(gems, {0, 0}, true, nullptr);
        if (auto* t = RovaTracking::Instance()) t->EarnGem(DataManager::StageNumber(), "VideoAd", "FairyGift", gems);
        return;
    }
    auto* d = DataManager::Instance();
    if (!d) return;
    // The plants go into a saved counter first, so that CheckGetDrone can find them: 2 still
    // waiting plus 4 makes 6. With no GameplayController the count simply stays in the save data.
    d->SetDronePlantBought(d->DronePlantBought() + PlantPrize);
    if (auto* g = GameplayController::Instance()) g->CheckGetDrone();
}
