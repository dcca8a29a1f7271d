// GameplayController: board queries, buying, generation and the automatic merge.
#include "gameplay/GameplayController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>

#include "analytics/RovaTracking.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/SmartPool.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/MatchView.h"
#include "gameplay/PlantController.h"
#include "gameplay/TutorialGate.h"

using engine::Log;

namespace {

// Answers questions about the slots in GridPlants and changes what stands on them, by placing
// plants, generating them on a timer and merging equal ones. Placement runs through two AddPlant
// overloads: the one returning bool picks or checks a slot, then hands over to the one returning a
// pointer, which spawns from the pool and binds plant and slot. ISpawnPlantAuto is the endless
// loop that takes its wait from SpawnPeriod and calls GeneratePlant after each wait. The automatic
// merge is a second coroutine, guarded by MergingAuto, that merges one pair per step until no pair
// is found. Levels, counters and the number of unlocked slots come from DataManager, which the
// code looks up anew and tests for null.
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
    // The switch has no default, so a compiler can warn when a new enumerator has no name; this
    // return covers a value outside the enum.
    return "None";
}

// 2^level as tracking takes it: a 32-bit amount, saturated.
int PlantAmount(int level) {
    // 1 << 30 is the largest power of two that fits a 32-bit int, so level 31 is the first to be
    // cut. Level 3 gives 8, and a negative level counts as 0 and gives 1.
    if (level >= 31) return INT_MAX;
    return 1 << std::max(0, level);
}

// Built as JSON rather than by joining strings, so quotes and line breaks in the exception text
// are escaped in the log entry.
void LogException(const char* where, const char* what) {
    nlohmann::json j;
    j["where"] = where;
    j["message"] = what;
    Log::Exception(j.dump());
}

}  // namespace

// ---------------------------------------------------------------- board queries

PlantController* GameplayController::Occupant(const GridPlantController* slot) {
    return slot ? slot->CurrentPlant() : nullptr;
}

// The slot must not be null. IDs count from 0, so with 5 slots unlocked IDs 0 to 4 are open and 5
// is the first locked one. Without DataManager every slot counts as locked, so GetFreeGridPlant
// then finds nothing.
bool GameplayController::IsSlotLocked(const GridPlantController* slot) const {
    auto* dm = DataManager::Instance();
    return !dm || slot->ID >= dm->GD().SlotUnlockedCount;
}

// Valid levels run from 0 to this count minus 1. A result of 0 means there is no table, and
// callers must handle it before they clamp a level or index by it.
int GameplayController::PlantLevelCount() const {
    auto* res = GamePlayResource::Instance();
    return res ? int(res->PlantDatas.size()) : 0;
}

// The first match in board order wins, so free slots fill from the front of GridPlants. Null
// entries are skipped before IsSlotLocked, which reads the slot's ID.
GridPlantController* GameplayController::GetFreeGridPlant() const {
    for (auto* slot : GridPlants)
        if (slot && !Occupant(slot) && !IsSlotLocked(slot)) return slot;
    return nullptr;
}

bool GameplayController::CanMergePlant() const {
    // Asked all through play: a pair is looked for without building a list of levels.
    for (size_t i = 0; i < GridPlants.size(); ++i) {
        // Each pair is compared once, because j starts after i: a full board of twelve slots costs
        // at most 66 comparisons. Negative levels are skipped, so two of them do not count as a
        // pair.
        auto* p = Occupant(GridPlants[i]);
        if (!p || p->Level < 0) continue;
        for (size_t j = i + 1; j < GridPlants.size(); ++j)
            if (auto* q = Occupant(GridPlants[j]); q && q->Level == p->Level) return true;
    }
    return false;
}

bool GameplayController::HasWorserPlant() const {
    auto* dm = DataManager::Instance();
    if (!dm) return false;
    // The comparison below is strict: with a line of 4, a plant of level 3 counts as worse and one
    // of level 4 does not.
    const int line = dm->HighestCanBuyLevelPlant();
    for (auto* slot : GridPlants)
        if (auto* p = Occupant(slot); p && p->Level >= 0 && p->Level < line) return true;  // a golden pot is no plant
    return false;
}

// ---------------------------------------------------------------- adding plants

PlantController* GameplayController::AddPlant(PlantShowUpType showtype, int level, int gridIndex, bool /*check*/) {
    // This overload checks that the slot exists and is empty, but not that it is unlocked.
    // StartGameplay relies on it to put saved plants back by index; callers that must respect
    // locks use the overload returning bool.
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
    // A level outside the table is moved to the nearest valid one instead of being refused: with
    // 10 levels, 15 becomes 9 and -2 becomes 0. The n <= 0 test above must come first, since clamp
    // needs a lower bound that is not above the upper one.
    if (level < 0 || level >= n) {
        const int fixed = std::clamp(level, 0, n - 1);
        Log::Warning(std::string(kTag) + "plant level " + std::to_string(level) + " outside the table; level " +
                     std::to_string(fixed) + " used");
        level = fixed;
    }
    // No null test is needed here: PlantLevelCount returns 0 without the resource, and that case
    // has already returned.
    auto* res = GamePlayResource::Instance();
    if (!res->PfPlant) {
        Log::Warning(std::string(kTag) + "no plant template; plant not placed");
        return nullptr;
    }
    engine::Object* obj = Tallwick::Tools::SmartPool::Instance()->Spawn(res->PfPlant, engine::Vec3{});
    auto* plant = obj ? obj->GetComponent<PlantController>() : nullptr;
    if (!plant) {
        Log::Warning(std::string(kTag) + "the plant template has no PlantController; plant not placed");
        // The object has already left the pool, so it is handed back before the early return;
        // otherwise each failed call would leave one behind.
        if (obj) Tallwick::Tools::SmartPool::Instance()->Despawn(obj);
        return nullptr;
    }
    // SetupData is expected to seat the plant in the slot, so success is read from the slot
    // itself. Callers get a pointer only when the slot really holds this plant.
    plant->SetupData(level, slot, showtype);
    if (slot->CurrentPlant() != plant) {  // the slot refused it; the plant went back to the pool
        Log::Warning(std::string(kTag) + "slot " + std::to_string(gridIndex) + " refused the plant");
        return nullptr;
    }
    return plant;
}

// Returns true only when a plant was placed. A gridIndex of 0 or more asks for that slot and fails
// if it is taken or locked; a negative one takes the first free slot. With increase set, the
// placement also counts as a purchase of that level.
bool GameplayController::AddPlant(PlantShowUpType showtype, int level, bool increase, PlantShowUpType sourceType,
                                  int gridIndex) {
    auto* dm = DataManager::Instance();
    if (!dm) {
        Log::Warning(std::string(kTag) + "AddPlant without DataManager; nothing placed");
        return false;
    }
    // Nothing is generated during the first play.
    if (showtype == PlantShowUpType::Auto && dm->CurrentStage() == 0 && !dm->DoneHardTut()) return false;

    GridPlantController* slot = nullptr;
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
        // Reached when no slot was asked for and none is free; an explicit index that fails has
        // returned earlier and does not report a full board.
        if (auto* gate = TutorialGate::Current()) gate->OnBoardFull(*this);
        return false;
    }

    // The placing overload takes an index, so the slot is turned back into one. It comes from
    // GridPlants in both branches, so find succeeds.
    const int index = int(std::find(GridPlants.begin(), GridPlants.end(), slot) - GridPlants.begin());
    PlantController* plant = AddPlant(showtype, level, index, false);
    if (!plant) return false;
    // Repeats the clamp of the placing overload, which does not report the level it used. The
    // purchase must be counted under the level that really stands on the board.
    const int placedLevel = std::clamp(level, 0, std::max(0, PlantLevelCount() - 1));

    if (increase) {
        engine::Engine::Get().DelayCall(
            BuyCountDelay,
            [placedLevel] {
                auto* d = DataManager::Instance();
                if (!d) return;
                auto& counts = d->GD().PlantBuyCount;
                // The list grows on demand: with 3 entries, buying level 5 resizes it to 6, fills
                // the new ones with 0 and then raises index 5 to 1. The counter stops at INT_MAX,
                // as a signed overflow would be undefined.
                if (placedLevel >= int(counts.size())) counts.resize(size_t(placedLevel) + 1, 0);
                if (counts[size_t(placedLevel)] < INT_MAX) ++counts[size_t(placedLevel)];
                if (auto* view = MatchView::Current()) view->RefreshQuickBuy();
            },
            engine::TimeKind::Real, &GetObject());
    }

    dm->UpdateGridPlant();
    // Stages count from 0 in the data and from 1 in tracking, hence the + 1. A sourceType of None
    // means the plant is reported under its showtype.
    if (auto* track = RovaTracking::Instance())
        track->EarnBasePlant(dm->CurrentStage() + 1,
                             ShowUpName(sourceType == PlantShowUpType::None ? showtype : sourceType),
                             PlantAmount(level));
    return true;
}

// ---------------------------------------------------------------- generation

float GameplayController::SpawnPeriod() {
    auto* dm = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    float skill = 0;
    if (dm)
        if (auto* s = dm->GetSkillInfor(SpawnPeriodSkillId)) skill = s->value;
    const bool later = dm && dm->CurrentStage() >= 1;
    // The skill value is added to the base, so a negative one shortens the period. The table's
    // period applies from stage 1 on; stage 0 or a missing table uses the built-in one. FastGen
    // divides the sum, skill included: 8 s becomes 0.8 s before the minimum is checked.
    float period = skill + (later && res ? float(res->BoosterConfig.AutoSpawnPlant) : FirstStageSpawnPeriod);
    if (FastGen) period /= 10;
    if (!std::isfinite(period) || period < MinSpawnPeriod) {
        // A period that is too short is raised to the minimum, while NaN or infinity falls back to
        // the first-stage period, as it says nothing about the length wanted.
        const float fixed = std::isfinite(period) ? MinSpawnPeriod : FirstStageSpawnPeriod;
        // One line per unusable value, not one per cycle.
        const bool same = periodWarned_ && (std::isnan(period) ? std::isnan(warnedPeriod_) : period == warnedPeriod_);
        if (!same)
            Log::Warning(std::string(kTag) + "generation period " + std::to_string(period) + " s is unusable; " +
                         std::to_string(fixed) + " s used");
        periodWarned_ = true;
        warnedPeriod_ = period;
        period = fixed;
    }
    return period;
}

// Runs once per cycle, with the length of the cycle just waited. Below GoldenPotMinHighestLevel it
// places a normal plant and leaves the golden pot's counters alone.
void GameplayController::GeneratePlant(float period) {
    auto* dm = DataManager::Instance();
    if (!dm) return;
    const int level = dm->AutoLevelPlant();
    if (dm->HighestPlantLevel() < GoldenPotMinHighestLevel) {
        AddPlant(PlantShowUpType::Auto, level, false, PlantShowUpType::None, -1);
        return;
    }
    GameData& gd = dm->GD();
    // Counts cycles rather than plants placed, because it rises before AddPlant and so also when
    // the board is full.
    if (gd.AutoPlantBornCount < INT_MAX) ++gd.AutoPlantBornCount;
    // A golden pot takes the place of this cycle's plant when the flag is set and the timer stands
    // at 0. The flag is cleared only if the pot found a slot.
    if (gd.AutoPlantBornCount >= GoldenPotAfterPlants && gd.GoldenPlantTime == 0 && gd.GoldenPlantBorn) {
        if (AddPlant(PlantShowUpType::Gold, level, false, PlantShowUpType::None, -1)) gd.GoldenPlantBorn = false;
    } else {
        AddPlant(PlantShowUpType::Auto, level, false, PlantShowUpType::None, -1);
    }
    // The time is added after the choice above, so the flag set here takes effect in the next
    // cycle. If the limit were 60 s and the period 5 s, a pot in cycle 1 would be followed by the
    // timer wrapping in cycle 12 and the next pot in cycle 13.
    if (gd.AutoPlantBornCount >= GoldenPotAfterPlants) gd.GoldenPlantTime += period;
    if (gd.GoldenPlantTime >= GoldenPotEverySeconds) {
        gd.GoldenPlantBorn = true;
        gd.GoldenPlantTime = 0;
    }
}

engine::Routine GameplayController::ISpawnPlantAuto() {
    for (;;) {
        float period = FirstStageSpawnPeriod;
        try {
            // Read once per cycle, so a change of FastGen or of the stage does not alter a wait
            // under way; StartFastGen restarts this routine for that reason. The catch blocks keep
            // the loop alive, since an escaping exception would end generation.
            period = SpawnPeriod();
        } catch (const std::exception& e) {
            LogException("generation period", e.what());
        } catch (...) {
            LogException("generation period", "unknown");
        }
        // period is at least MinSpawnPeriod, so every cycle waits at least one frame.
        double elapsed = 0;
        while (elapsed < period) {
            elapsed += engine::Time::DeltaTime();
            co_await engine::NextFrame();
            // The last frame usually overshoots the period, so the progress is capped at 1.
            if (auto* view = MatchView::Current()) view->ShowGenerationProgress(float(std::min(1.0, elapsed / period)));
        }
        try {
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
    // A second call during a run does nothing. MergingAuto must return to false on every way out,
    // or later calls would stop here.
    if (MergingAuto) return;
    auto* view = MatchView::Current();
    isBoostMergeActive = true;
    if (view) view->ShowAutoMergeEffect(true);
    MergingAuto = true;
    if (view) view->RefreshAutoMergeButton();
    if (!IsActiveAndEnabled()) {
        Log::Warning(std::string(kTag) + "inactive: no automatic merge");
        MergingAuto = false;
        return;
    }
    RestartCoroutine(CMergeAuto, IMergeAutoNew());
}

void GameplayController::StopMergeAuto() {
    isBoostMergeActive = false;
    auto* view = MatchView::Current();
    if (view) view->ShowAutoMergeEffect(false);
    // Stopping the coroutine keeps it from reaching its own last line, so the flag is cleared here
    // by hand.
    MergingAuto = false;
    StopOneCoroutine(CMergeAuto);
    if (view) view->RefreshAutoMergeButton();
}

// Makes at most one merge, then returns, since the merge has changed the slots being walked; the
// next call starts again from the first slot. Plants the player is holding are left alone.
bool GameplayController::MergeAutoNew() {
    for (auto* slot : GridPlants)
        if (auto* p = Occupant(slot); p && !p->IsHeld() && p->MergeAuto(false)) return true;
    return false;
}

engine::Routine GameplayController::IMergeAutoNew() {
    while (MergeAutoNew()) co_await engine::WaitGameSeconds(MergeAutoPause);
    // Reached after the first pass without a merge. Clearing the flag lets MergeAuto start a new
    // run.
    MergingAuto = false;
}
