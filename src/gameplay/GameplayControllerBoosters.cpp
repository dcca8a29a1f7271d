// GameplayController: the boosters in play, the drone pickup and the skill draw list.
#include "gameplay/GameplayController.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Log.h"
#include "gameplay/EnemyController.h"
#include "gameplay/MatchView.h"
#include "gameplay/PlantController.h"

using engine::Log;

namespace {

// Switches the timed boosters on and off, hands out drone plants and rebuilds the skill draw list.
// Fast generation has two parts: the FastGen flag, which shortens the generation period, and the
// seconds left, which are kept in DataManager and counted down by IFastGen. StartFastGen sets
// both, and DoneFastGen clears the flag when the count reaches 0. The angry and slow boosters have
// no timer here and simply pass the change to the plants or enemies present. View calls are
// skipped when there is no MatchView, so the game state changes without it.
constexpr const char* kTag = "[GameplayController] ";

}  // namespace

// ---------------------------------------------------------------- boosters in play

int GameplayController::TimeFastGen() const {
    auto* dm = DataManager::Instance();
    return dm ? dm->TimeFastGen() : 0;
}

void GameplayController::SetTimeFastGen(int value) {
    if (auto* dm = DataManager::Instance()) dm->SetTimeFastGen(value);
}

// Shows minutes and seconds with two digits each: 125 gives 02:05, and a negative value gives
// 00:00. Hours are not shown, so 3725 also reads 02:05.
std::string GameplayController::FastGenTimeText(int seconds) {
    seconds = std::max(seconds, 0);
    const int minutes = (seconds / 60) % 60, secs = seconds % 60;
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(minutes) + ":" + two(secs);
}

void GameplayController::StartAngry() {
    auto* dm = DataManager::Instance();
    // The Angrying flag makes a second start a no-op, so plants do not get Angry twice from
    // repeated calls.
    if (!dm || dm->GD().Angrying) return;
    isBoostAngryActive = true;
    auto* view = MatchView::Current();
    if (view) view->ShowAngryEffect(true);
    dm->GD().Angrying = true;
    if (view) view->RefreshAngryButton();
    for (auto* slot : GridPlants)
        if (auto* p = Occupant(slot)) p->Angry();
}

void GameplayController::StopAngry() {
    isBoostAngryActive = false;
    auto* view = MatchView::Current();
    if (view) view->ShowAngryEffect(false);
    if (view) view->RefreshAngryButton();
    for (auto* slot : GridPlants)
        if (auto* p = Occupant(slot)) p->Normal();
}

// isStart marks the resume of a booster whose remaining seconds are already stored: it counts no
// mission step and leaves the time as it is. Otherwise this is a new use, which either extends a
// running countdown or sets a new time.
void GameplayController::StartFastGen(bool isStart) {
    // Every use counts for the day's missions; the resume at start is not one.
    if (auto* dm = DataManager::Instance(); dm && !isStart) dm->StepDailyMission(DailyMissionRequest::UseFastGenBoost);
    auto* view = MatchView::Current();
    const bool offer = view && view->PrepareFastGenOffer();
    isBoostFastGenActive = true;
    // A resume keeps the saved time; only a purchase extends a running countdown.
    if (!isStart && TimeFastGen() > 0 && fastGenStarted_) {
        if (offer) view->ExtendFastGenOffer();
        else Log::Warning(std::string(kTag) + "no fast-generation popup: the booster is not extended");
        UpdateTimeFastGenPanel();
        return;
    }
    FastGen = true;
    // The generation loop reads its period at the start of a cycle. Restarting it applies the
    // shorter period at once, at the price of the progress made in the current cycle.
    if (IsActiveAndEnabled()) RestartCoroutine(CSpawnPlantAuto, ISpawnPlantAuto());
    if (view) view->ShowFastGenStarted();
    // The seconds must be stored before the countdown starts below, because IFastGen ends at once
    // when it finds 0. Without a popup the table's time is used, or 0 if there is no table either.
    if (!isStart) {
        if (offer) {
            SetTimeFastGen(view->FastGenOfferSeconds());
        } else {
            auto* res = GamePlayResource::Instance();
            const int fallback = res ? res->BoosterConfig.FastGenTime : 0;
            Log::Warning(std::string(kTag) + "no fast-generation popup: the table's " + std::to_string(fallback) +
                         " s used");
            SetTimeFastGen(fallback);
        }
    }
    if (IsActiveAndEnabled()) {
        fastGenStarted_ = true;
        RestartCoroutine(CFastGen, IFastGen());
    } else {
        Log::Warning(std::string(kTag) + "inactive: no fast-generation countdown");
    }
    if (view) view->RefreshFastGenButton();
}

// Starts the countdown on the stored seconds, without touching them or the FastGen flag. A
// countdown already running is replaced, so two do not take seconds off together.
void GameplayController::RunFastGen() {
    if (!IsActiveAndEnabled()) {
        Log::Warning(std::string(kTag) + "inactive: no fast-generation countdown");
        return;
    }
    fastGenStarted_ = true;
    RestartCoroutine(CFastGen, IFastGen());
}

// Pauses rather than ends the booster: the remaining seconds and the FastGen flag stay, and
// RunFastGen can go on from there.
void GameplayController::StopRunFastGen() {
    StopOneCoroutine(CFastGen);
}

void GameplayController::UpdateTimeFastGenPanel() {
    if (auto* view = MatchView::Current()) view->RefreshFastGenOffer();
}

engine::Routine GameplayController::IFastGen() {
    static constexpr engine::GameSecondsWait oneSecond{1.0};
    if (TimeFastGen() > 0) {
        isBoostFastGenActive = true;
        if (auto* view = MatchView::Current()) view->RefreshFastGenButton();
    }
    // The stored time is read again on each pass, so seconds added during a wait are counted. From
    // 2 the text shows 00:02, then 00:01, and then DoneFastGen runs; 00:00 is not shown by this
    // loop.
    while (TimeFastGen() > 0) {
        isBoostFastGenActive = true;
        if (auto* view = MatchView::Current()) view->ShowFastGenTimeLeft(FastGenTimeText(TimeFastGen()));
        UpdateTimeFastGenPanel();
        co_await oneSecond();
        SetTimeFastGen(TimeFastGen() - 1);
        if (TimeFastGen() == 0) DoneFastGen();
    }
}

void GameplayController::DoneFastGen() {
    isBoostFastGenActive = false;
    FastGen = false;  // the period is normal again from the next cycle
    if (auto* view = MatchView::Current()) view->ShowFastGenEnded();
}

void GameplayController::SlowDownEnemies() {
    // Walks a copy, so the loop stays valid if a call adds enemies to the list or removes them.
    for (auto* e : std::vector<EnemyController*>(CurrentEnemySpawned))
        if (e) e->SlowBoost();
}

void GameplayController::UnslowDownEnemies() {
    for (auto* e : std::vector<EnemyController*>(CurrentEnemySpawned))
        if (e) e->UnslowBoost();
}

// A waiting prize plant is tried first and stays in dropPrizePlant if the board has no room; -1
// means none is waiting.
void GameplayController::CheckGetDrone() {
    auto* dm = DataManager::Instance();
    if (!dm) return;
    const int n = dm->DronePlantBought();
    if (dropPrizePlant != -1 &&
        AddPlant(PlantShowUpType::Auto, dropPrizePlant, false, PlantShowUpType::None, -1))
        dropPrizePlant = -1;
    // n is read before the loop because the stored count falls inside it. Each plant is taken off
    // the count after it is placed, so with 3 bought and 2 free slots two are placed and 1 waits
    // for a later call.
    for (int i = 0; i < n; ++i) {
        if (!AddPlant(PlantShowUpType::Drone, dm->DroneLevelPlant(), false, PlantShowUpType::None, -1)) break;
        dm->SetDronePlantBought(dm->DronePlantBought() - 1);
    }
}

// ---------------------------------------------------------------- skills

void GameplayController::SetListPercentUnlockSkill() {
    // Summed in 64 bits, since several large int weights could overflow an int. Negative weights
    // count as 0.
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
    // The list holds the numbers 0 to sum - 1: weights of 20, 30 and 50 give 100 entries, 0 to 99.
    // Without DataManager it becomes empty.
    ListPercentUnlock.resize(size_t(sum));
    for (size_t i = 0; i < ListPercentUnlock.size(); ++i) ListPercentUnlock[i] = int(i);
}
