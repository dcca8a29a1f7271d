// GameplayController: start-up, scene flow and the per-frame hints and drone timer.
#include "gameplay/GameplayController.h"

#include <algorithm>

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
#include "gameplay/EnemyController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/MatchView.h"
#include "gameplay/PlantController.h"
#include "gameplay/TutorialGate.h"

using engine::Log;

namespace {

// Brings the scene up, restores the saved board and runs the per-frame timers for hints and the
// drone. Start launches IStart, which fills the board through StartGameplay, waits for UILoaded,
// and then goes to FirstStart or, if the first tutorial is not done, to TutorialGate. FirstStart
// begins the stage and the two endless loops, plant generation and RunCheckIndex, which keeps the
// enemies' sibling order in line with their height. Update builds on the same board and shows the
// merge hint, the quick-buy hint and the drone.
constexpr const char* kTag = "[GameplayController] ";

}  // namespace

// ---------------------------------------------------------------- life cycle

void GameplayController::Awake() {
    SceneSingleton::Awake();
    BoardReader::Register(this);
    SubscribeStateEvents();
}

void GameplayController::Start() { startRoutine_ = StartCoroutine(IStart()); }

// Undoes Awake in reverse: running work stops first, then the event subscriptions and the
// BoardReader entry go, and the base class comes last.
void GameplayController::OnDestroy() {
    StopAllCoroutines();
    if (TShowHandTrashTut) TShowHandTrashTut.Kill();
    stateEvents_.Clear();
    BoardReader::Unregister(this);
    SceneSingleton::OnDestroy();
}

engine::Routine GameplayController::IStart() {
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
    if (auto* view = MatchView::Current()) view->ShowLoading(true);
    if (auto* factory = DataFactory::Instance())
        factory->SetLastOnlineDay(engine::WallClock::Current().Now().DayOfYear());
    else
        Log::Warning(std::string(kTag) + "no DataFactory: the daily reset waits for the next start");
    SetListPercentUnlockSkill();
    // The board is filled before the wait for UILoaded, so saved plants are in place when the
    // loading screen goes away.
    StartGameplay([] {
        if (auto* view = MatchView::Current()) view->StartHud();
    });

    while (!UILoaded) co_await engine::NextFrame();

    if (auto* view = MatchView::Current()) view->ShowLoading(false);
    engine::Engine::Get().DelayCall(1.0, [this] { TrackingLevelStart(); }, engine::TimeKind::Game, &GetObject());
    auto* dm = DataManager::Instance();
    // Generation is not started here for a player who has yet to finish the first tutorial; that
    // path is handed to TutorialGate whole.
    if (dm && dm->DoneHardTut()) {
        FirstStart();
    } else if (auto* gate = TutorialGate::Current()) {
        gate->OnFirstPlayStart();
    } else {
        Log::Warning(std::string(kTag) + "no TutorialController: the first play cannot start");
    }
}

void GameplayController::StartGameplay(std::function<void()> completeCallBack) {
    const int n = GameData::GridSize;
    if (int(GridPlants.size()) < n) Log::Warning(std::string(kTag) + "the board has fewer than twelve slots");
    // Slots get their IDs before any plant is restored. Both bounds are checked, so a short board
    // is filled as far as it goes.
    for (int id = 0; id < n && id < int(GridPlants.size()); ++id)
        if (GridPlants[size_t(id)]) GridPlants[size_t(id)]->SetupData(id);

    auto* dm = DataManager::Instance();
    if (dm && dm->DoneHardTut()) {
        const auto grid = dm->GD().GridPlant;  // a copy: placing plants may write the record back
        if (int(grid.size()) < n) Log::Warning(std::string(kTag) + "saved board is short; missing slots stay empty");
        // The index in the record is the slot and the value is the plant's level; a negative value
        // means an empty slot. The overload used here skips the lock check, the purchase count and
        // the tracking, as these plants are not new.
        for (int id = 0; id < n && id < int(grid.size()); ++id)
            if (grid[size_t(id)] >= 0) AddPlant(PlantShowUpType::Straight, grid[size_t(id)], id, false);
    }
    if (completeCallBack) completeCallBack();
}

void GameplayController::FirstStart() {
    engine::Engine::Get().DelayCall(
        FirstStartDelay,
        [this] {
            auto* dm = DataManager::Instance();
            // The stage starts even when this object is inactive; the loops below need an active
            // one. RestartCoroutine replaces a loop already running, so a second call does not
            // double generation.
            StartStage(dm ? dm->CurrentStage() : 0);
            if (!IsActiveAndEnabled()) {
                Log::Warning(std::string(kTag) + "inactive: no draw-order or generation loop");
                return;
            }
            RestartCoroutine(checkIndexRoutine, RunCheckIndex());
            RestartCoroutine(CSpawnPlantAuto, ISpawnPlantAuto());
        },
        engine::TimeKind::Real, &GetObject());
}

// ---------------------------------------------------------------- per frame

void GameplayController::Update() {
    auto* dm = DataManager::Instance();
    if (!dm) return;
    auto* view = MatchView::Current();
    const float dt = engine::Time::DeltaTime();

    if (dm->DoneHardTut()) {
        // The timer returns to 0 whether or not a hint was found, so the next attempt comes a full
        // HintHandSeconds later.
        TimeShowHand += dt;
        if (TimeShowHand >= HintHandSeconds) {
            ShowHand();
            if (view && view->IsQuickBuyTappable()) CheckQuickBuyTut();
            TimeShowHand = 0;
        }
    }

    TimeShowDrone += dt;
    auto* res = GamePlayResource::Instance();
    if (!res) return;  // no tables: no drone stage to compare with
    const int stage = dm->CurrentStage();
    const int fairyStage = res->featureUnlockConfig.FairyUnlockStage;
    // True while the player is on the very stage that unlocks the drone and has not had its
    // lesson.
    const bool fairyTutDue = stage == fairyStage && !dm->GD().DoneFairyTut;

    if (!ShowDrone) {
        // The first drone flies at once, without waiting for DroneEverySeconds. Its own timer
        // starts from 0, so the lesson follows DroneTutorialDelay later, when the drone has been
        // on its way for a while.
        if (fairyTutDue) {
            ShowDrone = true;
            if (view) view->FlyDrone(false);
            timeSinceDroneShown = 0;
        } else {
            // Ordinary drones need both the full interval and a stage not below the unlocking one.
            // These returns also skip the lesson code below, which has no drone to explain.
            if (TimeShowDrone < DroneEverySeconds) return;
            if (stage < fairyStage) return;
            ShowDrone = true;
            if (view) view->FlyDrone(true);
        }
    }

    // tutShown keeps the lesson from being asked for again in later frames.
    if (ShowDrone && !tutShown) {
        timeSinceDroneShown += dt;
        if (timeSinceDroneShown >= DroneTutorialDelay && fairyTutDue) {
            if (auto* gate = TutorialGate::Current()) gate->Teach(TutorialGate::Lesson::Fairy);
            tutShown = true;
        }
    }
}

void GameplayController::ShowHand() {
    auto* dm = DataManager::Instance();
    auto* view = MatchView::Current();
    if (!dm || !view || dm->GD().AutoMergeing) return;
    // Plants of the highest level are left out, as there is no level above to merge into. Without
    // a table top is -1 and the list stays empty.
    const int top = PlantLevelCount() - 1;
    std::vector<std::pair<GridPlantController*, int>> list;
    for (auto* slot : GridPlants) {
        auto* p = Occupant(slot);
        if (p && !p->IsPot && p->Level < top) list.push_back({slot, p->Level});
    }
    // Sorting from high to low puts equal levels side by side, so the first equal neighbours are
    // the highest pair: 2, 5, 2, 5, 3 becomes 5, 5, 3, 2, 2 and the hint shows the fives. The
    // stable sort keeps board order within a level, so the hand goes from the later slot to the
    // earlier one.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (size_t i = 1; i < list.size(); ++i) {
        if (list[i].second == list[i - 1].second) {
            view->ShowHintHand(list[i].first, list[i - 1].first);
            return;
        }
    }
}

// Suggests buying when no two plants share a level and a slot is free. Levels outside the table
// are skipped, since they would index past the counters.
void GameplayController::CheckQuickBuyTut() {
    const int n = PlantLevelCount();
    std::vector<int> counts(size_t(std::max(n, 0)), 0);
    for (auto* slot : GridPlants) {
        auto* p = Occupant(slot);
        if (!p || p->Level < 0 || p->Level >= n) continue;
        if (++counts[size_t(p->Level)] >= 2) return;  // a merge is possible: no hint
    }
    auto* view = MatchView::Current();
    if (view && GetFreeGridPlant() && engine::Prefs::GetInt("DoneHardTut", 0) == 1) view->ShowQuickBuyHint();
}

void GameplayController::RunCheckObject() {
    if (!IsActiveAndEnabled()) return;
    RestartCoroutine(checkIndexRoutine, RunCheckIndex());
}

engine::Routine GameplayController::RunCheckIndex() {
    // Declared outside the loop so that its storage is reused from frame to frame.
    std::vector<EnemyController*> order;
    for (;;) {
        if (CurrentEnemySpawned.size() > 1) {
            order.assign(CurrentEnemySpawned.begin(), CurrentEnemySpawned.end());
            // Null entries go before the sort, which reads each enemy's position.
            order.erase(std::remove(order.begin(), order.end(), nullptr), order.end());
            // A stable insertion sort: the same order as std::stable_sort without its buffer each
            // frame, and few enemies walk at once.
            for (size_t i = 1; i < order.size(); ++i) {
                EnemyController* e = order[i];
                const float y = e->GetObject().Position().y;
                size_t j = i;
                // The strict comparison leaves enemies of equal height in their list order, so
                // they do not swap places from frame to frame.
                for (; j > 0 && y < order[j - 1]->GetObject().Position().y; --j) order[j] = order[j - 1];
                order[j] = e;
            }
            // Already first and in this order under one parent: the moves would change nothing.
            const engine::Object* parent = order.empty() ? nullptr : order.front()->GetObject().Parent();
            bool placed = true;
            for (size_t i = 0; placed && i < order.size(); ++i) {
                // Sibling 0 belongs to the last entry, the enemy with the greatest y, so the list
                // is compared from its end.
                const engine::Object& o = order[order.size() - 1 - i]->GetObject();
                placed = o.Parent() == parent && o.SiblingIndex() == int(i);
            }
            // Each call puts its enemy in front of those moved before, which reverses the list:
            // heights 10, 20 and 30 end up as siblings 30, 20, 10.
            if (!placed)
                for (auto* e : order) e->GetObject().SetAsFirstSibling();
        }
        co_await engine::NextFrame();
    }
}

void GameplayController::CancelShowHandTrashTut() {
    // With no pending hint the view is left alone, so a hint shown for another reason is not
    // cancelled from here.
    if (!TShowHandTrashTut) return;
    TShowHandTrashTut.Kill();
    if (auto* view = MatchView::Current()) view->CancelHint();
}
