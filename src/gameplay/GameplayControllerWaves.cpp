// GameplayController: stages, waves, enemy spawning and the tester hooks.
#include "gameplay/GameplayController.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsController.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "audio/SoundController.h"
#include "data/ConfigReader.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/SmartPool.h"
#include "gameplay/EnemyController.h"
#include "gameplay/MatchView.h"
#include "sdk/LevelTrackingStatus.h"
#include "gameplay/TutorialGate.h"

using engine::Log;

namespace {

constexpr const char* kTag = "[GameplayController] ";

}  // namespace

// ---------------------------------------------------------------- stages and waves

int GameplayController::WaveCount(int wave) const {
    // An index outside the stage counts as zero enemies, which makes ISpawnEnemy finish at once.
    if (wave < 0 || wave >= WaveNumber()) return 0;
    return CurrentWaveData[size_t(wave)];
}

// Sets up a stage by its zero-based index and hands over to StartWave. The saved stage is not
// changed. Clearing bossSpawned here lets the boss warning come once per stage start.
void GameplayController::StartStage(int stage) {
    bossSpawned = false;
    didShowGameOver = false;
    CurrentStage = stage;
    TotalDamage = 0;
    if (auto* view = MatchView::Current()) view->ShowStageTimeline();

    CurrentWaveData.clear();
    auto* res = GamePlayResource::Instance();
    // The table lists ordinary enemies; the added one is the mini-boss, or the boss in the last
    // wave of a boss stage. So {3, 5} becomes {4, 6}, and a negative entry becomes 1. No entry is
    // 0, as a wave of 0 would count as won with no kills.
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

// Starts the wave CurrentWave already points to: StartStage sets it to 0 and SetCurrentEnemyKilled
// raises it. An index past the last wave means the stage is won. Otherwise the spawner starts
// after a break, while saving and tracking happen right away.
void GameplayController::StartWave() {
    auto& eng = engine::Engine::Get();
    Log::Info("Start Wave: " + std::to_string(CurrentWave + 1));
    auto* view = MatchView::Current();
    auto* dm = DataManager::Instance();
    if (view) view->OpenNativeAd();

    didShowGameOver = false;
    CurrentEnemySpawn = 0;
    // Written directly, because SetCurrentEnemyKilled would run the wave-complete test.
    currentEnemyKilled_ = 0;
    CurrentEnemySpawned.clear();
    StopOneCoroutine(CSpawnEnemy);
    // A break still pending from an earlier wave must not start this wave's spawner twice.
    eng.KillCall(waveBreak_);
    eng.KillCall(unlockSlotCheck_);

    if (dm)
        if (auto* gate = TutorialGate::Current()) gate->OnWaveStarted(CurrentStage, CurrentWave);

    const int waves = WaveNumber();
    if (CurrentWave >= waves) {
        StageWon();
        // StageWon has already started the next stage from inside this call; going on would use
        // the old wave count and queue a second break.
        return;
    }

    auto waveText = [this, waves](int shown) {
        if (auto* v = MatchView::Current()) v->ShowWave(shown, waves);
    };
    // Here CurrentWave is both the index of the new wave and the number of waves won: index 2 in a
    // stage of 5 waves logs "Wave won: 2/5".
    if (CurrentWave > 0) {
        Log::Info("Wave won: " + std::to_string(CurrentWave) + "/" + std::to_string(waves) + " of stage " +
                  std::to_string(CurrentStage + 1));
        if (auto* track = RovaTracking::Instance(); track && track->funnelTrackingController)
            track->funnelTrackingController->CheckWinWaveFunnel2((dm ? dm->CurrentStage() : 0) + 1, CurrentWave);
        if (view) view->ShowWaveWon(true);
        if (auto* sound = SoundController::Instance()) sound->PlaySound("win_wave");
        FirebaseEvent::SetUserProperty("stage_user", std::to_string(CurrentStage + 1));
        if (view && view->IsBoosterHintShowing()) view->StopBoosterHint();
        waveBreak_ = eng.DelayCall(
            WaveBreakSeconds,
            [this, waveText] {
                CheckAndShowWaveAds();
                if (auto* v = MatchView::Current()) v->ShowWaveWon(false);
                waveText(CurrentWave + 1);
                RestartCoroutine(CSpawnEnemy, ISpawnEnemy());
            },
            engine::TimeKind::Real, &GetObject());
        // The second wave of the saved third stage teaches the first paid slot, once the break
        // is over; the stage is read then, as a boss fight may play another one.
        unlockSlotCheck_ = eng.DelayCall(UnlockSlotTutorialDelay, [this] {
            auto* d = DataManager::Instance();
            if (!d || d->CurrentStage() != 2 || CurrentWave != 1) return;
            if (auto* gate = TutorialGate::Current()) gate->OnSlotLessonDue();
        }, engine::TimeKind::Real, &GetObject());
    } else {
        waveText(1);
        waveBreak_ = eng.DelayCall(
            WaveBreakSeconds, [this] { RestartCoroutine(CSpawnEnemy, ISpawnEnemy()); }, engine::TimeKind::Game,
            &GetObject());
    }

    if (auto* factory = DataFactory::Instance()) {
        // Counts down the waves to the next banner: from 2 it falls to 1, then 0, and the third
        // wave shows the banner and reloads the counter.
        if (--factory->totalPlayingWave < 0) {
            if (auto* ads = AdsController::Instance()) ads->ShowBanner();
            factory->totalPlayingWave = GamePlayResource::Instance() ? GamePlayResource::Instance()->GetTotalWavePlay() : 0;
        }
    }
    if (auto* data = DataManager::Instance()) data->Save();
    FirebaseEvent::LogEvent("StartPlay", {{"stage", "sg" + std::to_string(CurrentStage + 1) + "_" +
                                                        std::to_string(CurrentWave + 1)}});
}

// Kills drive the waves through this setter. With a table entry of 3 the wave has 4 enemies, and a
// value of 4 starts the next wave. The test is for equality, so a value that jumps over the count
// ends nothing. StartWave zeroes the counter, so it may no longer hold the passed value
// afterwards.
void GameplayController::SetCurrentEnemyKilled(int value) {
    currentEnemyKilled_ = value;
    if (CurrentWave < WaveNumber() && value == WaveCount(CurrentWave)) {
        ++CurrentWave;
        StartWave();
    }
}

// The played stage picks the table entry, one per five stages, and the saved stage sets the
// divisor. With both at index 7, entry 1 is divided by SpawnSpeedUpPerStage squared.
float GameplayController::SpawnInterval() const {
    auto* r = GamePlayResource::Instance();
    auto* dm = DataManager::Instance();
    float base = FallbackSpawnInterval;
    if (r && !r->EnemyDatabase.TimeSpawn.empty())
        base = ConfigReader::ValueAt(r->EnemyDatabase.TimeSpawn, std::max(0, CurrentStage) / 5, "enemy spawn intervals");
    // NaN, infinity, zero and negative values would give the spawner a useless wait, so the
    // fallback replaces them.
    if (!std::isfinite(base) || base <= 0) {
        Log::Warning(std::string(kTag) + "spawn interval " + std::to_string(base) + " unusable; " +
                     std::to_string(FallbackSpawnInterval) + " s used");
        base = FallbackSpawnInterval;
    }
    // The saved stage, not the played one, sets the speed-up (kept as tuned).
    const int within = dm ? ((dm->CurrentStage() % 5) + 5) % 5 : 0;
    return float(double(base) / std::pow(SpawnSpeedUpPerStage, within));
}

// Brings out one enemy per round until the wave's count is reached. The object's active state is
// tested again after waits, since it can change while the routine is suspended. A failed spawn is
// not counted, so a later round tries again.
engine::Routine GameplayController::ISpawnEnemy() {
    for (;;) {
        if (!GetObject().ActiveInHierarchy()) co_return;
        while (HoldEnemies) co_await engine::NextFrame();  // the first play holds the waves
        if (!GetObject().ActiveInHierarchy()) co_return;
        const int count = WaveCount(CurrentWave);
        if (CurrentEnemySpawn >= count) co_return;
        const bool bossWave = IsBossStage(CurrentStage) && CurrentWave == WaveNumber() - 1;
        if (bossWave && !bossSpawned) {
            bossSpawned = true;
            if (auto* view = MatchView::Current()) view->ShowBossWarning();
            if (auto* sound = SoundController::Instance()) sound->PlayWarning();
            // Inside the routine, so a restart during the warning cancels the boss.
            co_await engine::WaitGameSeconds(BossWarningSeconds);
            if (!GetObject().ActiveInHierarchy()) co_return;
            if (auto* dm = DataManager::Instance(); dm && !dm->GD().DidMeetBoss) dm->GD().DidMeetBoss = true;
            SpawnEnemy(::EnemyType::Boss);
            if (auto* sound = SoundController::Instance()) sound->PlayBGM("bgBoss", true);
        } else if (bossWave) {
            // A boss wave whose table lists more than the boss: the rest come as ordinary enemies.
            SpawnEnemy(::EnemyType::Enemy);
        } else {
            // With a count of 4, spawns 0 to 2 are ordinary and spawn 3 is the mini-boss; a count
            // of 1 gives the mini-boss alone.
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
        // The spawner keeps retrying, so the flag limits this error to one entry.
        if (!noEnemyTemplateLogged_)
            Log::Error(std::string(kTag) + "no enemy template with an EnemyController; the wave waits for its enemies");
        noEnemyTemplateLogged_ = true;
        if (obj) Tallwick::Tools::SmartPool::Instance()->Despawn(obj);
        return;
    }
    enemy->SetupData(type, CurrentStage / 5);
    // The hold can begin during the boss warning, after the spawner's own check, so the new enemy
    // must also be stopped here.
    if (HoldEnemies) enemy->StopMove();
    CurrentEnemySpawned.push_back(enemy);
    ++CurrentEnemySpawn;
}

// Counts finished waves, won or lost, and asks for a full-screen ad once a random number of them
// is reached. The first call draws the number, say 3, and sets the counter to 3 too, so the ad
// test runs at once. If no ad can be shown, the counter stays at or above the limit and the next
// call tries again.
void GameplayController::CheckAndShowWaveAds() {
    if (isCheckShowWaveAds) return;
    isCheckShowWaveAds = true;
    ++WaveAdsCount;
    auto* r = GamePlayResource::Instance();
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
    auto* dm = DataManager::Instance();
    const int shown = (dm ? dm->CurrentStage() : 0) + 1;
    if (auto* track = RovaTracking::Instance()) track->LevelLog(shown, Rova::Models::LevelTrackingStatus::start);
    Log::Info("Start Stage: " + std::to_string(shown));
}

// ---------------------------------------------------------------- tester hooks

void GameplayController::StopSpawnForTest() {
    StopOneCoroutine(CSpawnEnemy);
    ReturnEnemiesToPool();
}

void GameplayController::FinishTest(int stageOffset) {
    StopSpawnForTest();
    auto* dm = DataManager::Instance();
    if (!dm) {
        Log::Warning(std::string(kTag) + "FinishTest without DataManager; no stage skipped");
        return;
    }
    // Taken before the stage changes, so the check below sees whether a chapter border was
    // crossed.
    const int chapter = dm->Chapter();
    dm->GD().KeyEarn += stageOffset;
    dm->SetCurrentStage(dm->CurrentStage() + stageOffset);
    if (dm->Chapter() != chapter)
        if (auto* view = MatchView::Current()) view->ShowChapterBackground();
    StartStage(dm->CurrentStage());
}

void GameplayController::TestStopSpawEnemy() {
    StopSpawnForTest();
}

void GameplayController::TestGotoLevel(int stage) {
    StopSpawnForTest();
    auto* dm = DataManager::Instance();
    if (!dm) {
        Log::Warning(std::string(kTag) + "TestGotoLevel without DataManager; stage " + std::to_string(stage) +
                     " started unsaved");
        StartStage(stage);
        return;
    }
    dm->SetCurrentStage(stage);
    // The key count is set to the stage itself here, while FinishTest shifts it by the offset.
    dm->GD().KeyEarn = stage;
    StartStage(dm->CurrentStage());
}
