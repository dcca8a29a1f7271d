// GameplayController: won and lost stages, restarts and the chapter change.
#include "gameplay/GameplayController.h"

#include <climits>

#include "analytics/FirebaseEvent.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/SmartPool.h"
#include "gameplay/EnemyController.h"
#include "gameplay/MatchView.h"
#include "gameplay/PlantController.h"
#include "localization/Localization.h"
#include "gameplay/TutorialGate.h"

using engine::Log;

namespace {

constexpr const char* kTag = "[GameplayController] ";

}  // namespace

// ---------------------------------------------------------------- stage end

void GameplayController::StageWon() {
    // StartWave comes here once CurrentWave has passed the last wave. This method ends by starting
    // another stage, so its caller must return straight after it.
    ++stageWonCount_;
    auto* r = GamePlayResource::Instance();
    auto* dm = DataManager::Instance();
    auto* view = MatchView::Current();
    const double reward = r ? r->GetStageReward(CurrentStage) : 0;
    Log::Info("Stage won: " + std::to_string(CurrentStage + 1) + ", reward " + std::to_string(reward));
    if (!(view && view->OfferStageWon(reward, CurrentStage)))
        Log::Warning(std::string(kTag) + "no stage-won popup; the reward is not offered");
    if (!dm) {
        Log::Error(std::string(kTag) + "no DataManager: the won stage is not saved");
        StartStage(CurrentStage + 1);
        return;
    }
    // A boss stage stores the played stage + 1, also when it was a re-fight from the boss button.
    dm->SetCurrentStage(IsBossStage(CurrentStage) ? CurrentStage + 1 : dm->CurrentStage() + 1);
    if (view) view->RefreshButtons();
    FirebaseEvent::LogEvent("PlayPerStage", {{"stage", "st" + std::to_string(dm->CurrentStage())},
                                             {"number", std::to_string(dm->GD().TrackingLoseCount)}});
    StartStage(dm->CurrentStage());
}

// StartWave clears the enemy list without despawning anything, so code that leaves a wave early
// calls this first; otherwise active enemies would stay on the board with no entry in the list.
void GameplayController::ReturnEnemiesToPool() {
    // Copied first: a despawn may reach code that edits the list.
    std::vector<EnemyController*> enemies;
    enemies.swap(CurrentEnemySpawned);
    auto* pool = Tallwick::Tools::SmartPool::Instance();
    for (auto* e : enemies)
        if (e && e->GetObject().ActiveSelf()) pool->Despawn(&e->GetObject());
}

// Ends the running wave as lost, once per wave: didShowGameOver blocks repeat calls until
// StartStage or StartWave clears it. The last wave of a stage offers the stage-lost popup, an
// earlier one restarts by itself after a short break.
void GameplayController::GameOver() {
    if (didShowGameOver) return;
    didShowGameOver = true;
    auto* dm = DataManager::Instance();
    auto* r = GamePlayResource::Instance();
    auto* view = MatchView::Current();
    if (dm && r && !dm->GD().DoneAngryTut && CurrentStage >= r->UnlockButtonConfig.AngryUnlockStage) {
        dm->GD().AngryTutWave = CurrentWave;
        dm->GD().AngryTutStage = CurrentStage;
    }
    ReturnEnemiesToPool();
    const int wave = CurrentWave, stage = CurrentStage;
    // Setting the unchanged count runs the wave-complete test again, which may start the next wave
    // or stage. Both indexes are compared below because winning a stage of one wave goes from wave
    // 0 back to wave 0, and only the stage differs.
    SetCurrentEnemyKilled(currentEnemyKilled_);
    // The kills already completed the wave: it was won, not lost.
    if (wave != CurrentWave || stage != CurrentStage) return;

    Log::Info("Wave lost: " + std::to_string(CurrentWave + 1) + "/" + std::to_string(WaveNumber()) + " of stage " +
              std::to_string(CurrentStage + 1));
    if (CurrentWave == WaveNumber() - 1) {
        if (!(view && view->OfferStageLost())) Log::Warning(std::string(kTag) + "no stage-lost popup; the stage waits");
    } else {
        if (view) view->ShowWaveLost(true);
        auto& eng = engine::Engine::Get();
        // At most one follow-up stays pending; a second one would restart the stage twice.
        eng.KillCall(lostWave_);
        lostWave_ = eng.DelayCall(WaveBreakSeconds, [this] { LostWaveFollowUp(); }, engine::TimeKind::Real, &GetObject());
    }

    if (dm) {
        GameData& gd = dm->GD();
        if (!(view && view->IsBoosterHintShowing())) {
            // The limit keeps the signed counter from overflowing. From 0 the first loss gives 1,
            // which starts the hint and resets it to 0; while a boost is active the counter is
            // kept, so the next loss without one starts the hint.
            if (gd.CountLoseShowBtn < INT_MAX) ++gd.CountLoseShowBtn;
            if (gd.CountLoseShowBtn >= 1 && !isBoostAngryActive && !isBoostFastGenActive && !isBoostMergeActive) {
                gd.CountLoseShowBtn = 0;
                if (view) view->StartBoosterHint();
            }
        }
    }
    FirebaseEvent::LogEvent("Lose", {{"stage", "sg" + std::to_string(CurrentStage + 1) + "_" +
                                                   std::to_string(CurrentWave + 1)}});
    if (dm && dm->GD().TrackingLoseCount < INT_MAX) ++dm->GD().TrackingLoseCount;
}

void GameplayController::LostWaveFollowUp() {
    CheckAndShowWaveAds();
    if (auto* view = MatchView::Current()) view->ShowWaveLost(false);
    RestartStage();
    auto* dm = DataManager::Instance();
    auto* r = GamePlayResource::Instance();
    auto* gate = TutorialGate::Current();
    if (!dm || !r || !gate) return;
    const GameData& gd = dm->GD();
    // Checked after the restart, against the saved stage. With FastGiftUnlockStage at 5 the lesson
    // needs saved stage 6 or later, and the angry lesson must have been done on an earlier stage.
    if (!gd.DoneFastGenTut && gd.DoneAngryTut && gd.DoneAngryTutStage < dm->CurrentStage() &&
        dm->CurrentStage() >= r->UnlockButtonConfig.FastGiftUnlockStage + 1 &&
        !gate->IsLayerActive())
        gate->Teach(TutorialGate::Lesson::FastGen);
}

// Goes back to the saved stage, not the played one: if StartFightBoss moved from saved stage 3 to
// stage 4, a restart returns to 3.
void GameplayController::RestartStage() {
    ReturnEnemiesToPool();
    StopOneCoroutine(CSpawnEnemy);
    auto* dm = DataManager::Instance();
    StartStage(dm ? dm->CurrentStage() : CurrentStage);
    TrackingLevelStart();
}

void GameplayController::UnlockChapter() {
    // An inactive component takes the short way: no cover, no waits, and the plants stay as they
    // are.
    if (!IsActiveAndEnabled()) {
        Log::Warning(std::string(kTag) + "inactive: the chapter change starts the stage at once");
        ReturnEnemiesToPool();
        StopOneCoroutine(CSpawnEnemy);
        if (auto* view = MatchView::Current()) view->ShowChapterBackground();
        auto* dm = DataManager::Instance();
        StartStage(dm ? dm->CurrentStage() : CurrentStage);
        return;
    }
    RestartCoroutine(unlockChapterRoutine, IUnlockChapter());
}

engine::Routine GameplayController::IUnlockChapter() {
    ReturnEnemiesToPool();
    StopOneCoroutine(CSpawnEnemy);
    if (auto* view = MatchView::Current()) view->CoverChapter(true);
    co_await engine::WaitRealSeconds(1);

    for (auto* slot : GridPlants) {
        auto* p = Occupant(slot);
        if (!p) continue;
        if (p->typePlant == PlantShowUpType::Gold) p->ThrowToTrash(true);
        else p->GetObject().SetActive(false);
    }
    if (auto* view = MatchView::Current()) {
        view->ShowChapterBackground();
        view->CoverChapter(false);
    }

    // The index and the fresh size check hold up if the grid changes during a wait, where a kept
    // iterator could dangle. Ten plants take 1.5 s before the stage starts.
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
    // DidMeetBoss is set when ISpawnEnemy first brings out a boss. From then on this call starts
    // the following stage at once, without saving it.
    if (dm && dm->GD().DidMeetBoss) {
        ReturnEnemiesToPool();
        StopOneCoroutine(CSpawnEnemy);
        StartStage(CurrentStage + 1);
        return;
    }
    // Integer division gives the next multiple of five as a 1-based number: indexes 0 to 4 give 5,
    // indexes 5 to 9 give 10.
    const int next = (CurrentStage / 5) * 5 + 5;
    if (auto* view = MatchView::Current()) view->PostNotice(Localization::Format("STAGE_BOSS", {next}));
}
