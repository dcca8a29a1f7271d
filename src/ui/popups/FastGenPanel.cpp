/*
 * Runs the fast-generation booster's popup in a free and a paid form and carries out what follows
 * a purchase. CreateValue works out the seconds from the config table plus a skill bonus;
 * OnBuyDone then closes if asked, schedules the auto-merge lesson and calls StartFastGen on the
 * match. The saved time is not raised in OnBuyDone but in AddFastGenTime, which the match can use
 * to extend a running booster.
 */
#include "ui/popups/FastGenPanel.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "analytics/FirebaseEvent.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "data/SkillInfor.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "gameplay/GameplayController.h"
#include "localization/Localization.h"
#include "gameplay/TutorialGate.h"
#include "ui/BoosterTimeText.h"
#include "ui/Progressbar.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"

namespace {

// The skill's value as whole seconds; an unusable value counts as no bonus.
int SkillSeconds(int id) {
    auto* d = DataManager::Instance();
    auto* s = d ? d->GetSkillInfor(id) : nullptr;
    if (!s) return 0;
    // Tested before the cast, because converting a NaN, an infinity or a float beyond int's range
    // to int is undefined behaviour. Values that pass lose their fraction: 12.9 gives 12 and -3.7
    // gives -3.
    if (!std::isfinite(s->value) || std::fabs(s->value) > 1e6f) {
        engine::Log::Warning("[FastGenPanel] skill " + std::to_string(id) + " value unusable; no bonus");
        return 0;
    }
    return int(s->value);  // truncated toward zero
}

}  // namespace

bool FastGenPanel::ignoreDisplayCollapsibleBanner() const {
    auto* res = GamePlayResource::Instance();
    return res && res->collapsibeBannerConfig.useCollapsibeBanner &&
           res->collapsibeBannerConfig.closeGenPlantBoostPopup;
}

void FastGenPanel::CreateValue() {
    auto* res = GamePlayResource::Instance();
    const int bonus = SkillSeconds(SkillId);
    // The bonus goes into both figures: a table time of 60 and maximum of 600 with a bonus of 5
    // give 65 and 605.
    sec = (res ? res->BoosterConfig.FastGenTime : 0) + bonus;
    totalsec = (res ? res->BoosterConfig.FastGenMaxTime : 0) + bonus;
    ShowAddTime();
}

// Prints sec as it stands, so sec has to be computed first; CreateValue calls this last for that
// reason.
void FastGenPanel::ShowAddTime() {
    if (TxtAddTime) TxtAddTime->SetText(Localization::Format("FAST_GIFT_DES_2", {sec}));
}

void FastGenPanel::AddFastGenTime() {
    // A sec of 0 is taken as not computed yet, so extending the booster works even before
    // CreateValue has run for the popup.
    if (sec == 0) CreateValue();
    auto* d = DataManager::Instance();
    if (!d) return;
    const long long t = (long long)d->TimeFastGen() + sec;
    // The sum is made in 64 bits so it cannot overflow, then held between 0 and INT_MAX; the lower
    // bound matters because a negative skill value can make sec negative.
    d->SetTimeFastGen(int(std::clamp<long long>(t, 0, INT_MAX)));
}

int FastGenPanel::TimeLeft() const {
    auto* d = DataManager::Instance();
    return d ? d->TimeFastGen() : 0;
}

int FastGenPanel::Charges() const {
    auto* d = DataManager::Instance();
    return d ? d->BoostFastGen() : 0;
}

void FastGenPanel::ReportPurchase(const std::string& type) {
    FirebaseEvent::LogEvent("BuyGenPlantBoost", {{"type", type}});
}

void FastGenPanel::TakeCharge() {
    if (auto* d = DataManager::Instance()) d->RemoveBoost(TypeBooster::OnFastGen, 1, "Use", "GamePlay");
    if (auto* g = GameplayController::Instance()) g->isBoostFastGenActive = true;
    if (auto* hub = UIController::Instance()) hub->UpdateFastGenBtn();
}

// ---- opening

void FastGenPanel::OnOpen() {
    PanelUIController::OnOpen();
    // Redraws the time label and bar at once, so the popup opens with the current time.
    OnTextChange();
}

void FastGenPanel::OnOpen(bool isFree) {
    if (isFree)
        OnOpenFree();
    else
        OpenPaid();
}

void FastGenPanel::OnOpenNotFree() { OnOpenNormal(); }

void FastGenPanel::OpenPaid() {
    // Set before OnOpen so that anything run during opening already sees which form is shown;
    // OnOpenFree keeps the same order.
    freeForm = false;
    OnOpen();
    if (NotFree) NotFree->SetActive(true);
    if (BtnFree) BtnFree->GetObject().SetActive(false);
    if (TxtUnlock) TxtUnlock->SetText("");
    auto* res = GamePlayResource::Instance();
    auto* d = DataManager::Instance();
    const int unlockAt = res ? res->UnlockButtonConfig.FastGiftUnlockStage : 0;
    // The note shows one more than the configured stage, so a setting of 4 reads as 5. The state
    // passed along is whether the fast-generation tutorial is done, not the stage reached.
    ApplyLockNote(d && d->GD().DoneFastGenTut, Localization::Format("TEXT_UNLOCK_AT", {unlockAt + 1}));
}

void FastGenPanel::OnOpenFree() {
    freeForm = true;
    OnOpen();
    if (TxtUnlock) TxtUnlock->SetText("");
    if (NotFree) NotFree->SetActive(false);
    if (BtnFree) BtnFree->GetObject().SetActive(true);
}

// ---- purchases

void FastGenPanel::OnWatch(bool /*eventsend*/) { BoosterPanel::OnWatch(); }

void FastGenPanel::OnClickFree() { OnBuyFree(); }

void FastGenPanel::OnBuyDone(bool close) {
    auto* d = DataManager::Instance();
    LockButtons(true);
    Progressbar::SetPoint.Invoke();
    if (close) OnClose();
    if (d && !d->GD().DoneFastGenTut) {
        d->GD().DoneFastGenTut = true;
        if (auto* hub = UIController::Instance()) hub->CheckButtons();
        // Both delayed calls capture nothing and look up the save again when they fire, so they
        // don't depend on this popup still existing.
        engine::Engine::Get().DelayCall(
            AutoMergeTutMark,
            [] {
                auto* dm = DataManager::Instance();
                if (dm && dm->GD().DoneFastGenTut && !dm->GD().ShowAutoMergeTut) dm->GD().ShowAutoMergeTut = true;
            },
            engine::TimeKind::Real);
    }
    // Scheduled after every purchase, not just the first: a player who was marked for the
    // auto-merge lesson but has not finished it is offered it again the next time.
    engine::Engine::Get().DelayCall(AutoMergeTutCheck, [] {
        auto* dm = DataManager::Instance();
        if (dm && !dm->GD().DoneAutoMergeTut && dm->GD().ShowAutoMergeTut)
            if (auto* gate = TutorialGate::Current()) gate->Teach(TutorialGate::Lesson::AutoMerge);
    });
    if (auto* g = GameplayController::Instance()) g->StartFastGen(false);
    if (auto* hub = UIController::Instance(); hub && hub->ShowingBtn) hub->StopShowBtn();
}

void FastGenPanel::OnTextChange() {
    const int t = TimeLeft();
    if (TxtTimeLeft) TxtTimeLeft->SetText(BoosterTimeText::MinutesSeconds(t));
    // Measured against the table's maximum without the skill bonus: with a bonus the bar is
    // full before the cap is reached.
    auto* res = GamePlayResource::Instance();
    const int cap = res ? res->BoosterConfig.FastGenMaxTime : 0;
    // Time above the table's maximum is cut to it: with a maximum of 600 and 605 s left, the bar
    // is drawn as 600 of 600.
    SetBar(std::min(t, cap), cap, BarWidth, BarHeight);
}
