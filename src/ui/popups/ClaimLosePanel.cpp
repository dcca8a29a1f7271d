/*
 * Runs the popup after a lost stage, from the damage result to the restart. SetupData steps the
 * stage back where needed and calls TotalDamage, which either offers a reward for a new best, with
 * the booster offers following after the claim, or goes straight to the offers through ShowBoosts.
 * The exits lead through OnClose, where RestartStage acts at most once per SetupData. `restarted_`
 * and `claimNotClose` keep late timers and repeated presses from acting twice.
 */
#include "ui/popups/ClaimLosePanel.h"

#include "ads/AdsController.h"
#include "ads/NativeAdsController.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "analytics/TrackingController.h"
#include "audio/SoundController.h"
#include "data/DataManager.h"
#include "data/TypeBooster.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "foundation/ToolHelper.h"

using Tallwick::Tools::ToolHelper;
#include "gameplay/GameplayController.h"
#include "localization/Localization.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/FastGenPanel.h"
#include "ui/popups/ShopPanel.h"

using engine::Log;

namespace {

constexpr const char* kTag = "[ClaimLosePanel] ";

void SetActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void ClaimLosePanel::OnEnable() {
    ClaimRewardPanel::OnEnable();
    auto* dm = DataManager::Instance();
    if (auto* track = RovaTracking::Instance())
        track->LevelLog((dm ? dm->CurrentStage() : 0) + 1, Rova::Models::LevelTrackingStatus::lose);
    SetActive(SkeNewBest, false);
    if (auto* ui = UIController::Instance())
        if (ui->nativeAd) ui->nativeAd->SetCollider(false);
    engine::Handle<ClaimLosePanel> self(this);
    // Shows the skip button by itself after a while, so a player who leaves a new-best reward
    // unclaimed, and so does not reach the offers, can still leave.
    engine::Engine::Get().DelayCall(
        SkipDelay,
        [self] {
            if (self && self->IsOpen) SetActive(self->GOBtnSkip, true);
        },
        engine::TimeKind::Real, &GetObject());
}

void ClaimLosePanel::SetupData(double gold) {
    // Armed again for each loss; otherwise a reused popup would close without restarting the
    // stage.
    restarted_ = false;
    // A claim here only pays; the popup waits for the player's choice.
    AutoClose = false;
    ClaimRewardPanel::SetupData(gold, false, "lose_panel", "");
    auto* dm = DataManager::Instance();
    // Stages count from 0, so this picks 4, 9, 14, shown as 5, 10, 15. Losing at 9 puts the player
    // back on 8. A repeated call steps back no further, since 8 % 5 is 3.
    if (dm && dm->CurrentStage() % 5 == 4) {
        dm->SetCurrentStage(dm->CurrentStage() - 1);
        dm->GD().checkLoseStageBoss = true;
    }
    claimNotClose = false;
    if (BtnClaim) BtnClaim->GetObject().SetActive(false);
    ClaimCallback = [this] { OnClaimCallback(); };
    if (TxtQty) TxtQty->SetText("x" + std::to_string(dm ? dm->BoostFastGen() : 0));
    for (auto* o : {&GOBoost, &GOBHave, &GOBWatch, &GOBGem, &GOBtnSkip}) SetActive(*o, false);
    TotalDamage();
}

void ClaimLosePanel::TotalDamage() {
    auto* dm = DataManager::Instance();
    auto* gpc = GameplayController::Instance();
    const double total = gpc ? gpc->TotalDamage : 0;
    const int stage = dm ? dm->CurrentStage() : 0;
    if (TxtStage) TxtStage->SetText(Localization::Format("STAGE", {stage + 1}));
    // Read before the record is overwritten, so a new best shows the old one beside it: best 500
    // and total 800 show 500 and 800, then 800 is stored. With no best yet both texts show the
    // total. An equal total is no new best.
    const double best = dm ? dm->GD().BestTotalDamage : 0;
    if (TxtBestTotalDamaqge) TxtBestTotalDamaqge->SetText(ToolHelper::FormatDouble(best == 0 ? total : best));
    if (TxtTotalDamaqge) TxtTotalDamaqge->SetText(ToolHelper::FormatDouble(total));
    if (dm && total > best) {
        dm->GD().BestTotalDamage = total;
        Log::Info("Best total damage " + ToolHelper::FormatDouble(total));
        SetActive(GOReward, true);
        if (panelRectTransform) panelRectTransform->SetHeight(BoxHeightReward);
        if (BtnClaim) BtnClaim->GetObject().SetActive(false);
        engine::Handle<ClaimLosePanel> self(this);
        engine::Engine::Get().DelayCall(
            ClaimShowDelay,
            [self] {
                // `claimNotClose` is tested so the button does not return when the reward was
                // already taken during the delay.
                if (self && self->IsOpen && !self->claimNotClose && self->BtnClaim)
                    self->BtnClaim->GetObject().SetActive(true);
            },
            engine::TimeKind::Real, &GetObject());
        SetActive(SkeNewBest, true);
        return;
    }
    if (BtnClaim) BtnClaim->GetObject().SetActive(false);
    SetActive(GOReward, false);
    if (panelRectTransform) panelRectTransform->SetHeight(BoxHeightPlain);
    HideNativeFrame();
    ShowBoosts();
}

void ClaimLosePanel::HideNativeFrame() {
    if (nativeAd) nativeAd->GetObject().SetActive(false);
}

void ClaimLosePanel::ShowBoosts() {
    // Nothing is started on an inactive object; OnClaimNotClose covers that case by showing the
    // skip button at once.
    if (!GetObject().ActiveInHierarchy()) return;
    RestartCoroutine(boosts_, IShowBoosts());
}

engine::Routine ClaimLosePanel::IShowBoosts() {
    co_await engine::WaitRealSeconds(OfferWait);
    auto* dm = DataManager::Instance();
    // Counted after the wait, so the choice between a held booster and the video and gem offers
    // follows the current stock.
    const bool have = dm && dm->BoostFastGen() > 0;
    SetActive(GOBoost, true);
    SetActive(GOBHave, have);
    SetActive(GOBWatch, !have);
    SetActive(GOBGem, !have);
    co_await engine::WaitRealSeconds(OfferSkipWait);
    SetActive(GOBtnSkip, true);
}

void ClaimLosePanel::RestartStage() {
    if (restarted_) return;
    restarted_ = true;
    if (auto* gpc = GameplayController::Instance())
        gpc->RestartStage();
    else
        Log::Warning(std::string(kTag) + "no match; the stage does not restart");
    if (auto* sound = SoundController::Instance()) {
        sound->PlayBGM("BGM1", true);
        sound->StopWarning();
    }
}

void ClaimLosePanel::OnClose() {
    if (!IsOpen) {
        Log::Info(std::string(kTag) + "close while not open ignored");
        return;
    }
    // Another popup opening over this one (the gem shop) only covers it: it comes back when
    // that one closes, and the stage restarts when the player leaves it.
    bool covered = false;
    if (auto* hub = UIController::Instance())
        for (auto* p : hub->Panels)
            if (p && p != this && p->IsOpen) covered = true;
    PanelUIController::OnClose();
    if (!covered) RestartStage();
}

void ClaimLosePanel::OnClaimNotClose() {
    if (!IsOpen || claimNotClose) return;
    StopAutoClaim();
    ClaimRewardPanel::OnClaimNotClose();
    // Blocks a second claim and tells the delayed reveal in TotalDamage to keep the button hidden.
    claimNotClose = true;
    HideNativeFrame();
    if (GetObject().ActiveInHierarchy())
        ShowBoosts();
    else
        SetActive(GOBtnSkip, true);
}

void ClaimLosePanel::OnWatch() {
    if (!IsOpen) return;
    StopAutoClaim();
    auto* dm = DataManager::Instance();
    auto* ui = UIController::Instance();
    ::FastGenPanel* fastGen = ui ? ui->FastGenPanel.Get() : nullptr;
    if (dm && dm->BoostFastGen() > 0) {
        // Closing comes first because it restarts the stage, so the booster starts in the new run.
        OnCloseLose(true);
        // The held booster goes through the fast-generation popup, which uses it (or opens its
        // paid form when the time cap is reached).
        if (fastGen) {
            fastGen->OnOpenNotFree();
        } else {
            engine::Log::Warning("[ClaimLosePanel] no fast-generation popup: the held booster is used directly");
            // Only this fallback removes the charge here; on the usual route that is left to the
            // fast-generation popup.
            dm->RemoveBoost(TypeBooster::OnFastGen, 1, "lose_panel", "");
            OnWatchDone();
        }
        return;
    }
    // Closed directly rather than through OnCloseLose, so no wave ad check comes ahead of the
    // rewarded video.
    OnClose();
    if (fastGen) {
        fastGen->OnWatch(false);
    } else if (auto* ad = AdsController::Instance()) {
        engine::Log::Warning("[ClaimLosePanel] no fast-generation popup: the video starts the booster directly");
        ad->ShowRewardVideo([] {
                if (auto* gpc = GameplayController::Instance()) gpc->StartFastGen(false);
            },
            nullptr);
    }
    FirebaseEvent::LogEvent("BuyGenPlantBoost", {{"type", "useLose"}});
}

void ClaimLosePanel::OnGem() {
    if (!IsOpen) return;
    StopAutoClaim();
    auto* dm = DataManager::Instance();
    if (!dm) return;
    if (dm->Gem() < GemPrice) {
        auto* ui = UIController::Instance();
        // With too few gems nothing is spent and this method does not start the booster.
        if (ui && ui->ShopPanel) ui->ShopPanel->OnGemShop();
        return;
    }
    dm->SetGem(dm->Gem() - GemPrice);
    if (auto* track = TrackingController::Instance()) track->LogSpendGem("lose_reward_x2", GemPrice);
    OnCloseLose(true);
    OnWatchDone();
}

void ClaimLosePanel::OnCloseLose(bool checkAdsFull) {
    // Without this test a second press would run the wave ad check again, although OnClose ignores
    // a popup already closed.
    if (!IsOpen) return;
    OnClose();
    if (checkAdsFull)
        if (auto* gpc = GameplayController::Instance()) gpc->CheckAndShowWaveAds();
}

void ClaimLosePanel::OnClickClose() {
    if (!IsOpen) return;
    StopAutoClaim();
    OnClose();
}

void ClaimLosePanel::OnWatchDone() {
    if (auto* gpc = GameplayController::Instance()) gpc->StartFastGen(false);
}
