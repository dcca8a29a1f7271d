/*
 * Fills in the slow-down booster's own rules for BoosterPanel. Time left and charges are read from
 * DataManager on each call, so the panel keeps no copy of them. A finished purchase adds sec to
 * the saved time and, if no slow-down is marked as running, starts one on the enemies.
 */
#include "ui/popups/SlowDownPanel.h"

#include <algorithm>
#include <climits>

#include "analytics/FirebaseEvent.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "gameplay/GameplayController.h"
#include "localization/Language.h"
#include "localization/Localization.h"
#include "ui/BoosterTimeText.h"
#include "ui/UIController.h"

void SlowDownPanel::CreateValue() {
    sec = StepSeconds;
    totalsec = CapSeconds;
    ShowAddTime();
}

// The text shows minutes: a step of 60 seconds reads as 1, whatever number the key's name carries.
void SlowDownPanel::ShowAddTime() {
    if (TxtAddTime)
        TxtAddTime->SetText(Localization::FormatText(Language::GetKey("ADD_10_MINUTES"),
                                                     {Localization::NumberText(sec / 60.0)}));
}

int SlowDownPanel::TimeLeft() const {
    auto* d = DataManager::Instance();
    return d ? d->TimeSlowDown() : 0;
}

int SlowDownPanel::Charges() const {
    auto* d = DataManager::Instance();
    return d ? d->BoostSlowDown() : 0;
}

void SlowDownPanel::ReportPurchase(const std::string& type) {
    // This popup's event numbers its ways of paying.
    const char* code = type == "watchVideo" ? "1" : type == "useGem" ? "2" : "3";
    FirebaseEvent::LogEvent("BuySlowDownBoost", {{"type", code}});
}

void SlowDownPanel::TakeCharge() {
    if (auto* d = DataManager::Instance()) d->SetBoostSlowDown(d->BoostSlowDown() - 1);
}

void SlowDownPanel::OnOpen(bool isFree) {
    BoosterPanel::OnOpen(isFree);
    if (TxtUnlock) TxtUnlock->SetText("");
    if (freeForm) return;
    auto* res = GamePlayResource::Instance();
    auto* d = DataManager::Instance();
    const int stage = res ? res->BoosterConfig.FastGenAutoMerge : 0;
    ApplyLockNote(d && d->GD().DoneFastGenTut, "Unlock at Stage " + std::to_string(stage));
}

void SlowDownPanel::OnBuyDone(bool close) {
    auto* d = DataManager::Instance();
    if (!d) return;
    // The sum is made in long long because an int sum close to INT_MAX would overflow.
    d->SetTimeSlowDown(int(std::min<long long>((long long)d->TimeSlowDown() + sec, INT_MAX)));
    // A purchase during a running slow-down just adds time; SlowDownEnemies is called when the
    // flag first goes up.
    if (!d->GD().SlowDowning) {
        d->GD().SlowDowning = true;
        if (auto* g = GameplayController::Instance()) g->SlowDownEnemies();
    }
    if (close) OnClose();
    if (auto* hub = UIController::Instance()) {
        hub->CancelShowHand();
        if (hub->ShowingBtn) hub->StopShowBtn();
    }
}

void SlowDownPanel::OnTextChange() {
    const int t = TimeLeft();
    if (TxtTimeLeft) TxtTimeLeft->SetText(BoosterTimeText::MinutesSeconds(t));
    auto* d = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    // Reaching the stage or having finished the tutorial is enough; without a DataManager the hint
    // stays hidden.
    const bool open = d && ((res && d->CurrentStage() >= res->UnlockButtonConfig.FastGiftUnlockStage) ||
                            d->GD().DoneFastGenTut);
    if (TextSlowDown) TextSlowDown->SetActive(t <= 0 && open);
    SetBar(t, totalsec, BarWidth, BarHeight);
}
