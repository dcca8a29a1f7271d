#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/BoardReader.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SceneSingleton.h"
#include "engine/Tween.h"
#include "foundation/ComponentCore.h"
#include "engine/CallHandle.h"
#include "engine/Handle.h"
#include "gameplay/EnemyType.h"
#include "gameplay/PlantShowUpType.h"

namespace engine {
class Object;
}
class GridPlantController;
class PlantController;
class EnemyController;
class EnemyPool;

// The match controller of the game scene: the twelve board slots, stage and wave, the enemies of
// the wave, plant generation and automatic merging, and the booster states of play.
class GameplayController : public engine::SceneSingleton<GameplayController, ComponentCore>, public BoardReader {
public:
    // Generation never runs faster than this, whatever the tables or a skill say.
    static constexpr float MinSpawnPeriod = 0.2f;
    static constexpr float FirstStageSpawnPeriod = 15;
    static constexpr int SpawnPeriodSkillId = 100006;
    static constexpr float GoldenPotEverySeconds = 120;
    static constexpr int GoldenPotMinHighestLevel = 6;
    static constexpr int GoldenPotAfterPlants = 5;
    static constexpr float HintHandSeconds = 15;
    static constexpr float DroneEverySeconds = 25;
    static constexpr float DroneTutorialDelay = 3;
    static constexpr double FirstStartDelay = 0.5;
    static constexpr double UnlockSlotTutorialDelay = 1.5;  // real seconds into the wave
    static constexpr double BuyCountDelay = 0.1;
    static constexpr double MergeAutoPause = 0.5;

    // ---- scene references and state (scene data fills the references)
    std::vector<GridPlantController*> GridPlants;  // the twelve board slots in slot order
    std::vector<engine::Object*> Path;             // enemy path waypoints
    double TotalDamage = 0;
    bool TrashColling = false;  // a dragged plant is over the trash can
    // Scene objects the match points at read as empty once they are gone.
    engine::Handle<engine::Object> EnemyLayer;               // parent of spawned enemies
    engine::Handle<GridPlantController> CurrentGridPlant;    // drop target of a dragged plant
    engine::Handle<engine::Object> currentPlantTemp;         // parent of a plant while it is held
    // A chapter unlock is pending after a won stage (set and cleared by the stage-won popup).
    bool unlockNewChap = false;
    std::vector<int> ListPercentUnlock;  // draw list of the skill draw
    bool UILoaded = false;               // set once by the heads-up display's start routine
    engine::Handle<EnemyPool> enemyPool;  // the fallback target search
    bool isAttackLogicRange = true;
    bool isPlantCanAttack = true;
    // Set by the first-play tutorial: the waves send no one and whoever comes stands still.
    bool HoldEnemies = false;
    bool isBoostAngryActive = false, isBoostFastGenActive = false, isBoostMergeActive = false;
    int CurrentStage = 0;
    int CurrentWave = 0;
    int CurrentEnemySpawn = 0;
    int currentEnemyKilled_ = 0;
    int WaveAdsCount = 0, RandomWaveCount = 0;
    bool isCheckShowWaveAds = false;
    std::vector<int> CurrentWaveData;
    std::vector<EnemyController*> CurrentEnemySpawned;  // living enemies in spawn order
    engine::RoutineHandle CSpawnPlantAuto, CSpawnEnemy, checkIndexRoutine, unlockChapterRoutine, CMergeAuto, CFastGen;
    bool bossSpawned = false;
    bool didShowGameOver = false;
    float timeSinceDroneShown = 0;
    bool tutShown = false;
    float TimeShowHand = 0;  // since the last merge hint; the hub zeroes it when it cancels a hand
    float TimeShowDrone = 0;
    bool ShowDrone = false;  // the drone is on screen or its popup is open
    int dropPrizePlant = -1;  // reward level parked for the next drone pickup; -1 none
    bool mergePartnerFlying = false;  // a merge partner is flying
    bool FastGen = false;      // fast generation divides the period by 10
    engine::Handle<GridPlantController> TrashGridPlant;  // slot-like target of the trash hint hand
    engine::Tween TShowHandTrashTut;
    bool MergingAuto = false;  // the automatic merge loop is running

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Answers the game state's board events (GameplayControllerStateEvents.cpp).
    void SubscribeStateEvents();
    // The game state's board reader (registered while awake).
    void ReadPlantLevels(std::vector<int>& levels) const override;

    // ---- start and scene flow
    // Sets up the twelve slots, restores the saved board (after the first play), then runs the callback.
    void StartGameplay(std::function<void()> completeCallBack);
    // Half a second of real time later: the saved stage, the draw-order loop and plant generation.
    void FirstStart();
    void ShowHand();  // the merge hint
    void RunCheckObject();
    void CancelShowHandTrashTut();

    // ---- buying and generating
    // The first slot in slot order that is unlocked and has no occupant (a held plant keeps its slot).
    GridPlantController* GetFreeGridPlant() const;
    // The slot's plant, held or not.
    static PlantController* Occupant(const GridPlantController* slot);
    // Puts a new plant of `level` on slot `gridIndex`, or on the first free slot when it is below 0.
    // `increase` counts it as a purchase; `sourceType` None tracks `showtype`. False when none was placed.
    bool AddPlant(PlantShowUpType showtype, int level, bool increase, PlantShowUpType sourceType, int gridIndex);
    // A plant on the given slot without tracking or saving (board restore, merge result, pot claim).
    // Refuses, with a log line, a slot out of range or one that has an occupant.
    PlantController* AddPlant(PlantShowUpType showtype, int level, int gridIndex, bool check);
    void MergeAuto();
    void StopMergeAuto();
    bool CanMergePlant() const;
    bool HasWorserPlant() const;
    // The period of one generation cycle, in game seconds (never below MinSpawnPeriod).
    float SpawnPeriod();

    // ---- stages and waves
    static constexpr double WaveBreakSeconds = 1.5;  // after a cleared or lost wave, before the first spawn
    static constexpr double BossWarningSeconds = 1.5;
    static constexpr float FallbackSpawnInterval = 2;
    static constexpr double SpawnSpeedUpPerStage = 1.05;
    // Starts `stage` (0-based) at its first wave.
    void StartStage(int stage);
    // Logs the start of the saved stage.
    void TrackingLevelStart();
    // Enemies in wave `wave` of the stage now played (0 past the last wave).
    int WaveCount(int wave) const;
    int WaveNumber() const { return int(CurrentWaveData.size()); }
    // Boss stages: stage mod 5 = 4.
    static bool IsBossStage(int stage) { return stage >= 0 && stage % 5 == 4; }
    // Seconds between two spawns: the interval of the played stage's block, shortened by 1.05 per
    // saved stage within its block of five.
    float SpawnInterval() const;
    // The between-waves interstitial check.
    void CheckAndShowWaveAds();
    // An enemy reached the end of the path (or the test lose command): the wave is lost.
    void GameOver();
    // Puts the enemies of the wave back in the pool, stops the spawner and starts the saved stage again.
    void RestartStage();
    // The chapter change: clouds, gold pots thrown away, the new background, the plants again.
    void UnlockChapter();
    // Fights the next boss stage again once its boss has been met.
    void StartFightBoss();
    // Stages won since the controller started.
    int StageWonCount() const { return stageWonCount_; }
    // Rebuilds ListPercentUnlock: 0..S-1, S the sum of the saved skills' draw weights.
    void SetListPercentUnlockSkill();
    void ResetShowDrone() {
        ShowDrone = false;
        TimeShowDrone = 0;
    }
    // Places the parked prize plant, then the drone plants bought, while slots are free.
    void CheckGetDrone();
    // Starts wave CurrentWave, or ends the stage when every wave is cleared.
    void StartWave();
    // Fast generation on, or extended by one purchase while it runs. `isStart`: resume with the
    // saved time (never extends).
    void StartFastGen(bool isStart);
    // Developer hooks of the test buttons. All of them first stop the spawner and put the wave's
    // enemies back in the pool. FinishTest skips `stageOffset` stages.
    void FinishTest(int stageOffset);
    void TestStopSpawEnemy();
    int CurrentEnemyKilled() const { return currentEnemyKilled_; }
    // Stores the kills; reaching the wave's count starts the next wave.
    void SetCurrentEnemyKilled(int value);
    // Jumps to the given stage (0-based).
    void TestGotoLevel(int stage);

    // ---- boosters in play
    void StartAngry();
    void StopAngry();
    // Restarts / stops the fast-generation countdown (the booster timer follows popups).
    void RunFastGen();
    void StopRunFastGen();
    void UpdateTimeFastGenPanel();
    void SlowDownEnemies();
    void UnslowDownEnemies();
    int TimeFastGen() const;
    void SetTimeFastGen(int value);
    // "MM:SS" of a countdown; the hours are dropped.
    static std::string FastGenTimeText(int seconds);

protected:
    // One generated plant (ordinary or golden pot) for a cycle of `period` seconds.
    virtual void GeneratePlant(float period);

private:
    engine::Routine IStart();
    engine::Routine RunCheckIndex();
    engine::Routine ISpawnPlantAuto();
    engine::Routine IMergeAutoNew();
    bool MergeAutoNew();
    void CheckQuickBuyTut();
    bool IsSlotLocked(const GridPlantController* slot) const;
    int PlantLevelCount() const;

    engine::RoutineHandle startRoutine_;
    engine::Routine ISpawnEnemy();
    engine::Routine IUnlockChapter();
    void SpawnEnemy(::EnemyType type);
    void StageWon();
    void LostWaveFollowUp();
    void ReturnEnemiesToPool();
    void StopSpawnForTest();  // first step of the test commands
    int stageWonCount_ = 0;
    bool noEnemyTemplateLogged_ = false;
    engine::CallHandle waveBreak_, unlockSlotCheck_, lostWave_;
    bool fastGenStarted_ = false;  // the countdown was started in this scene
    engine::Routine IFastGen();
    void DoneFastGen();
    bool periodWarned_ = false;
    float warnedPeriod_ = 0;
    engine::Subscriptions stateEvents_;  // the game state's board events
};
