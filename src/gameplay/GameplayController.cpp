/*
 * Runs a match from loading to stage end: the plant board on one side, the enemy waves on the
 * other. Start-up fills the saved board, waits for the interface, then starts the stage and two
 * endless coroutines, one for draw order and one for plant generation. A stage builds its list of
 * wave sizes, each wave runs one spawner coroutine, and the kill count moves play to the next wave
 * or to the win path, while a loss goes through GameOver. Coroutine handles and delayed calls are
 * shared state, replaced or cancelled before a new one starts. DataManager, the interface and the
 * tables may be absent, so they are looked up and tested at use.
 */
#include "gameplay/GameplayController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>

#include "analytics/RovaTracking.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "foundation/SmartPool.h"
#include "gameplay/EnemyController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "gameplay/TrashCan.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialItem.h"
#include "ui/LoadingController.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ads/AdsController.h"
#include "analytics/FirebaseEvent.h"
#include "audio/SoundController.h"
#include "data/ConfigReader.h"
#include "engine/Random.h"
#include "engine/SkeletonGraphic.h"
#include "foundation/Constants.h"
#include "localization/Localization.h"
#include "sdk/LevelTrackingStatus.h"
#include "ui/NoticeUI.h"
#include "ui/popups/ClaimLosePanel.h"
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/FastGenPanel.h"
#include "engine/Text.h"
#include "engine/Image.h"

using engine::Log;

namespace {

constexpr const char* kTag = "[GameplayController] ";

const char* ShowUpName(PlantShowUpType t) {
    switch (t) {
        case PlantShowUpType::Straight: return "Straight";
        case PlantShowUpType::Auto: return "Auto";
        case PlantShowUpType::Shop: return "Shop";
        case PlantShowUpType::Drone: return "Drone";
        case PlantShowUpType::Gold: return "Gold";
        case PlantShowUpType::WinReward: return "WinReward";
        case PlantShowUpType::None: return "None";
    }
    // A value outside the enum ends up here, so the tracking call still gets a valid string.
    return "None";
}

// 2^level as tracking takes it: a 32-bit amount, saturated.
int PlantAmount(int level) {
    // From 31 on the shift no longer fits a signed 32-bit int. Level 3 gives 8; a negative level
    // counts as 0 and gives 1.
    if (level >= 31) return INT_MAX;
    return 1 << std::max(0, level);
}

// Builds the report as JSON so that quotes and line breaks in an exception's text are escaped.
void LogException(const char* where, const char* what) {
    nlohmann::json j;
    j["where"] = where;
    j["message"] = what;
    Log::Exception(j.dump());
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void GameplayController::Awake() {
    SceneSingleton::Awake();
    SubscribeStateEvents();
}

void GameplayController::Start() { startRoutine_ = StartCoroutine(IStart()); }

// Undoes Awake with the base class last. The routines stop first because they work on this
// object's members and must not resume during teardown.
void GameplayController::OnDestroy() {
    StopAllCoroutines();
    if (TShowHandTrashTut) TShowHandTrashTut.Kill();
    stateEvents_.Clear();
    SceneSingleton::OnDestroy();
}

engine::Routine GameplayController::IStart() {
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
    auto* ui = UIController::Instance();
    if (ui && ui->LoadingController) ui->LoadingController->GetObject().SetActive(true);
    if (auto* factory = DataFactory::Instance())
        factory->SetLastOnlineDay(engine::WallClock::Current().Now().DayOfYear());
    else
        Log::Warning(std::string(kTag) + "no DataFactory: the daily reset waits for the next start");
    SetListPercentUnlockSkill();
    // The interface starts only once the board is filled, because StartGameplay runs this callback
    // as its last step.
    StartGameplay([] {
        if (auto* hub = UIController::Instance()) hub->StartUI();
    });

    while (!UILoaded) co_await engine::NextFrame();

    // Looked up again because the wait above spans frames and the earlier pointer may be out of
    // date.
    ui = UIController::Instance();
    if (ui && ui->LoadingController) ui->LoadingController->GetObject().SetActive(false);
    engine::Engine::Get().DelayCall(1.0, [this] { TrackingLevelStart(); }, engine::TimeKind::Game, &GetObject());
    auto* dm = DataManager::Instance();
    if (dm && dm->DoneHardTut()) {
        FirstStart();
    } else if (auto* tc = TutorialController::Instance()) {
        tc->StartHardTut();
    } else {
        Log::Warning(std::string(kTag) + "no TutorialController: the first play cannot start");
    }
}

// Sets up the slots before placing plants, since a plant is attached to its slot when placed. Both
// loops stop at the shorter of GridSize and the real list, so a short board or save leaves slots
// alone instead of reading past the end.
void GameplayController::StartGameplay(std::function<void()> completeCallBack) {
    const int n = GameData::GridSize;
    if (int(GridPlants.size()) < n) Log::Warning(std::string(kTag) + "the board has fewer than twelve slots");
    for (int id = 0; id < n && id < int(GridPlants.size()); ++id)
        if (GridPlants[size_t(id)]) GridPlants[size_t(id)]->SetupData(id);

    auto* dm = DataManager::Instance();
    if (dm && dm->DoneHardTut()) {
        const auto grid = dm->GD().GridPlant;  // a copy: placing plants may write the record back
        if (int(grid.size()) < n) Log::Warning(std::string(kTag) + "saved board is short; missing slots stay empty");
        // A negative entry marks an empty slot; a 3 at index 5 puts a level 3 plant on slot 5.
        // This overload neither tracks nor counts a purchase, so loading a board is not reported
        // as new plants.
        for (int id = 0; id < n && id < int(grid.size()); ++id)
            if (grid[size_t(id)] >= 0) AddPlant(PlantShowUpType::Straight, grid[size_t(id)], id, false);
    }
    if (completeCallBack) completeCallBack();
}

// The delay runs on real time, so a stopped game clock does not hold it back. The stage starts in
// any case, but the two loops need an active object to run on.
void GameplayController::FirstStart() {
    engine::Engine::Get().DelayCall(
        FirstStartDelay,
        [this] {
            auto* dm = DataManager::Instance();
            StartStage(dm ? dm->CurrentStage() : 0);
            if (!IsActiveAndEnabled()) {
                Log::Warning(std::string(kTag) + "inactive: no draw-order or generation loop");
                return;
            }
            RestartCoroutine(runCheckIndex, RunCheckIndex());
            RestartCoroutine(CSpawnPlantAuto, ISpawnPlantAuto());
        },
        engine::TimeKind::Real, &GetObject());
}

// ---------------------------------------------------------------- per frame

void GameplayController::Update() {
    // Two timers run here, the idle hint and the drone. The drone part returns early while no
    // drone is due, so the hint part has to stay above it.
    auto* dm = DataManager::Instance();
    if (!dm) return;
    auto* ui = UIController::Instance();
    const float dt = engine::Time::DeltaTime();

    if (dm->DoneHardTut()) {
        TimeShowHand += dt;
        if (TimeShowHand >= HintHandSeconds) {
            ShowHand();
            if (ui && ui->BtnAddPlant && ui->BtnAddPlant->interactable()) CheckQuickBuyTut();
            TimeShowHand = 0;
        }
    }

    TimeShowDrone += dt;
    auto* res = GamePlayResource::Instance();
    if (!res) return;  // no tables: no drone stage to compare with
    const int stage = dm->CurrentStage();
    const int fairyStage = res->featureUnlockConfig.FairyUnlockStage;
    // Due only on the exact unlock stage. A player already past it gets the drone from the timer,
    // without the tutorial.
    const bool fairyTutDue = stage == fairyStage && !dm->GD().DoneFairyTut;

    // Two ways in: a due tutorial shows the drone at once with its button locked until the step
    // takes over; otherwise both the timer and the stage must allow it, and the button works.
    if (!ShowDrone) {
        if (fairyTutDue) {
            ShowDrone = true;
            if (ui && ui->BtnBird) ui->BtnBird->SetInteractable(false);
            if (ui) ui->ShowDrone();
            timeSinceDroneShown = 0;
        } else {
            if (TimeShowDrone < DroneEverySeconds) return;
            if (stage < fairyStage) return;
            ShowDrone = true;
            if (ui && ui->BtnBird) ui->BtnBird->SetInteractable(true);
            if (ui) ui->ShowDrone();
        }
    }

    // Can run in the same frame in which the drone appears. tutShown is set even without a
    // TutorialController, so the request is not repeated every frame.
    if (ShowDrone && !tutShown) {
        timeSinceDroneShown += dt;
        if (timeSinceDroneShown >= DroneTutorialDelay && fairyTutDue) {
            if (auto* tc = TutorialController::Instance()) tc->ShowFairyTut();
            tutShown = true;
        }
    }
}

// Looks for two equal plants to point at by sorting the occupied slots, highest level first, and
// taking the first equal neighbours. Levels 5, 3, 3, 1, 1 give the pair of 3s. Plants on the last
// table level are left out, as there is no next level to merge into.
void GameplayController::ShowHand() {
    auto* dm = DataManager::Instance();
    auto* ui = UIController::Instance();
    if (!dm || !ui || dm->GD().AutoMergeing) return;
    const int top = PlantLevelCount() - 1;
    std::vector<std::pair<GridPlantController*, int>> list;
    for (auto* slot : GridPlants) {
        auto* p = Occupant(slot);
        if (p && !p->IsPot && p->Level < top) list.push_back({slot, p->Level});
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (size_t i = 1; i < list.size(); ++i) {
        if (list[i].second == list[i - 1].second) {
            ui->ShowHand(list[i].first, list[i - 1].first);
            return;
        }
    }
}

void GameplayController::CheckQuickBuyTut() {
    const int n = PlantLevelCount();
    // One counter per table level, which is why levels outside 0 to n - 1 are skipped before
    // indexing. Without a table the vector is empty and nothing is counted.
    std::vector<int> counts(size_t(std::max(n, 0)), 0);
    for (auto* slot : GridPlants) {
        auto* p = Occupant(slot);
        if (!p || p->Level < 0 || p->Level >= n) continue;
        if (++counts[size_t(p->Level)] >= 2) return;  // a merge is possible: no hint
    }
    auto* ui = UIController::Instance();
    if (ui && ui->GOHandTapQuickBuy && GetFreeGridPlant() && engine::Prefs::GetInt("DoneHardTut", 0) == 1)
        ui->GOHandTapQuickBuy->SetActive(true);
}

void GameplayController::RunCheckObject() {
    if (!IsActiveAndEnabled()) return;
    RestartCoroutine(runCheckIndex, RunCheckIndex());
}

// Sorts by height, lowest first, and moves each enemy in turn to the front of the sibling list, so
// the last one moved ends up first. Heights 1, 2, 3 leave the siblings as 3, 2, 1, with the lowest
// enemy last.
engine::Routine GameplayController::RunCheckIndex() {
    std::vector<EnemyController*> order;
    for (;;) {
        if (CurrentEnemySpawned.size() > 1) {
            // Sorting a copy keeps the spawn list in spawn order. Nulls must go before the sort,
            // whose comparison dereferences both sides.
            order.assign(CurrentEnemySpawned.begin(), CurrentEnemySpawned.end());
            order.erase(std::remove(order.begin(), order.end(), nullptr), order.end());
            std::stable_sort(order.begin(), order.end(), [](EnemyController* a, EnemyController* b) {
                return a->GetObject().Position().y < b->GetObject().Position().y;
            });
            for (auto* e : order) e->GetObject().SetAsFirstSibling();
        }
        // Outside the if, so that the endless loop gives up the frame even when there is nothing
        // to sort.
        co_await engine::NextFrame();
    }
}

void GameplayController::CancelShowHandTrashTut() {
    // Without a running trash hint the hand is left alone, as it may belong to the merge hint.
    if (!TShowHandTrashTut) return;
    TShowHandTrashTut.Kill();
    if (auto* ui = UIController::Instance()) ui->CancelShowHand();
}

// ---------------------------------------------------------------- board queries

PlantController* GameplayController::Occupant(const GridPlantController* slot) {
    // An empty slot and a null slot both give null, so loops over GridPlants need no separate
    // test.
    return slot ? slot->CurrentPlant() : nullptr;
}

// Slots open in ID order: with 5 unlocked, IDs 0 to 4 are open and 5 is locked. Without save data
// every slot counts as locked. The slot itself must not be null.
bool GameplayController::IsSlotLocked(const GridPlantController* slot) const {
    auto* dm = DataManager::Instance();
    return !dm || slot->ID >= dm->GD().SlotUnlockedCount;
}

// Zero stands for a missing or empty table, so callers must rule it out before using count - 1 as
// an upper bound.
int GameplayController::PlantLevelCount() const {
    auto* res = GamePlayResource::Instance();
    return res ? int(res->PlantDatas.size()) : 0;
}

// Takes the first match in list order. Null means no room, which AddPlant uses as the cue for the
// trash hints.
GridPlantController* GameplayController::GetFreeGridPlant() const {
    for (auto* slot : GridPlants)
        if (slot && !Occupant(slot) && !IsSlotLocked(slot)) return slot;
    return nullptr;
}

// Compares each level with those already seen and stops at the first repeat: levels 2, 4, 2 give
// true at the third plant.
bool GameplayController::CanMergePlant() const {
    std::vector<int> seen;
    for (auto* slot : GridPlants) {
        auto* p = Occupant(slot);
        if (!p || p->Level < 0) continue;
        if (std::find(seen.begin(), seen.end(), p->Level) != seen.end()) return true;
        seen.push_back(p->Level);
    }
    return false;
}

bool GameplayController::HasWorserPlant() const {
    auto* dm = DataManager::Instance();
    if (!dm) return false;
    // The comparison is strict: with 4 as the highest level on sale, a level 3 plant counts as
    // worse and a level 4 plant does not.
    const int line = dm->HighestCanBuyLevelPlant();
    for (auto* slot : GridPlants)
        if (auto* p = Occupant(slot); p && p->Level >= 0 && p->Level < line) return true;  // a golden pot is no plant
    return false;
}

// ---------------------------------------------------------------- adding plants

PlantController* GameplayController::AddPlant(PlantShowUpType showtype, int level, int gridIndex, bool /*check*/) {
    // The bare placement: slot, table and template are checked before anything leaves the pool, so
    // these exits have nothing to undo. Locked slots are not refused here, and nothing is tracked;
    // the other overload adds both.
    if (gridIndex < 0 || gridIndex >= int(GridPlants.size()) || !GridPlants[size_t(gridIndex)]) {
        Log::Warning(std::string(kTag) + "no slot " + std::to_string(gridIndex) + "; plant not placed");
        return nullptr;
    }
    GridPlantController* slot = GridPlants[size_t(gridIndex)];
    if (Occupant(slot)) {
        Log::Warning(std::string(kTag) + "slot " + std::to_string(gridIndex) + " is taken; plant not placed");
        return nullptr;
    }
    const int n = PlantLevelCount();
    if (n <= 0) {
        Log::Warning(std::string(kTag) + "no plant table; plant not placed");
        return nullptr;
    }
    if (level < 0 || level >= n) {
        // Clamped rather than refused, so a saved plant from outside the table still appears. With
        // 40 levels, 55 becomes 39 and -2 becomes 0.
        const int fixed = std::clamp(level, 0, n - 1);
        Log::Warning(std::string(kTag) + "plant level " + std::to_string(level) + " outside the table; level " +
                     std::to_string(fixed) + " used");
        level = fixed;
    }
    // Needs no null test: PlantLevelCount gives more than 0 only when the resource object exists.
    auto* res = GamePlayResource::Instance();
    if (!res->PfPlant) {
        Log::Warning(std::string(kTag) + "no plant template; plant not placed");
        return nullptr;
    }
    engine::Object* obj = Tallwick::Tools::SmartPool::Instance()->Spawn(res->PfPlant, engine::Vec3{});
    auto* plant = obj ? obj->GetComponent<PlantController>() : nullptr;
    if (!plant) {
        Log::Warning(std::string(kTag) + "the plant template has no PlantController; plant not placed");
        // The object has already left the pool, so it must go back here or it would stay in the
        // scene with no owner.
        if (obj) Tallwick::Tools::SmartPool::Instance()->Despawn(obj);
        return nullptr;
    }
    plant->SetupData(level, slot, showtype);
    // Whether the plant was accepted shows only in the slot's occupant. It must not be despawned
    // here as well, since it is already back in the pool.
    if (slot->CurrentPlant() != plant) {  // the slot refused it; the plant went back to the pool
        Log::Warning(std::string(kTag) + "slot " + std::to_string(gridIndex) + " refused the plant");
        return nullptr;
    }
    return plant;
}

// The full path for a new plant: finds or checks a slot, places through the overload above, then
// updates the board record and reports the gain. False means nothing was placed; GeneratePlant and
// CheckGetDrone rely on this to keep a pot or a prize pending.
bool GameplayController::AddPlant(PlantShowUpType showtype, int level, bool increase, PlantShowUpType sourceType,
                                  int gridIndex) {
    addPlantCalls_.push_back({showtype, level, increase, sourceType, gridIndex});
    auto* dm = DataManager::Instance();
    if (!dm) {
        Log::Warning(std::string(kTag) + "AddPlant without DataManager; nothing placed");
        return false;
    }
    // Nothing is generated during the first play.
    if (showtype == PlantShowUpType::Auto && dm->CurrentStage() == 0 && !dm->DoneHardTut()) return false;

    GridPlantController* slot = nullptr;
    // A negative index means any free slot. An index of 0 or more is binding: if that slot is
    // taken or locked the call fails and does not look for another.
    if (gridIndex >= 0) {
        if (gridIndex >= int(GridPlants.size()) || !GridPlants[size_t(gridIndex)]) {
            Log::Warning(std::string(kTag) + "AddPlant: no slot " + std::to_string(gridIndex));
            return false;
        }
        slot = GridPlants[size_t(gridIndex)];
        if (Occupant(slot) || IsSlotLocked(slot)) {
            Log::Info(std::string(kTag) + "AddPlant: slot " + std::to_string(gridIndex) + " is not free");
            return false;
        }
    } else {
        slot = GetFreeGridPlant();
    }

    if (!slot) {
        // A full board is the moment to explain the trash can. Only if that step does not show are
        // the passive grid hint and then the passive trash hint tried.
        if (!CheckTrashTut()) {
            if (auto* tc = TutorialController::Instance(); tc && !tc->CheckPassiveTutGrid()) tc->CheckPassiveTutTrash();
        }
        return false;
    }

    // The placing overload takes an index. The slot came from GridPlants, so the search always
    // finds it.
    const int index = int(std::find(GridPlants.begin(), GridPlants.end(), slot) - GridPlants.begin());
    PlantController* plant = AddPlant(showtype, level, index, false);
    if (!plant) return false;
    // The same clamp as in the placing overload, so that a purchase is counted under the level
    // really placed.
    const int placedLevel = std::clamp(level, 0, std::max(0, PlantLevelCount() - 1));

    // The button refresh sits inside the delayed call so that it runs after the count has changed.
    // The call keeps only the level and looks the managers up again, as they may be gone by then.
    if (increase) {
        engine::Engine::Get().DelayCall(
            BuyCountDelay,
            [placedLevel] {
                auto* d = DataManager::Instance();
                if (!d) return;
                auto& counts = d->GD().PlantBuyCount;
                // Grows the list on demand: level 7 with 5 entries resizes it to 8 and fills the
                // gap with zeros.
                if (placedLevel >= int(counts.size())) counts.resize(size_t(placedLevel) + 1, 0);
                if (counts[size_t(placedLevel)] < INT_MAX) ++counts[size_t(placedLevel)];
                if (auto* ui = UIController::Instance()) ui->OnUpdateBtnAddPlant();
            },
            engine::TimeKind::Real, &GetObject());
    }

    // Comes after the placement, so that the board record is taken with the new plant in its slot.
    dm->UpdateGridPlant();
    // Stages are counted from 0 in the game and reported from 1. The show type stands in as the
    // source when the caller names none.
    if (auto* track = RovaTracking::Instance())
        track->EarnBasePlant(dm->CurrentStage() + 1,
                             ShowUpName(sourceType == PlantShowUpType::None ? showtype : sourceType),
                             PlantAmount(level));
    return true;
}

bool GameplayController::CheckTrashTut() {
    auto* dm = DataManager::Instance();
    auto* ui = UIController::Instance();
    auto* tc = TutorialController::Instance();
    // Offers the trash step when no pair can merge, the gold covers the slot price and the weakest
    // plant is below what can be bought. True means the step is on screen; each other exit is
    // false and lets AddPlant go on to the passive hints.
    if (!dm || !tc) return false;
    const GameData& gd = dm->GD();
    if (gd.DoneTrashTut || (ui && ui->isBusy) || CanMergePlant()) return false;

    std::vector<GridPlantController*> candidates;
    for (auto* slot : GridPlants) {
        auto* p = Occupant(slot);
        if (!p) continue;
        // A golden pot on the board rules the step out and also ends a hint already showing, so
        // the can and the hand are reset before leaving.
        if (p->IsPot && p->typePlant == PlantShowUpType::Gold) {
            if (auto* can = TrashCan::Instance()) can->TurnOffTrash();
            CancelShowHandTrashTut();
            return false;
        }
        if (!p->IsPot) candidates.push_back(slot);
    }
    // A board holding only pots ends here; front() below needs at least one plant.
    if (candidates.empty()) return false;
    // Brings the weakest plant to the front. Candidates were gathered from occupied slots, so the
    // comparison may dereference both occupants.
    std::stable_sort(candidates.begin(), candidates.end(), [](GridPlantController* a, GridPlantController* b) {
        return Occupant(a)->Level < Occupant(b)->Level;
    });

    if (tc->CurrentTut && tc->CurrentTut->ID == "TrashTut") return false;
    if (ui && ui->GOPopUps && ui->GOPopUps->ActiveInHierarchy()) return false;
    double price = 0;
    if (auto* res = GamePlayResource::Instance()) {
        const auto& prices = res->UnlockSlotCost.Price;
        // With 6 slots unlocked, the price at index 5 is read. Outside the table the price stays
        // 0.
        const int i = gd.SlotUnlockedCount - 1;
        if (i >= 0 && i < int(prices.size())) price = prices[size_t(i)];
        else Log::Warning(std::string(kTag) + "no slot price at " + std::to_string(i) + "; the trash step ignores gold");
    }
    if (dm->Gold() < price) return false;
    GridPlantController* lowest = candidates.front();
    PlantController* lowestPlant = Occupant(lowest);
    // A plant at or above the highest level on sale is not offered, since gold could not replace
    // it with a better one.
    if (lowestPlant->Level >= dm->HighestCanBuyLevelPlant()) return false;

    tc->ShowTrashTut(lowest->GetObject().Position(), lowestPlant);
    if (!tc->ShowingTrashTut) return false;  // another step holds the screen: nothing is locked
    tc->CurrentTrashTutPlant = lowestPlant;
    if (ui && TrashGridPlant) ui->ShowHand(lowest, TrashGridPlant);
    // Narrows touch to the suggested plant among the real ones; pots keep their setting.
    for (auto* slot : GridPlants)
        if (auto* p = Occupant(slot); p && p != lowestPlant && !p->IsPot) p->CanTouch = false;
    return true;
}

// ---------------------------------------------------------------- generation

float GameplayController::SpawnPeriod() {
    // The period is a base plus the skill's value, divided by 10 during fast generation. A
    // negative skill value shortens it: a base of 8 with a skill of -2 gives 6 s, or 0.6 s with
    // the booster, before the lower limit is applied.
    auto* dm = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    float skill = 0;
    if (dm)
        if (auto* s = dm->GetSkillInfor(SpawnPeriodSkillId)) skill = s->value;
    // Stage 0 uses the fixed first-stage period even when the table is loaded; later stages fall
    // back to it only without a table.
    const bool later = dm && dm->CurrentStage() >= 1;
    float period = skill + (later && res ? float(res->BoosterConfig.AutoSpawnPlant) : FirstStageSpawnPeriod);
    if (FastGen) period /= 10;
    // NaN makes the comparison false, so finiteness needs its own test. A period that is too short
    // is raised to the minimum, while one that is not finite gives no usable speed and gets the
    // first-stage period.
    if (!std::isfinite(period) || period < MinSpawnPeriod) {
        const float fixed = std::isfinite(period) ? MinSpawnPeriod : FirstStageSpawnPeriod;
        // One line per unusable value, not one per cycle.
        const bool same = periodWarned_ && (std::isnan(period) ? std::isnan(warnedPeriod_) : period == warnedPeriod_);
        // NaN is not equal to itself, so without the isnan branch the same bad value would be
        // logged in every cycle.
        if (!same)
            Log::Warning(std::string(kTag) + "generation period " + std::to_string(period) + " s is unusable; " +
                         std::to_string(fixed) + " s used");
        periodWarned_ = true;
        warnedPeriod_ = period;
        period = fixed;
    }
    return period;
}

// One generation cycle. Below the golden pot's level threshold it just adds an automatic plant;
// from there on it also counts births and runs the pot's clock. With a full board the cycle passes
// without a plant.
void GameplayController::GeneratePlant(float period) {
    auto* dm = DataManager::Instance();
    if (!dm) return;
    const int level = dm->AutoLevelPlant();
    if (dm->HighestPlantLevel() < GoldenPotMinHighestLevel) {
        AddPlant(PlantShowUpType::Auto, level, false, PlantShowUpType::None, -1);
        return;
    }
    GameData& gd = dm->GD();
    if (gd.AutoPlantBornCount < INT_MAX) ++gd.AutoPlantBornCount;
    // The pot needs enough births, its flag set and a clock of exactly 0, which works because the
    // clock is assigned 0 and not counted down. A pot that finds no slot keeps its flag, but the
    // clock then moves on, so the next try comes only after it has been reset.
    if (gd.AutoPlantBornCount >= GoldenPotAfterPlants && gd.GoldenPlantTime == 0 && gd.GoldenPlantBorn) {
        if (AddPlant(PlantShowUpType::Gold, level, false, PlantShowUpType::None, -1)) gd.GoldenPlantBorn = false;
    } else {
        AddPlant(PlantShowUpType::Auto, level, false, PlantShowUpType::None, -1);
    }
    // With a period of 6 s and a limit of 120 s, the twentieth cycle reaches the limit, sets the
    // flag and clears the clock, and the pot comes in the cycle after.
    if (gd.AutoPlantBornCount >= GoldenPotAfterPlants) gd.GoldenPlantTime += period;
    if (gd.GoldenPlantTime >= GoldenPotEverySeconds) {
        gd.GoldenPlantBorn = true;
        gd.GoldenPlantTime = 0;
    }
}

// Endless loop that reads the period anew each cycle, so a skill or booster change counts from the
// next one, or at once when StartFastGen restarts the routine. Exceptions are caught around each
// step, because one escaping would end the coroutine and all generation with it.
engine::Routine GameplayController::ISpawnPlantAuto() {
    for (;;) {
        float period = FirstStageSpawnPeriod;
        try {
            period = SpawnPeriod();
        } catch (const std::exception& e) {
            LogException("generation period", e.what());
        } catch (...) {
            LogException("generation period", "unknown");
        }
        // period is at least MinSpawnPeriod, so every cycle waits at least one frame.
        double elapsed = 0;
        // Adds up game time frame by frame instead of waiting once, so that the progress bar can
        // follow. The last frame usually overshoots, hence the cap: 3.02 of 3 s shows as 1.
        while (elapsed < period) {
            elapsed += engine::Time::DeltaTime();
            co_await engine::NextFrame();
            if (auto* ui = UIController::Instance()) ui->SetProcessFastGen(float(std::min(1.0, elapsed / period)));
        }
        try {
            // Gets the period just waited and not a fresh one, so the pot's clock advances by the
            // length of this cycle.
            GeneratePlant(period);
        } catch (const std::exception& e) {
            LogException("plant generation", e.what());
        } catch (...) {
            LogException("plant generation", "unknown");
        }
    }
}

// ---------------------------------------------------------------- automatic merge

void GameplayController::MergeAuto() {
    // A request during a run is ignored. Both flags are raised before the button is refreshed, so
    // that it is drawn from the new state.
    if (MergingAuto) return;
    auto* ui = UIController::Instance();
    isBoostMergeActive = true;
    if (ui && ui->AutoMergeFX) ui->AutoMergeFX->SetActive(true);
    MergingAuto = true;
    if (ui) ui->UpdateAutoMergeBtn();
    if (!IsActiveAndEnabled()) {
        Log::Warning(std::string(kTag) + "inactive: no automatic merge");
        // No routine will lower the flag in this case; left up, it would turn away later requests
        // at the first line.
        MergingAuto = false;
        return;
    }
    RestartCoroutine(CMergeAuto, IMergeAutoNew());
}

// Stops at once, even in the pause between two merges. The button refresh comes last, when both
// flags are down.
void GameplayController::StopMergeAuto() {
    isBoostMergeActive = false;
    auto* ui = UIController::Instance();
    if (ui && ui->AutoMergeFX) ui->AutoMergeFX->SetActive(false);
    MergingAuto = false;
    StopOneCoroutine(CMergeAuto);
    if (ui) ui->UpdateAutoMergeBtn();
}

// Does at most one merge per call, in board order, and passes over a plant the player is holding.
// False means no plant could merge and ends the loop in IMergeAutoNew.
bool GameplayController::MergeAutoNew() {
    for (auto* slot : GridPlants)
        if (auto* p = Occupant(slot); p && !p->IsHeld() && p->MergeAuto(false)) return true;
    return false;
}

engine::Routine GameplayController::IMergeAutoNew() {
    while (MergeAutoNew()) co_await engine::WaitGameSeconds(MergeAutoPause);
    // Only the running flag falls when nothing is left to merge; the booster flag and its effect
    // are left to StopMergeAuto, so MergeAuto can start another run while the booster lasts.
    MergingAuto = false;
}

// ---------------------------------------------------------------- tester hooks

void GameplayController::StopSpawnForTest() {
    // The spawner stops first, so that it cannot add an enemy after the list has been emptied.
    StopOneCoroutine(CSpawnEnemy);
    ReturnEnemiesToPool();
}

void GameplayController::FinishTest(int stageOffset) {
    finishTestCalls_.push_back(stageOffset);
    StopSpawnForTest();
    auto* dm = DataManager::Instance();
    if (!dm) {
        Log::Warning(std::string(kTag) + "FinishTest without DataManager; no stage skipped");
        return;
    }
    // Read before the stage moves, so that the background is rebuilt only when the jump ends in
    // another chapter. An offset of 2 on stage 7 asks for stage 9 and raises KeyEarn by 2.
    const int chapter = dm->Chapter();
    dm->GD().KeyEarn += stageOffset;
    dm->SetCurrentStage(dm->CurrentStage() + stageOffset);
    if (dm->Chapter() != chapter)
        if (auto* ui = UIController::Instance()) ui->GenerateBGChapter();
    StartStage(dm->CurrentStage());
}

void GameplayController::TestStopSpawEnemy() {
    ++testStopSpawEnemyCalls_;
    StopSpawnForTest();
}

void GameplayController::TestGotoLevel(int stage) {
    gotoCalls_.push_back(stage);
    StopSpawnForTest();
    auto* dm = DataManager::Instance();
    if (!dm) {
        Log::Warning(std::string(kTag) + "TestGotoLevel without DataManager; stage " + std::to_string(stage) +
                     " started unsaved");
        StartStage(stage);
        return;
    }
    dm->SetCurrentStage(stage);
    // The target is absolute, so KeyEarn is set to the stage and not raised by a difference as in
    // FinishTest.
    dm->GD().KeyEarn = stage;
    StartStage(dm->CurrentStage());
}

// ---------------------------------------------------------------- boosters in play

int GameplayController::TimeFastGen() const {
    auto* dm = DataManager::Instance();
    return dm ? dm->TimeFastGen() : 0;
}

void GameplayController::SetTimeFastGen(int value) {
    if (auto* dm = DataManager::Instance()) dm->SetTimeFastGen(value);
}

// Minutes and seconds with two digits each: 75 gives 01:15, and a negative time counts as 0 and
// gives 00:00.
std::string GameplayController::FastGenTimeText(int seconds) {
    seconds = std::max(seconds, 0);
    const int minutes = (seconds / 60) % 60, secs = seconds % 60;
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(minutes) + ":" + two(secs);
}

void GameplayController::StartAngry() {
    auto* dm = DataManager::Instance();
    // The guard is the saved flag and not isBoostAngryActive, so a booster that the save marks as
    // running is not started a second time.
    if (!dm || dm->GD().Angrying) return;
    isBoostAngryActive = true;
    auto* ui = UIController::Instance();
    if (ui && ui->angryFX) ui->angryFX->SetActive(true);
    dm->GD().Angrying = true;
    if (ui) ui->UpdateAngryBtn();
    for (auto* slot : GridPlants)
        if (auto* p = Occupant(slot)) p->Angry();
}

void GameplayController::StopAngry() {
    ++stopAngryCalls_;
    isBoostAngryActive = false;
    auto* ui = UIController::Instance();
    if (ui && ui->angryFX) ui->angryFX->SetActive(false);
    if (ui) ui->UpdateAngryBtn();
    for (auto* slot : GridPlants)
        if (auto* p = Occupant(slot)) p->Normal();
}

// False is a purchase and true resumes a saved countdown. A purchase while a countdown runs only
// adds time and returns; otherwise the display switches over, generation restarts so that the
// short period applies at once, and the countdown begins.
void GameplayController::StartFastGen(bool isStart) {
    startFastGenCalls_.push_back(isStart);
    auto* ui = UIController::Instance();
    FastGenPanel* panel = ui ? ui->FastGenPanel.Get() : nullptr;
    // A popup still at 0 has no length yet; it must get one before sec is read further down.
    if (panel && panel->sec == 0) panel->CreateValue();
    isBoostFastGenActive = true;
    // A resume keeps the saved time; only a purchase extends a running countdown.
    if (!isStart && TimeFastGen() > 0 && fastGenStarted_) {
        if (panel) panel->AddFastGenTime();
        else Log::Warning(std::string(kTag) + "no fast-generation popup: the booster is not extended");
        UpdateTimeFastGenPanel();
        return;
    }
    if (ui && ui->GOTextBtnFastGen) ui->GOTextBtnFastGen->SetActive(false);
    // Set before the restart, because the new routine reads this flag when it works out its first
    // period.
    FastGen = true;
    if (IsActiveAndEnabled()) RestartCoroutine(CSpawnPlantAuto, ISpawnPlantAuto());
    if (ui && ui->TxtFastGenTimeLeft) {
        // The parent is switched on too, since a text under an inactive parent stays hidden.
        if (auto* frame = ui->TxtFastGenTimeLeft->GetObject().Parent()) frame->SetActive(true);
        ui->TxtFastGenTimeLeft->GetObject().SetActive(true);
    }
    if (ui && ui->FastGenIcon) ui->FastGenIcon->SetActive(false);
    // A resume leaves the saved seconds as they are. A purchase writes the popup's length or,
    // without a popup, the one from the table.
    if (!isStart) {
        if (panel) {
            SetTimeFastGen(panel->sec);
        } else {
            auto* res = GamePlayResource::Instance();
            const int fallback = res ? res->BoosterConfig.FastGenTime : 0;
            Log::Warning(std::string(kTag) + "no fast-generation popup: the table's " + std::to_string(fallback) +
                         " s used");
            SetTimeFastGen(fallback);
        }
    }
    if (IsActiveAndEnabled()) {
        // Records that a countdown was started. Saved time alone is not enough for the extending
        // branch above, because without a routine nothing would count the added seconds down.
        fastGenStarted_ = true;
        RestartCoroutine(CFastGen, IFastGen());
    } else {
        Log::Warning(std::string(kTag) + "inactive: no fast-generation countdown");
    }
    if (ui) ui->UpdateFastGenBtn();
}

// Starts the countdown from the saved seconds without touching FastGen or the generation loop. Its
// counterpart StopRunFastGen stops the routine and leaves the remaining time in the save.
void GameplayController::RunFastGen() {
    ++runFastGenCalls_;
    if (!IsActiveAndEnabled()) {
        Log::Warning(std::string(kTag) + "inactive: no fast-generation countdown");
        return;
    }
    fastGenStarted_ = true;
    RestartCoroutine(CFastGen, IFastGen());
}

void GameplayController::StopRunFastGen() {
    ++stopRunFastGenCalls_;
    StopOneCoroutine(CFastGen);
}

void GameplayController::UpdateTimeFastGenPanel() {
    if (auto* ui = UIController::Instance())
        if (auto* panel = ui->FastGenPanel.Get()) panel->OnTextChange();
}

// Counts in game seconds, so a paused game uses up no booster time. Each tick writes the remainder
// back, and a restarted routine goes on from there.
engine::Routine GameplayController::IFastGen() {
    static constexpr engine::GameSecondsWait oneSecond{1.0};
    auto* ui = UIController::Instance();
    if (TimeFastGen() > 0) {
        isBoostFastGenActive = true;
        if (ui) ui->UpdateFastGenBtn();
    }
    while (TimeFastGen() > 0) {
        ui = UIController::Instance();
        if (ui && ui->fasgenFX && !ui->fasgenFX->ActiveSelf()) ui->fasgenFX->SetActive(true);
        isBoostFastGenActive = true;
        if (ui && ui->TxtFastGenTimeLeft) ui->TxtFastGenTimeLeft->SetText(FastGenTimeText(TimeFastGen()));
        UpdateTimeFastGenPanel();
        co_await oneSecond();
        // Subtracts from a fresh read and not from a value kept across the wait, so time added by
        // a purchase during that second is not lost.
        SetTimeFastGen(TimeFastGen() - 1);
        // Checked right after the subtraction, so the clean-up runs in the tick that reaches 0,
        // and the loop then ends by its own condition.
        if (TimeFastGen() == 0) DoneFastGen();
    }
}

void GameplayController::DoneFastGen() {
    // Both flags fall before the interface is looked up, so the booster also ends when there is
    // none.
    isBoostFastGenActive = false;
    FastGen = false;  // the period is normal again from the next cycle
    auto* ui = UIController::Instance();
    if (!ui) return;
    if (ui->fasgenFX) ui->fasgenFX->SetActive(false);
    if (ui->TxtFastGenTimeLeft) {
        ui->TxtFastGenTimeLeft->GetObject().SetActive(false);
        if (auto* frame = ui->TxtFastGenTimeLeft->GetObject().Parent()) frame->SetActive(false);
    }
    ui->UpdateFastGenBtn();
    if (ui->FastGenIcon) ui->FastGenIcon->SetActive(true);
    if (ui->PrgFastGenActive) ui->PrgFastGenActive->GetObject().SetActive(false);
}

void GameplayController::SlowDownEnemies() {
    // Loops over a copy, so the iteration stays valid if a call on an enemy leads to code that
    // edits the spawn list.
    for (auto* e : std::vector<EnemyController*>(CurrentEnemySpawned))
        if (e) e->SlowBoost();
}

void GameplayController::UnslowDownEnemies() {
    for (auto* e : std::vector<EnemyController*>(CurrentEnemySpawned))
        if (e) e->UnslowBoost();
}

void GameplayController::CheckGetDrone() {
    ++checkGetDroneCalls_;
    auto* dm = DataManager::Instance();
    if (!dm) return;
    // Hands out what is owed: first a pending prize, then the bought drone plants. Each debt is
    // cleared only after a placement succeeded, so 3 bought plants and 1 free slot leave 2 for the
    // next call.
    const int n = dm->DronePlantBought();
    if (dropPrizePlant != -1 &&
        AddPlant(PlantShowUpType::Auto, dropPrizePlant, false, PlantShowUpType::None, -1))
        dropPrizePlant = -1;
    // Runs to the count taken beforehand, because the stored one falls inside the loop. Testing
    // against the live value would stop 4 plants after 2.
    for (int i = 0; i < n; ++i) {
        if (!AddPlant(PlantShowUpType::Drone, dm->DroneLevelPlant(), false, PlantShowUpType::None, -1)) break;
        dm->SetDronePlantBought(dm->DronePlantBought() - 1);
    }
}

// ---------------------------------------------------------------- skills

void GameplayController::SetListPercentUnlockSkill() {
    ++setListPercentUnlockSkillCalls_;
    // Adds up the skills' weights and lists the numbers from 0 to sum - 1: weights 5, 3 and -2
    // give 8 entries, 0 to 7, as a negative weight counts as 0. The wide type keeps the sum from
    // overflowing before it is cut.
    long long sum = 0;
    if (auto* dm = DataManager::Instance())
        for (const auto& s : dm->GD().skillInfor) sum += std::max(0, s.percentUnlock);
    // Weights are small numbers; a broken save must not build a huge list.
    static constexpr long long MaxDrawRange = 1'000'000;
    if (sum > MaxDrawRange) {
        Log::Warning(std::string(kTag) + "skill draw weights sum to " + std::to_string(sum) + "; cut to " +
                     std::to_string(MaxDrawRange));
        sum = MaxDrawRange;
    }
    ListPercentUnlock.resize(size_t(sum));
    for (size_t i = 0; i < ListPercentUnlock.size(); ++i) ListPercentUnlock[i] = int(i);
}

// ---------------------------------------------------------------- stages and waves

int GameplayController::WaveCount(int wave) const {
    // An index outside the stage gives 0, which the spawner reads as nothing left to spawn.
    if (wave < 0 || wave >= WaveNumber()) return 0;
    return CurrentWaveData[size_t(wave)];
}

// Resets the stage's state, builds the wave sizes and starts wave 0. It does not save the stage. A
// caller that breaks off a wave must return its enemies to the pool first, because StartWave only
// empties the list and they would walk on untracked.
void GameplayController::StartStage(int stage) {
    startStageCalls_.push_back(stage);
    bossSpawned = false;
    didShowGameOver = false;
    CurrentStage = stage;
    TotalDamage = 0;
    if (auto* ui = UIController::Instance()) ui->SetStageTimeline();

    CurrentWaveData.clear();
    auto* res = GamePlayResource::Instance();
    // Each wave gets one enemy more than its table entry: entries 4 and 6 give waves of 5 and 7. A
    // negative entry counts as 0 and still yields that one.
    if (const StageData* data = res ? res->StageDataOf(stage) : nullptr)
        for (int count : data->WaveData) CurrentWaveData.push_back(std::max(0, count) + 1);
    if (CurrentWaveData.empty()) {
        // Without a table the stage still runs: one wave of a single mini-boss.
        Log::Warning(std::string(kTag) + "stage " + std::to_string(stage) + " has no waves; one wave of one used");
        CurrentWaveData.push_back(1);
    }
    CurrentWave = 0;
    StartWave();
}

// Begins the wave at CurrentWave, or closes the stage when the index has passed the last one.
// Counters, list, spawner and pending calls are cleared first, so that nothing from the previous
// wave reaches into this one.
void GameplayController::StartWave() {
    ++startWaveCalls_;
    auto& eng = engine::Engine::Get();
    Log::Info("Start Wave: " + std::to_string(CurrentWave + 1));
    auto* ui = UIController::Instance();
    auto* dm = DataManager::Instance();
    if (ui) ui->OpenNative();

    didShowGameOver = false;
    CurrentEnemySpawn = 0;
    _CurrentEnemyKilled = 0;
    CurrentEnemySpawned.clear();
    StopOneCoroutine(CSpawnEnemy);
    // A break still pending from an earlier wave must not start this wave's spawner twice.
    eng.KillCall(waveBreak_);
    eng.KillCall(unlockSlotCheck_);

    if (dm) {
        const GameData& gd = dm->GD();
        // The step is offered on the stage and wave that GameOver recorded at a loss.
        if (!gd.DoneAngryTut && CurrentWave == gd.AngryTutWave && CurrentStage == gd.AngryTutStage)
            if (auto* tc = TutorialController::Instance()) tc->ShowAngryTut();
    }

    const int waves = WaveNumber();
    // With 3 waves, index 3 means the stage is won. StageWon starts the next stage and so
    // re-enters this method, which is why nothing may run after it here.
    if (CurrentWave >= waves) {
        StageWon();
        return;
    }

    // Takes the wave count by value, because a copy of this lambda lives on in the delayed call
    // after StartWave has returned.
    auto waveText = [this, waves](int shown) {
        if (auto* hub = UIController::Instance(); hub && hub->TxtWave)
            hub->TxtWave->SetText(std::to_string(shown) + "/" + std::to_string(waves));
    };
    // CurrentWave has already moved on, so it equals the number of waves won: at 2, wave 2 is
    // reported as won and the text after the break shows 3.
    if (CurrentWave > 0) {
        Log::Info("Wave won: " + std::to_string(CurrentWave) + "/" + std::to_string(waves) + " of stage " +
                  std::to_string(CurrentStage + 1));
        if (auto* track = RovaTracking::Instance(); track && track->funnelTrackingController)
            track->funnelTrackingController->CheckWinWaveFunnel2((dm ? dm->CurrentStage() : 0) + 1, CurrentWave);
        if (ui && ui->AnimSuccess) ui->AnimSuccess->SetActive(true);
        if (auto* sound = SoundController::Instance()) sound->PlaySound("win_wave");
        FirebaseEvent::SetUserProperty("stage_user", std::to_string(CurrentStage + 1));
        if (ui && ui->ShowingBtn) ui->StopShowBtn();
        waveBreak_ = eng.DelayCall(
            WaveBreakSeconds,
            [this, waveText] {
                CheckAndShowWaveAds();
                auto* hub = UIController::Instance();
                if (hub && hub->AnimSuccess) hub->AnimSuccess->SetActive(false);
                waveText(CurrentWave + 1);
                RestartCoroutine(CSpawnEnemy, ISpawnEnemy());
            },
            engine::TimeKind::Real, &GetObject());
    } else {
        waveText(1);
        // The first break runs on game time and stands still with the game clock; the breaks
        // between waves use real time.
        waveBreak_ = eng.DelayCall(
            WaveBreakSeconds, [this] { RestartCoroutine(CSpawnEnemy, ISpawnEnemy()); }, engine::TimeKind::Game,
            &GetObject());
    }

    if (auto* factory = DataFactory::Instance()) {
        // Counts down the waves until the next banner: a stored 2 lets two waves pass, and the
        // third takes it to -1, shows the banner and sets a new count.
        if (--factory->totalPlayingWave < 0) {
            if (auto* ads = AdsController::Instance()) ads->ShowBanner();
            factory->totalPlayingWave = GamePlayResource::Instance() ? GamePlayResource::Instance()->GetTotalWavePlay() : 0;
        }
        factory->Save();
    }
    FirebaseEvent::LogEvent("StartPlay", {{"stage", "sg" + std::to_string(CurrentStage + 1) + "_" +
                                                        std::to_string(CurrentWave + 1)}});
}

// Moves the match from wave to wave: a wave of 5 ends when the count is set to 5. StartWave resets
// the counter directly and not through this setter, so the reset cannot set off another advance.
void GameplayController::SetCurrentEnemyKilled(int value) {
    _CurrentEnemyKilled = value;
    // The range test matters because WaveCount gives 0 past the last wave, which would match a
    // count of 0.
    if (CurrentWave < WaveNumber() && value == WaveCount(CurrentWave)) {
        ++CurrentWave;
        StartWave();
    }
}

float GameplayController::SpawnInterval() const {
    auto* r = GamePlayResource::Instance();
    auto* dm = DataManager::Instance();
    float base = FallbackSpawnInterval;
    // The table holds one interval per five stages, so stage 12 reads entry 2; a negative stage
    // reads entry 0.
    if (r && !r->EnemyDatabase.TimeSpawn.empty())
        base = ConfigReader::ValueAt(r->EnemyDatabase.TimeSpawn, std::max(0, CurrentStage) / 5, "enemy spawn intervals");
    if (!std::isfinite(base) || base <= 0) {
        Log::Warning(std::string(kTag) + "spawn interval " + std::to_string(base) + " unusable; " +
                     std::to_string(FallbackSpawnInterval) + " s used");
        base = FallbackSpawnInterval;
    }
    // The saved stage, not the played one, sets the speed-up (kept as tuned).
    const int within = dm ? ((dm->CurrentStage() % 5) + 5) % 5 : 0;
    // Each stage within a group of five divides the interval once more: 4 s with a factor of 1.1
    // at position 2 gives 4 / 1.21, about 3.3 s. The position stays within 0 to 4 even for a
    // negative saved stage, where -1 becomes 4.
    return float(double(base) / std::pow(SpawnSpeedUpPerStage, within));
}

// Sends out one enemy per interval until the wave's count is reached. SpawnEnemy raises the
// counter only when it succeeds, so a failed spawn is tried again after the next interval.
engine::Routine GameplayController::ISpawnEnemy() {
    for (;;) {
        if (!GetObject().ActiveInHierarchy()) co_return;
        const int count = WaveCount(CurrentWave);
        if (CurrentEnemySpawn >= count) co_return;
        const bool bossWave = IsBossStage(CurrentStage) && CurrentWave == WaveNumber() - 1;
        if (bossWave && !bossSpawned) {
            bossSpawned = true;
            auto* ui = UIController::Instance();
            if (ui && ui->AnimWarningBoss) Constants::SetAnim(ui->AnimWarningBoss.Get(), "start");
            if (auto* sound = SoundController::Instance()) sound->PlayWarning();
            // Inside the routine, so a restart during the warning cancels the boss.
            co_await engine::WaitGameSeconds(BossWarningSeconds);
            // Tested again, because the object may have been switched off during the warning.
            if (!GetObject().ActiveInHierarchy()) co_return;
            if (auto* dm = DataManager::Instance(); dm && !dm->GD().DidMeetBoss) dm->GD().DidMeetBoss = true;
            SpawnEnemy(::EnemyType::Boss);
            if (auto* sound = SoundController::Instance()) sound->PlayBGM("bgBoss", true);
        } else if (bossWave) {
            // A boss wave whose table lists more than the boss: the rest come as ordinary enemies.
            SpawnEnemy(::EnemyType::Enemy);
        } else {
            // The last enemy is the mini-boss: index 4 in a wave of 5. A wave of one consists of
            // the mini-boss alone.
            SpawnEnemy(CurrentEnemySpawn == count - 1 ? ::EnemyType::MiniBoss : ::EnemyType::Enemy);
        }
        co_await engine::WaitGameSeconds(SpawnInterval());
    }
}

void GameplayController::SpawnEnemy(::EnemyType type) {
    auto* r = GamePlayResource::Instance();
    engine::Object* obj = nullptr;
    if (r && r->PfEnemy) obj = Tallwick::Tools::SmartPool::Instance()->Spawn(r->PfEnemy, engine::Vec3{});
    auto* enemy = obj ? obj->GetComponent<EnemyController>() : nullptr;
    if (!enemy) {
        // The spawner comes back after each interval, so without this flag the error would repeat
        // for as long as the wave waits.
        if (!noEnemyTemplateLogged_)
            Log::Error(std::string(kTag) + "no enemy template with an EnemyController; the wave waits for its enemies");
        noEnemyTemplateLogged_ = true;
        if (obj) Tallwick::Tools::SmartPool::Instance()->Despawn(obj);
        return;
    }
    // Five stages share one enemy level: stages 10 to 14 use level 2. The enemy joins the list
    // only after its set-up, so code walking the list finds it ready.
    enemy->SetupData(type, CurrentStage / 5);
    CurrentEnemySpawned.push_back(enemy);
    ++CurrentEnemySpawn;
}

// Counts wave ends, lost ones included, and asks for a full-screen ad once the drawn number is
// reached. The first call draws the number and sets the counter equal to it, so it goes straight
// on to the ad test. If no ad can be shown the counter is kept, and the next call tries again.
void GameplayController::CheckAndShowWaveAds() {
    if (isCheckShowWaveAds) return;
    // Blocks re-entry while this call runs. Each exit below has to lower the flag again, or later
    // waves would no longer be counted.
    isCheckShowWaveAds = true;
    ++WaveAdsCount;
    auto* r = GamePlayResource::Instance();
    // The upper bound is lifted to the lower one if the table has it smaller, so the range is
    // never empty.
    auto draw = [r] { return r ? engine::Random::RangeInclusive(r->AdsConfig.MinNumberWave, std::max(r->AdsConfig.MinNumberWave, r->AdsConfig.MaxNumberWave)) : 0; };
    if (RandomWaveCount == 0) {
        RandomWaveCount = draw();
        WaveAdsCount = RandomWaveCount;
    } else if (WaveAdsCount < RandomWaveCount) {
        isCheckShowWaveAds = false;
        return;
    }
    auto* dm = DataManager::Instance();
    auto* ads = AdsController::Instance();
    if (dm && r && ads && dm->CurrentStage() >= r->AdsConfig.StageStartShowFullWave && dm->CanShowInterstitialAds() &&
        ads->IsInterAdsready()) {
        // The callback captures nothing and looks its managers up when it runs, so it does not
        // depend on this object.
        dm->ShowInterstitialAds([] {
            FirebaseEvent::LogEventAdFullDefense("WaveSuccess");
            auto* d = DataManager::Instance();
            if (auto* track = RovaTracking::Instance())
                track->AdViewedIntestitialAd((d ? d->CurrentStage() : 0) + 1, "WinWave");
        });
        WaveAdsCount = 0;
        RandomWaveCount = draw();
    }
    isCheckShowWaveAds = false;
}

void GameplayController::TrackingLevelStart() {
    ++trackingLevelStartCalls_;
    auto* dm = DataManager::Instance();
    const int shown = (dm ? dm->CurrentStage() : 0) + 1;
    if (auto* track = RovaTracking::Instance()) track->LevelLog(shown, Rova::Models::LevelTrackingStatus::start);
    Log::Info("Start Stage: " + std::to_string(shown));
}

// ---------------------------------------------------------------- stage end

void GameplayController::StageWon() {
    // Offers the reward, saves the progress and starts the next stage in one go, without waiting
    // for the popup to close.
    ++stageWonCount_;
    auto* r = GamePlayResource::Instance();
    auto* dm = DataManager::Instance();
    auto* ui = UIController::Instance();
    const double reward = r ? r->GetStageReward(CurrentStage) : 0;
    Log::Info("Stage won: " + std::to_string(CurrentStage + 1) + ", reward " + std::to_string(reward));
    if (ui && ui->ClaimWinPanel) ui->ClaimWinPanel->SetupData(reward, CurrentStage);
    else Log::Warning(std::string(kTag) + "no stage-won popup; the reward is not offered");
    if (!dm) {
        Log::Error(std::string(kTag) + "no DataManager: the won stage is not saved");
        StartStage(CurrentStage + 1);
        return;
    }
    // A boss stage stores the played stage + 1, also when it was a re-fight from the boss button.
    dm->SetCurrentStage(IsBossStage(CurrentStage) ? CurrentStage + 1 : dm->CurrentStage() + 1);
    if (ui) ui->CheckButtons();
    // Read after the saved stage has moved on: a win on stored stage 6 is reported as st7, the won
    // stage counted from 1.
    FirebaseEvent::LogEvent("PlayPerStage", {{"stage", "st" + std::to_string(dm->CurrentStage())},
                                             {"number", std::to_string(dm->GD().TrackingLoseCount)}});
    StartStage(dm->CurrentStage());
}

void GameplayController::ReturnEnemiesToPool() {
    // Copied first: a despawn may reach code that edits the list.
    std::vector<EnemyController*> enemies;
    // The swap empties the spawn list before the first despawn. Inactive enemies are skipped
    // below, so that one already pooled is not returned twice.
    enemies.swap(CurrentEnemySpawned);
    auto* pool = Tallwick::Tools::SmartPool::Instance();
    for (auto* e : enemies)
        if (e && e->GetObject().ActiveSelf()) pool->Despawn(&e->GetObject());
}

// Ends a wave as lost. Only the first call gets past the flag, which StartWave lowers again. On
// the last wave the popup decides how play goes on; on an earlier one the stage restarts by itself
// after a break.
void GameplayController::GameOver() {
    ++gameOverCalls_;
    if (didShowGameOver) return;
    didShowGameOver = true;
    auto* dm = DataManager::Instance();
    auto* r = GamePlayResource::Instance();
    auto* ui = UIController::Instance();
    // Keeps the place of the loss, so that StartWave can offer the tutorial when this stage and
    // wave come round again.
    if (dm && r && !dm->GD().DoneAngryTut && CurrentStage >= r->UnlockButtonConfig.AngryUnlockStage) {
        dm->GD().AngryTutWave = CurrentWave;
        dm->GD().AngryTutStage = CurrentStage;
    }
    ReturnEnemiesToPool();
    // Both values are needed to notice an advance: winning a stage of one wave leads to wave 0
    // again, and only the stage differs.
    const int wave = CurrentWave, stage = CurrentStage;
    // Setting the count to itself repeats the completion test. It must follow the return to the
    // pool, because an advance clears the list and the enemies still walking would be lost from
    // it.
    SetCurrentEnemyKilled(_CurrentEnemyKilled);
    // The kills already completed the wave: it was won, not lost.
    if (wave != CurrentWave || stage != CurrentStage) return;

    Log::Info("Wave lost: " + std::to_string(CurrentWave + 1) + "/" + std::to_string(WaveNumber()) + " of stage " +
              std::to_string(CurrentStage + 1));
    if (CurrentWave == WaveNumber() - 1) {
        if (ui && ui->ClaimLosePanel) ui->ClaimLosePanel->SetupData(ui->HighestPlantCost());
        else Log::Warning(std::string(kTag) + "no stage-lost popup; the stage waits");
    } else {
        if (ui && ui->AnimDefeat) ui->AnimDefeat->SetActive(true);
        auto& eng = engine::Engine::Get();
        // Replaces a follow-up still waiting, so that two of them cannot restart the stage one
        // after the other.
        eng.KillCall(lostWave_);
        lostWave_ = eng.DelayCall(WaveBreakSeconds, [this] { LostWaveFollowUp(); }, engine::TimeKind::Real, &GetObject());
    }

    if (dm) {
        GameData& gd = dm->GD();
        // Counts the loss while the button is hidden and shows it when no booster is active.
        // During a booster the count is kept, so the next loss without one brings the button up.
        if (!(ui && ui->ShowingBtn)) {
            if (gd.CountLoseShowBtn < INT_MAX) ++gd.CountLoseShowBtn;
            if (gd.CountLoseShowBtn >= 1 && !isBoostAngryActive && !isBoostFastGenActive && !isBoostMergeActive) {
                gd.CountLoseShowBtn = 0;
                if (ui) ui->ShowBtn();
            }
        }
    }
    FirebaseEvent::LogEvent("Lose", {{"stage", "sg" + std::to_string(CurrentStage + 1) + "_" +
                                                   std::to_string(CurrentWave + 1)}});
    if (dm && dm->GD().TrackingLoseCount < INT_MAX) ++dm->GD().TrackingLoseCount;
}

void GameplayController::LostWaveFollowUp() {
    CheckAndShowWaveAds();
    auto* ui = UIController::Instance();
    if (ui && ui->AnimDefeat) ui->AnimDefeat->SetActive(false);
    // The new run starts before the tutorial test, so the step opens over the restarted stage and
    // not over the lost one.
    RestartStage();
    auto* dm = DataManager::Instance();
    auto* r = GamePlayResource::Instance();
    auto* tc = TutorialController::Instance();
    if (!dm || !r || !tc) return;
    const GameData& gd = dm->GD();
    // Needs the angry tutorial done on an earlier stage, no other step open and a stage beyond the
    // unlock: an unlock stage of 6 makes 7 the first possible one.
    if (!gd.DoneFastGenTut && gd.DoneAngryTut && gd.DoneAngryTutStage < dm->CurrentStage() &&
        dm->CurrentStage() >= r->UnlockButtonConfig.FastGiftUnlockStage + 1 &&
        !(tc->TutContent && tc->TutContent->ActiveSelf()))
        tc->ShowFastGenTut();
}

void GameplayController::RestartStage() {
    ReturnEnemiesToPool();
    StopOneCoroutine(CSpawnEnemy);
    auto* dm = DataManager::Instance();
    // Goes back to the saved stage, which can differ from the played one after StartFightBoss.
    StartStage(dm ? dm->CurrentStage() : CurrentStage);
    TrackingLevelStart();
}

void GameplayController::UnlockChapter() {
    // An inactive object cannot run the routine, so the clean-up, the background and the stage
    // start happen directly, without the cloud and the plants' return.
    if (!IsActiveAndEnabled()) {
        Log::Warning(std::string(kTag) + "inactive: the chapter change starts the stage at once");
        ReturnEnemiesToPool();
        StopOneCoroutine(CSpawnEnemy);
        if (auto* ui = UIController::Instance()) ui->GenerateBGChapter();
        auto* dm = DataManager::Instance();
        StartStage(dm ? dm->CurrentStage() : CurrentStage);
        return;
    }
    RestartCoroutine(unlockChapter, IUnlockChapter());
}

// Covers the board with the cloud, changes the background behind it and brings the plants back one
// by one. The stage starts last, so no enemy spawns during the change.
engine::Routine GameplayController::IUnlockChapter() {
    ReturnEnemiesToPool();
    StopOneCoroutine(CSpawnEnemy);
    auto* ui = UIController::Instance();
    if (ui && ui->SkeCloud) Constants::SetAnim(ui->SkeCloud.Get(), "in");
    // Gives the cloud a real second to close before plants and background change.
    co_await engine::WaitRealSeconds(1);

    for (auto* slot : GridPlants) {
        auto* p = Occupant(slot);
        if (!p) continue;
        // Golden pots are thrown away for good. Other plants are only hidden and keep their slots,
        // so the loop below finds them again.
        if (p->typePlant == PlantShowUpType::Gold) p->ThrowToTrash(true);
        else p->GetObject().SetActive(false);
    }
    ui = UIController::Instance();
    if (ui) ui->GenerateBGChapter();
    if (ui && ui->SkeCloud) Constants::SetAnim(ui->SkeCloud.Get(), "out");

    // Reads each slot's occupant when its turn comes, because the board may change during the
    // waits. Twelve plants take 12 x 0.15 = 1.8 s of real time.
    for (size_t i = 0; i < GridPlants.size(); ++i) {
        auto* slot = GridPlants[i];
        auto* p = Occupant(slot);
        if (!p) continue;
        p->GetObject().SetActive(true);
        p->SetupData(p->Level, slot, p->typePlant);
        co_await engine::WaitRealSeconds(0.15);
    }
    auto* dm = DataManager::Instance();
    StartStage(dm ? dm->CurrentStage() : CurrentStage);
}

void GameplayController::StartFightBoss() {
    auto* dm = DataManager::Instance();
    if (dm && dm->GD().DidMeetBoss) {
        ReturnEnemiesToPool();
        StopOneCoroutine(CSpawnEnemy);
        // Starts the stage without saving it; only a win stores the progress, in StageWon.
        StartStage(CurrentStage + 1);
        return;
    }
    // The next boss stage as the player counts it, from 1: stored stages 0 to 4 give 5, and 5 to 9
    // give 10.
    const int next = (CurrentStage / 5) * 5 + 5;
    if (auto* notice = NoticeUI::Instance())
        notice->ShowNotice(Localization::Format("STAGE_BOSS", {next}));
}
