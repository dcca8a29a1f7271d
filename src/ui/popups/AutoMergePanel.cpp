/*
 * Sells and runs automatic-merge time on top of the shared purchase flow of BoosterPanel. The base
 * decides whether a paid purchase is allowed, then calls OnBuyDone here, which adds `sec` to the
 * saved time, starts merging and hands back to FinishPurchase. OnTextChange mirrors the remaining
 * time to the popup and the heads-up display, and switches the booster's active state when that
 * time starts or runs out.
 */
#include "ui/popups/AutoMergePanel.h"

#include <algorithm>
#include <climits>

#include "analytics/FirebaseEvent.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "gameplay/GameplayController.h"
#include "localization/Localization.h"
#include "ui/BoosterTimeText.h"
#include "ui/UIController.h"

bool AutoMergePanel::ignoreDisplayCollapsibleBanner() const {
    auto* res = GamePlayResource::Instance();
    return res && res->collapsibeBannerConfig.useCollapsibeBanner && res->collapsibeBannerConfig.closeAutoMergePopup;
}

void AutoMergePanel::CreateValue() {
    auto* res = GamePlayResource::Instance();
    // Without the resource both values are 0; BoosterPanel reads a zero `sec` as not yet computed
    // and calls this again on the next enable or heads-up button press.
    sec = res ? res->BoosterConfig.AutoMergeTime : 0;
    totalsec = res ? res->BoosterConfig.AutoMergeMaxTime : 0;
    ShowAddTime();
}

void AutoMergePanel::ShowAddTime() {
    // Integer division keeps whole minutes: 600 seconds show as 10, 90 as 1.
    if (TxtAddTime) TxtAddTime->SetText(Localization::Format("ADD_10_MINUTES", {sec / 60}));
}

int AutoMergePanel::TimeLeft() const {
    auto* d = DataManager::Instance();
    return d ? d->TimeAutoMerge() : 0;
}

int AutoMergePanel::Charges() const {
    auto* d = DataManager::Instance();
    return d ? d->BoostAutoMerge() : 0;
}

void AutoMergePanel::ReportPurchase(const std::string& type) { FirebaseEvent::LogEventBuyAutoMerge(type, StageText()); }

void AutoMergePanel::TakeCharge() {
    if (auto* d = DataManager::Instance()) d->RemoveBoost(TypeBooster::OnAutoMerge, 1, "Use", "GamePlay");
    if (auto* g = GameplayController::Instance()) g->isBoostMergeActive = true;
    if (auto* hub = UIController::Instance()) hub->UpdateAutoMergeBtn();
}

void AutoMergePanel::OnOpen(bool isFree) {
    BoosterPanel::OnOpen(isFree);
    if (TxtUnlock) TxtUnlock->SetText("");
    if (freeForm) return;
    auto* res = GamePlayResource::Instance();
    auto* d = DataManager::Instance();
    // The stage limit counts from 0, so a configured 9 is announced as stage 10.
    const int unlockAt = res ? res->UnlockButtonConfig.FastGiftUnlockStage : 0;
    ApplyLockNote(d && d->GD().DoneAutoMergeTut, Localization::Format("TEXT_UNLOCK_AT", {unlockAt + 1}));
}

void AutoMergePanel::OnBuyFree() {
    OnBuyDone(true);
    ReportEarnedAndSpent("TUT");
}

void AutoMergePanel::OnBuyDone(bool close) {
    auto* d = DataManager::Instance();
    if (!d) return;
    auto& gd = d->GD();
    gd.DoneAutoMergeTut = true;
    // The sum is made in 64 bits and clamped to INT_MAX, so it cannot wrap negative. `totalsec` is
    // not applied here: the charge, video and gem routes test WithinCap beforehand, the free one
    // adds without that test.
    d->SetTimeAutoMerge(int(std::min<long long>((long long)d->TimeAutoMerge() + sec, INT_MAX)));
    if (!gd.AutoMergeing) gd.AutoMergeing = true;
    if (auto* g = GameplayController::Instance()) g->MergeAuto();
    if (auto* hub = UIController::Instance()) hub->CancelShowHand();
    d->StepDailyMission(DailyMissionRequest::UseAutoMergeBoost);
    FinishPurchase(close);
}

void AutoMergePanel::OnTextChange() {
    const int t = TimeLeft();
    const std::string text = BoosterTimeText::WithHoursFromAnHour(t);
    if (TxtTimeLeft) TxtTimeLeft->SetText(text);
    auto* hub = UIController::Instance();
    if (hub && hub->TxtAutoMergeTime) {
        hub->TxtAutoMergeTime->SetText(text);
        engine::Object* frame = hub->TxtAutoMergeTime->GetObject().Parent();
        auto* g = GameplayController::Instance();
        if (frame) {
            // Only a change of state acts here: the frame's own active flag remembers the last
            // state, so repeated calls with time still left rewrite the text and bar but do not
            // switch the effect on again.
            if (t > 0 && !frame->ActiveSelf()) {
                frame->SetActive(true);
                if (g) g->isBoostMergeActive = true;
                if (hub->AutoMergeFX) hub->AutoMergeFX->SetActive(true);
            } else if (t <= 0 && frame->ActiveSelf()) {
                if (g) g->isBoostMergeActive = false;
                frame->SetActive(false);
                if (hub->AutoMergeFX) hub->AutoMergeFX->SetActive(false);
                hub->UpdateAutoMergeBtn();
            }
        }
    }
    SetBar(t, totalsec, BarWidth, BarHeight);
}
