/*
 * Works out how many seconds the angry booster grants, adds them on purchase and keeps the popup's
 * and the hub's clocks in step. CreateValue sets sec and totalsec, OnBuyDone adds sec to the time
 * left, and OnTextChange redraws from that time. CreateValue must therefore run before a purchase.
 */
#include "ui/popups/AngryPanel.h"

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
#include "ui/UIController.h"

bool AngryPanel::ignoreDisplayCollapsibleBanner() const {
    auto* res = GamePlayResource::Instance();
    return res && res->collapsibeBannerConfig.useCollapsibeBanner && res->collapsibeBannerConfig.closeAngryBoostPopup;
}

void AngryPanel::CreateValue() {
    int bonus = 0;
    if (auto* d = DataManager::Instance())
        if (auto* s = d->GetSkillInfor(SkillId)) {
            // Converting a NaN or an out-of-range float to int is undefined, so both are ruled out
            // first. A value of 2.9 gives 2, and -2.9 gives -2.
            if (std::isfinite(s->value) && std::fabs(s->value) <= 1e6f)
                bonus = int(s->value);  // truncated toward zero
            else
                engine::Log::Warning("[AngryPanel] skill value unusable; no bonus");
        }
    auto* res = GamePlayResource::Instance();
    // The bonus raises the grant and the cap alike: 60 and 600 with a bonus of 15 become 75 and
    // 615.
    sec = (res ? res->BoosterConfig.AngryTime : 0) + bonus;
    totalsec = (res ? res->BoosterConfig.AngryMaxTime : 0) + bonus;
    ShowAddTime();
}

void AngryPanel::ShowAddTime() {
    if (TxtAddTime) TxtAddTime->SetText(Localization::Format("FAST_GIFT_DES_2", {sec}));
}

int AngryPanel::TimeLeft() const {
    auto* d = DataManager::Instance();
    return d ? d->TimeAngry() : 0;
}

int AngryPanel::Charges() const {
    auto* d = DataManager::Instance();
    return d ? d->BoostAngry() : 0;
}

void AngryPanel::ReportPurchase(const std::string& type) { FirebaseEvent::LogEventBuyAngryBoost(type, StageText()); }

void AngryPanel::TakeCharge() {
    // The charge and the active flag change first, so the button refresh at the end sees both.
    if (auto* d = DataManager::Instance()) d->RemoveBoost(TypeBooster::OnAngry, 1, "Use", "GamePlay");
    if (auto* g = GameplayController::Instance()) g->isBoostAngryActive = true;
    if (auto* hub = UIController::Instance()) hub->UpdateAngryBtn();
}

void AngryPanel::OnBuyDone(bool close) {
    auto* d = DataManager::Instance();
    if (!d) return;
    auto& gd = d->GD();
    gd.DoneAngryTut = true;
    // -1 stands for never used. Storing the stage keeps this block from running at later
    // purchases.
    if (gd.FirstTimeUseAngry == -1) {
        gd.FirstTimeUseAngry = d->CurrentStage();
        if (auto* hub = UIController::Instance()) hub->CheckButtons();
        // The callback captures nothing and looks everything up when it fires, because the popup
        // may be gone by then and the lesson may already be done.
        engine::Engine::Get().DelayCall(DoubleRichTutDelay, [] {
            auto* dm = DataManager::Instance();
            if (dm && !dm->GD().DoneDoubleRichTut)
                if (auto* gate = TutorialGate::Current()) gate->Teach(TutorialGate::Lesson::DoubleRich);
        });
    }
    if (auto* g = GameplayController::Instance()) g->StartAngry();
    // Summed in 64 bits and capped: 2147483600 plus 100 gives INT_MAX, where an int sum would
    // overflow.
    d->SetTimeAngry(int(std::min<long long>((long long)d->TimeAngry() + sec, INT_MAX)));
    d->StepDailyMission(DailyMissionRequest::UseAngryBoost);
    FinishPurchase(close);
}

void AngryPanel::OnTextChange() {
    const int t = TimeLeft();
    const std::string text = BoosterTimeText::MinutesSeconds(t);
    if (TxtTimeLeft) TxtTimeLeft->SetText(text);
    auto* hub = UIController::Instance();
    if (hub && hub->TxtAngryTime) {
        hub->TxtAngryTime->SetText(text);
        engine::Object& label = hub->TxtAngryTime->GetObject();
        const bool shown = label.ActiveInHierarchy();
        if (t > 0 && !shown) {
            label.SetActive(true);
            if (hub->angryTimeBgObj) hub->angryTimeBgObj->SetActive(true);
        } else if (t <= 0 && shown) {
            label.SetActive(false);
            if (hub->angryTimeBgObj) hub->angryTimeBgObj->SetActive(false);
        }
    }
    // Brings the effect, the active flag and the button back when time is left but the effect is
    // off. Once it is on, later refreshes skip this block.
    if (hub && t > 0 && hub->angryFX && !hub->angryFX->ActiveSelf()) {
        hub->angryFX->SetActive(true);
        if (auto* g = GameplayController::Instance()) g->isBoostAngryActive = true;
        hub->UpdateAngryBtn();
    }
    if (TextAngry) TextAngry->SetActive(t <= 0);
    SetBar(t, totalsec, BarWidth, BarHeight);
}
