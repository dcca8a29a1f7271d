/*
 * Shows one saved research line and moves it from Waiting to Cooldown to Leveling. OnClickResearch
 * pays water and starts the countdown; a gem skip, a free skip or enough video time ends it early
 * by setting Leveling. The level itself is not raised here, so the card notices the new level at a
 * later Check. Check redraws the whole card, while ChangeTextTime redraws just the clock, bar and
 * gem price. Entry points call InitData first, because the rest works through the pointers it
 * sets.
 */
#include "ui/popups/LabResearchUIElement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/AdsController.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "data/LabResearchPlayerSingleData.h"
#include "data/SkillInfor.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "localization/Localization.h"
#include "gameplay/TutorialGate.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/LabResearchPanel.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/ValueWaterPanel.h"

using engine::Log;
using S = LabResearchState;

namespace {

constexpr const char* kTag = "[LabResearchUIElement] ";

void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

void Grey(const engine::Handle<engine::Image>& img, bool grey) {
    if (!img) return;
    if (grey) img->SetMaterial(ScaleButton::GreyMaterial());
    else img->ClearMaterial();
}

void Interactable(const engine::Handle<ScaleButton>& b, bool on) {
    if (b) b->SetInteractable(on);
}

std::string Lv(int n) { return Localization::FormatText("Lv.{0}", {n}); }

// The research minutes of entry `level`, with the lab skill's minutes added.
int ResearchMinutes(const LabResearchSingleDatabase& t, int level, DataManager* data) {
    // A level without an entry in timeNeed counts as zero base minutes.
    int m = level >= 0 && level < int(t.timeNeed.size()) ? t.timeNeed[size_t(level)] : 0;
    // The skill's value is cut toward zero before it is added, so 30 minutes with -2.7 become 28.
    // The finite and size tests come first because converting a float that does not fit into an
    // int is undefined.
    if (data)
        if (const SkillInfor* s = data->GetSkillInfor(LabResearchUIElement::LabTimeSkillId);
            s && std::isfinite(s->value) && std::fabs(s->value) < 1e6f)
            m += int(std::trunc(s->value));
    // A negative skill cannot push the time below zero: 10 minutes with -15 give 0.
    return std::max(0, m);
}

}  // namespace

void LabResearchUIElement::Awake() {
    engine::Handle<LabResearchUIElement> self(this);
    timeSub_ = UIController::ChangeTextTimeInLab.Subscribe([self] {
        // The event reaches hidden cards too; they skip the work and are redrawn by OnEnable when
        // shown.
        if (self && self->GetObject().ActiveInHierarchy()) self->ChangeTextTime();
    });
}

void LabResearchUIElement::OnEnable() {
    Check();
    // labData is null when Check found no game state. For a running line Check returns before it
    // writes the level texts, so they are set here: Level 3 shows "Lv.4" and "Lv.5".
    if (!labData || labData->State != S::Cooldown) return;
    if (txtPlantLevel) txtPlantLevel->SetText(Lv(labData->Level + 1));
    if (txtPlantLevel2) txtPlantLevel2->SetText(Lv(labData->Level + 2));
    ChangeTextTime();
}

LabResearchPanel* LabResearchUIElement::Panel() const {
    // A panel set on the card wins over the hub's.
    if (panel) return panel.Get();
    auto* hub = uic();
    return hub ? hub->LabResearchPanel : nullptr;
}

LabResearchPlayerSingleData* LabResearchUIElement::Line() {
    InitData();
    return labData;
}

const LabResearchSingleDatabase* LabResearchUIElement::Tables() const { return labDatabase; }

bool LabResearchUIElement::InitData() {
    auto* data = dm();
    auto* res = gpr();
    // Both pointers are cleared first, so a failed call leaves null and not pointers from an
    // earlier one.
    labData = nullptr;
    labDatabase = nullptr;
    if (!data || !res) return false;
    auto& lab = data->GD().LabResearch;
    labData = isManual ? &lab.Manual : &lab.Auto;
    labDatabase = isManual ? &res->LabResearchDatabase.Manual : &res->LabResearchDatabase.Auto;
    return true;
}

void LabResearchUIElement::ShowBar(bool shown) {
    if (imgProcessCooldown)
        if (auto* parent = imgProcessCooldown->GetObject().Parent()) parent->SetActive(shown);
}

void LabResearchUIElement::SetSkipButtons(bool on) {
    Interactable(btnSkip, on);
    Interactable(btnWatch, on);
}

void LabResearchUIElement::Check() {
    // Each refresh takes a new number. The delayed step below keeps its own copy and gives up if a
    // newer refresh has run since.
    const int check = ++check_;
    if (!InitData()) {
        Log::Warning(std::string(kTag) + "no game state or tables; the card stays as it is");
        return;
    }
    Show(research, false);
    Show(cooldown, false);
    const int L = labData->Level;

    // A level that rose since the card last drew it (the tick applied a research) plays the effect.
    if (shownLevel_ >= 0 && L > shownLevel_) {
        if (auto* p = Panel()) p->ShowChangePlantEffect = true;
        engine::Handle<LabResearchUIElement> self(this);
        engine::Engine::Get().DelayCall(
            0.1,
            [self] {
                if (self && self->skeEffectUpgrade) self->skeEffectUpgrade->SetAnimation(0, "start", false);
            },
            engine::TimeKind::Real, &GetObject());
    }
    shownLevel_ = L;

    // Level counts from 0 and the text names the plant level that the next research gives, so
    // Level 0 reads 2.
    if (txtDes)
        txtDes->SetText(Localization::FormatText(
            isManual ? "Buy Plant level {0} by gold" : "Generate Automatically Plant level {0}", {L + 2}));
    if (txtWatch) txtWatch->SetText(Localization::Format("MIN", {5}));

    auto* data = dm();
    GameData& gd = data->GD();

    if (labData->State == S::Cooldown || labData->State == S::Leveling) {
        Show(cooldown, true);
        Show(maxLevel, false);
        const bool doneTut = isManual ? gd.DoneLabTut : gd.DoneLabAutoTut;
        // The free skip is offered only until this line's tutorial flag or the shared
        // isClickFreeLap is set.
        if (btnSkipFree) btnSkipFree->GetObject().SetActive(!doneTut && !gd.isClickFreeLap);
        if (labData->State == S::Leveling) {
            // Finished: only the next tick is awaited.
            SetSkipButtons(false);
            Interactable(btnSkipFree, false);
            ShowBar(false);
            if (txtTimeCooldown) txtTimeCooldown->SetText(DataManager::FormatLabTime(0));
            return;
        }
        if (auto* track = RovaTracking::Instance())
            track->AdViewVideoAd(DataManager::StageNumber(), Rova::Models::AdActionType::show, "ReduceTimeLab");
        Interactable(btnSkipFree, true);
        engine::Handle<LabResearchUIElement> self(this);
        // Turns the gem and video buttons on a little later. The state is read again at that
        // moment, since the research may have finished during the delay.
        engine::Engine::Get().DelayCall(
            ButtonsDelay,
            [self, check] {
                if (!self || self->check_ != check || !self->InitData()) return;
                if (self->labData->State == S::Cooldown) self->SetSkipButtons(true);
            },
            engine::TimeKind::Real, &GetObject());
        ChangeTextTime();
        return;
    }
    // Waiting.
    const auto& t = *labDatabase;
    // The length of waterNeed sets how many researches there are. With 20 entries, Level 19 can
    // still be researched and Level 20 is the maximum.
    const int N = int(t.waterNeed.size());
    const bool below = L < N;
    Show(research, below);
    Show(maxLevel, !below);
    if (txtTimeResearch) txtTimeResearch->SetText("");
    bool met = true;
    if (below) {
        waterNeed = t.waterNeed[size_t(L)];
        if (txtWaterNeed) txtWaterNeed->SetText(std::to_string(waterNeed));
        // Without an entry the condition stays 0, so levelPlantNeed becomes -1 and any level meets
        // it.
        int condition = 0;
        if (L < int(t.conditionLevel.size())) {
            condition = t.conditionLevel[size_t(L)];
        } else {
            Log::Warning(std::string(kTag) + "no required level for research " + std::to_string(L) + "; none asked");
        }
        // The shown condition counts from 1 and the reached level from 0, hence the minus one:
        // "10" is met from 9 on.
        levelPlantNeed = condition - 1;
        if (txtPlantLevelNeed)
            txtPlantLevelNeed->SetText(
                Localization::FormatText(isManual ? "PLANT LEVEL: {0}" : "LEVEL: {0}", {condition}));
        const int m = ResearchMinutes(t, L, data);
        // 150 minutes are shown as 2 hours and 30 minutes; 45 minutes use the text with minutes
        // alone.
        const int hours = m / 60 % 24, minutes = m % 60;
        const std::string span = hours == 0 ? Localization::Format("MINS", {minutes})
                                            : Localization::FormatText("{0}h: {1}m", {hours, minutes});
        if (txtTimeResearch) txtTimeResearch->SetText("Research time:\n" + span);
        // The manual line depends on the highest plant reached, the automatic line on the manual
        // line's research level.
        const int reached = isManual ? data->HighestPlantLevel() : gd.LabResearch.Manual.Level;
        met = reached >= levelPlantNeed;
    } else {
        labData->onMaxResearch = true;
    }

    // With the requirement met, Level 3 shows "Lv.4" and "Lv.5". Unmet, the second text is hidden
    // and the first shows the goal, "Lv.5". At the maximum both read "MAX".
    if (txtPlantLevel) txtPlantLevel->SetText(below ? Lv(met ? L + 1 : L + 2) : "MAX");
    if (txtPlantLevel2) {
        txtPlantLevel2->SetText(below ? Lv(L + 2) : "MAX");
        txtPlantLevel2->GetObject().SetActive(!below || met);
    }
    if (imgPlant)
        if (auto* res = gpr(); res && L + 1 < res->PlantDatabase.LevelCount())
            imgPlant->SetSprite(res->GetPlantIcon(L + 1));
    // OnClickResearch reads this button state as its requirement test. A lack of water only
    // recolours the price and leaves the button on, so that a press can open the water popup.
    Interactable(btnResearch, below && met);
    if (txtWaterNeed) txtWaterNeed->SetColor(data->Water() < waterNeed ? color : engine::Color::White());
    Show(tick, met);
    Grey(tickBG, !met);
    if (!gd.isClickFreeLap && L > 0) gd.isClickFreeLap = true;  // a line that levelled once used it up
    for (const auto& img : imgToGrey) Grey(img, !met);
}

void LabResearchUIElement::ChangeTextTime() {
    if (!InitData() || labData->State != S::Cooldown) return;
    // While the tutorial layer is up, the clock, the bar and gemNeed keep their last values.
    if (TutorialGate::LayerActive()) return;

    const auto* res = gpr();
    const auto& reduce = res->LabResearchDatabase.TimeReduce;
    const int L = labData->Level;
    double minutesPerGem = 1;
    // Only a positive entry is used, which also keeps the division below from dividing by zero.
    if (L >= 0 && L < int(reduce.size()) && reduce[size_t(L)] > 0) {
        minutesPerGem = reduce[size_t(L)];
    } else {
        Log::Warning(std::string(kTag) + "no gem time for research " + std::to_string(L) + "; one gem a minute");
    }
    // A started span costs a whole gem. At 2 minutes per gem, 601 seconds are 601 / 120, about
    // 5.01, so 6 gems; the price is never below 1.
    gemNeed = int(std::max(1.0, std::ceil(double(labData->Time) / (minutesPerGem * 60))));
    if (txtGemNeed) txtGemNeed->SetText(std::to_string(gemNeed));

    // The bar shows time left, so it shrinks: 450 of 900 seconds gives 0.5 and a width of 84 from
    // the default 168. A MaxTime of 0 gives an empty bar instead of a division by zero.
    const float ratio =
        labData->MaxTime > 0 ? std::clamp(float(labData->Time) / float(labData->MaxTime), 0.f, 1.f) : 0.f;
    if (imgProcessCooldown)
        if (auto* rect = imgProcessCooldown->GetObject().GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({ratio * tempProcessVector.x, tempProcessVector.y});
    ShowBar(ratio > 0);
    if (txtTimeCooldown) txtTimeCooldown->SetText(DataManager::FormatLabTime(labData->Time));
}

void LabResearchUIElement::OnClickResearch() {
    if (!InitData()) return;
    if (labData->State != S::Waiting) {
        Log::Info(std::string(kTag) + "research pressed while one runs; ignored");
        return;
    }
    Check();  // the price and the requirement as they are now
    const auto& t = *labDatabase;
    const int L = labData->Level;
    if (L >= int(t.waterNeed.size())) {
        Log::Info(std::string(kTag) + "research pressed at the last level; ignored");
        return;
    }
    // Check has just set this button, so its state answers whether the plant requirement is met
    // now.
    if (btnResearch && !btnResearch->interactable()) {
        Log::Info(std::string(kTag) + "research pressed before its plant level is reached; ignored");
        return;
    }
    auto* data = dm();
    auto* hub = uic();
    if (data->Water() < waterNeed) {
        if (hub && hub->ValueWaterPanel) hub->ValueWaterPanel->OnOpen();
        return;
    }
    Interactable(btnResearch, false);
    data->SetWater(data->Water() - waterNeed);
    if (auto* track = RovaTracking::Instance())
        track->SpendWater(DataManager::StageNumber(), isManual ? "ResearchManualLab" : "ResearchAutoLab", waterNeed);

    if (auto* p = Panel()) labData->Order = p->SetUpOrderShowTime();
    // The skill's minutes are fixed at the start, so a later change of the skill does not alter a
    // running research. Time and MaxTime begin equal, which makes the bar start full.
    const int seconds = 60 * ResearchMinutes(t, L, data);
    labData->Time = labData->MaxTime = seconds;
    labData->State = S::Cooldown;
    // Must follow the change to Cooldown, because ChangeTextTime returns at once in any other
    // state.
    ChangeTextTime();
    // The Check below turns these on again after ButtonsDelay.
    SetSkipButtons(false);
    if (hub) hub->CheckButtons();
    Check();

    // Set after Check, which reads these flags: set earlier, they would hide the free skip on the
    // very first research.
    GameData& gd = data->GD();
    if (isManual) gd.DoneLabTut = true;
    else gd.DoneLabAutoTut = true;
}

void LabResearchUIElement::OnSkip() {
    if (!InitData() || labData->State != S::Cooldown) return;
    ChangeTextTime();  // the price as it is now
    auto* data = dm();
    if (data->Gem() < gemNeed) {
        if (auto* hub = uic(); hub && hub->ShopPanel) hub->ShopPanel->OnGemShop();
        return;
    }
    SetSkipButtons(false);
    // Copied before the balance changes, so the amount charged and the amount logged agree
    // whatever SetGem sets off.
    const int paid = gemNeed;
    data->SetGem(data->Gem() - paid);
    // Leveling only marks the research as finished; the game state's tick applies the new level.
    labData->State = S::Leveling;
    ShowBar(false);
    data->GD().isClickFreeLap = true;
    if (auto* track = RovaTracking::Instance()) track->SpendGem(DataManager::StageNumber(), "SkipTimeLab", paid);
}

void LabResearchUIElement::OnSkipFree() {
    if (!InitData() || labData->State != S::Cooldown) return;
    SetSkipButtons(false);
    Interactable(btnSkipFree, false);
    labData->State = S::Leveling;
    ShowBar(false);
    // The flag is shared, so using the free skip on one line also withdraws it from the other at
    // its next Check.
    dm()->GD().isClickFreeLap = true;
}

void LabResearchUIElement::OnWatch() {
    if (!InitData() || labData->State != S::Cooldown) return;
    // Both buttons go off while the video runs, so gems cannot be spent on the same wait
    // meanwhile.
    SetSkipButtons(false);
    auto* track = RovaTracking::Instance();
    if (track) track->AdViewVideoAd(DataManager::StageNumber(), Rova::Models::AdActionType::click, "ReduceTimeLab");
    auto* ads = AdsController::Instance();
    if (!ads) {
        Log::Warning(std::string(kTag) + "no ad facade; no video");
        return;
    }
    engine::Handle<LabResearchUIElement> self(this);
    ads->ShowRewardVideo(
        [self] {
            if (!self) return;
            self->OnWatchDone();
            if (auto* t = RovaTracking::Instance())
                t->AdViewVideoAd(DataManager::StageNumber(), Rova::Models::AdActionType::view, "ReduceTimeLab");
        },
        [self] {
            // Without a reward the buttons come back, but only if the research is still running.
            if (self && self->InitData() && self->labData->State == S::Cooldown) self->SetSkipButtons(true);
        });
}

void LabResearchUIElement::OnWatchDone() {
    // The research may have ended on the tick while the video ran.
    if (!InitData() || labData->State != S::Cooldown) return;
    // A wait of 700 seconds drops to 400 and goes on; 250 drops to -50 and counts as finished.
    // MaxTime is unchanged, so the bar jumps down with the time.
    labData->Time -= WatchSeconds;
    if (labData->Time <= 0) {
        labData->State = S::Leveling;
        ShowBar(false);
    } else {
        // Besides redrawing the time, this brings back the buttons that OnWatch turned off, after
        // the usual delay.
        Check();
    }
    FirebaseEvent::LogEventAdReward("ReduceTimeLab", "sg" + std::to_string(DataManager::StageNumber()));
    dm()->GD().isClickFreeLap = true;
}
