/*
 * Plays the boosters inside a started match: the angry boost, fast plant generation, the drone's
 * deliveries and the test commands that jump between stages. BoosterMatch builds the match and
 * sets the booster times, then a test starts a booster through the gameplay controller and lets
 * the engine run. The remaining time sits in the data manager and counts down on game time, while
 * flags, spawn period, effects and labels follow it. Checks are made just before and just after a
 * tick, so the order of the RunFor calls matters.
 */
#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "tutorial/UnLockSlotTutorial.h"

#include "engine/Time.h"
#include "gameplay/CombatTemplates.h"
#include "gameplay/EnemyController.h"
#include "support/CombatKit.h"
#include "support/MatchKit.h"
#include "support/RecordingMatchView.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"
#include "ui/popups/AngryPanel.h"
#include "ui/popups/FastGenPanel.h"

using engine::Engine;
using match_kit::Match;

namespace {

// A started match on the game's heads-up booster objects and fast-generation popup.
struct BoosterMatch : ::testing::Test {
    // Order matters: the folder and clock stand before the engine and match are built, and go only
    // after those are destroyed. Match keeps to this fixture's engine.
    TempDataFolder folder;
    save_kit::ScopedClock clock;
    Engine eng;
    Match m{eng};
    RecordingMatchView view;  // in front of the kit's hub
    FastGenPanel* fastPanel = nullptr;
    engine::Object *angryFX = nullptr, *fastFX = nullptr, *fastIcon = nullptr, *btnText = nullptr;
    engine::Text* timeText = nullptr;

    void SetUp() override {
        angryFX = m.ui->angryFX.Get();
        fastFX = m.ui->fasgenFX.Get();
        fastIcon = m.ui->FastGenIcon.Get();
        btnText = m.ui->GOTextBtnFastGen.Get();
        timeText = m.ui->TxtFastGenTimeLeft.Get();
        fastPanel = m.ui->FastGenPanel.Get();
        // Stops the setup at a missing part, before the lines below use the pointers.
        for (const void* part : {(const void*)angryFX, (const void*)fastFX, (const void*)fastIcon,
                                 (const void*)btnText, (const void*)timeText, (const void*)fastPanel})
            ASSERT_NE(part, nullptr);
        EXPECT_FALSE(angryFX->ActiveSelf());
        EXPECT_FALSE(fastFX->ActiveSelf());
        // Set before the match starts; the 120 seconds are the base of the countdown numbers in
        // the tests.
        m.res->BoosterConfig.FastGenTime = 120;
        m.res->BoosterConfig.FastGenMaxTime = 1200;
        ASSERT_TRUE(m.StartMatch());
    }
    // Scale 0 holds game time still while RunFor keeps the engine going, as an open popup does.
    void Pause() { engine::Time::SetScale(0); }
    void Resume() { engine::Time::SetScale(1); }
    // The time scale is shared, so a test that stops early while paused must not freeze the next
    // one.
    void TearDown() override { Resume(); }
};

}  // namespace

TEST_F(BoosterMatch, AngryDoublesTheFireRateOnGameTimeAndEndsWithTheTimer) {
    // Planted before the boost, to show that plants already standing speed up too; `later` covers
    // those added while it runs.
    PlantController* before = m.gpc->AddPlant(PlantShowUpType::Straight, 2, 0, false);
    ASSERT_NE(before, nullptr);
    const double normal = before->FireInterval();
    // The time has to be there first, as StartAngry is given none.
    m.dm->SetTimeAngry(3);
    m.gpc->StartAngry();
    EXPECT_TRUE(m.gd().Angrying);
    EXPECT_TRUE(m.gpc->isBoostAngryActive);
    EXPECT_TRUE(angryFX->ActiveSelf());
    EXPECT_DOUBLE_EQ(before->FireInterval(), normal / 2);
    PlantController* later = m.gpc->AddPlant(PlantShowUpType::Straight, 2, 1, false);
    EXPECT_TRUE(later->Angrying);  // set up while the booster is on

    // Already on: nothing changes, not even the button (a refresh would hide the plus mark it left).
    m.ui->GOAngryPlus->SetActive(true);
    m.gpc->StartAngry();
    EXPECT_TRUE(m.ui->GOAngryPlus->ActiveSelf());

    Pause();
    eng.RunFor(10);
    EXPECT_EQ(m.dm->TimeAngry(), 3);  // a popup holds game time
    Resume();
    // A little over three seconds, so that the third tick has surely run. The counter is then 0
    // while the boost is still on, and the extra second below brings the tick that ends it.
    eng.RunFor(3.05);
    EXPECT_EQ(m.dm->TimeAngry(), 0);
    EXPECT_TRUE(m.gd().Angrying);  // the tick after 0 ends it
    eng.RunFor(1.0);
    EXPECT_FALSE(m.gd().Angrying);
    EXPECT_FALSE(m.gpc->isBoostAngryActive);
    EXPECT_FALSE(angryFX->ActiveSelf());
    EXPECT_DOUBLE_EQ(before->FireInterval(), normal);
    EXPECT_FALSE(later->Angrying);
}

TEST_F(BoosterMatch, FastGenerationCountsDownOnGameTimeIsExtendedAndEnds) {
    m.gd().CurrentStage = 1;
    // Four minutes of play win stages; their result popups would hold game time, and the
    // booster is the matter here.
    m.ui->ClaimWinPanel = nullptr;
    m.ui->ClaimLosePanel = nullptr;
    engine::Prefs::SetInt(UnLockSlotTutorial::CompleteKey, 1);  // so would the slot tutorial of stage 3
    // Ten seconds is the normal spawn period: it drops to 1 during the boost and must be back to
    // 10 afterwards.
    m.res->BoosterConfig.AutoSpawnPlant = 10;
    m.gpc->StartFastGen(false);
    EXPECT_EQ(fastPanel->sec, 120);
    EXPECT_EQ(m.dm->TimeFastGen(), 120);
    EXPECT_TRUE(m.gpc->FastGen);
    EXPECT_FLOAT_EQ(m.gpc->SpawnPeriod(), 1.0f);
    EXPECT_FALSE(btnText->ActiveSelf());
    EXPECT_FALSE(fastIcon->ActiveSelf());
    EXPECT_TRUE(timeText->GetObject().ActiveSelf());
    // The label gets its text during a frame, not in the call that starts the boost.
    eng.RunFrames(1);
    EXPECT_EQ(timeText->GetText(), "02:00");
    EXPECT_TRUE(fastFX->ActiveSelf());

    eng.RunFor(1.01);
    EXPECT_EQ(m.dm->TimeFastGen(), 119);
    Pause();
    eng.RunFor(30);
    EXPECT_EQ(m.dm->TimeFastGen(), 119);
    Resume();

    // Keeps the handle of the running loop. Buying again must only add time, 119 + 120 = 239,
    // because a second loop would generate plants twice as often.
    const engine::RoutineHandle loop = m.gpc->CSpawnPlantAuto;
    m.gpc->StartFastGen(false);  // bought again while it runs: more time, same generation loop
    EXPECT_EQ(m.dm->TimeFastGen(), 239);
    EXPECT_EQ(m.gpc->CSpawnPlantAuto, loop);
    EXPECT_GT(view.Count("RefreshFastGenOffer"), 0);

    // Covers the 239 seconds left and one more for the closing tick.
    eng.RunFor(240);
    EXPECT_EQ(m.dm->TimeFastGen(), 0);
    EXPECT_FALSE(m.gpc->FastGen);
    EXPECT_FALSE(m.gpc->isBoostFastGenActive);
    EXPECT_FLOAT_EQ(m.gpc->SpawnPeriod(), 10.0f);
    EXPECT_FALSE(fastFX->ActiveSelf());
    EXPECT_FALSE(timeText->GetObject().ActiveSelf());
    EXPECT_TRUE(fastIcon->ActiveSelf());
    // The time label's frame goes with it; the button and its icon stay on screen.
    EXPECT_TRUE(m.ui->BtnFastGen->GetObject().ActiveInHierarchy());
    // Checked through the parents as well, since hiding a shared parent would take the icon off
    // screen with its own flag still on.
    EXPECT_TRUE(fastIcon->ActiveInHierarchy());
}

TEST_F(BoosterMatch, AResumeKeepsTheSavedTimeEvenAfterTheCountdownRan) {
    m.dm->SetTimeFastGen(50);
    m.gpc->RunFastGen();  // a popup closed: the countdown was started in this scene
    // With true the saved 50 seconds stay as they are, where a purchase (false) would add the
    // configured time.
    m.gpc->StartFastGen(true);
    EXPECT_EQ(m.dm->TimeFastGen(), 50);
    EXPECT_TRUE(m.gpc->FastGen);
}

TEST_F(BoosterMatch, ThePopupStopsAndRestartsTheCountdown) {
    m.gpc->StartFastGen(false);
    // Stopping holds the countdown without losing time: five seconds pass and 120 remain, then two
    // ticks after the restart leave 118.
    m.gpc->StopRunFastGen();
    eng.RunFor(5);
    EXPECT_EQ(m.dm->TimeFastGen(), 120);
    m.gpc->RunFastGen();
    eng.RunFor(2.01);
    EXPECT_EQ(m.dm->TimeFastGen(), 118);
}

TEST(FastGenTimeText, MinutesAndSecondsOnly) {
    // Hours are dropped: 3725 seconds is 62 minutes and 5 seconds, shown as "02:05". Negative time
    // reads as zero.
    for (auto [seconds, text] : std::vector<std::pair<int, std::string>>{
             {65, "01:05"}, {3725, "02:05"}, {0, "00:00"}, {9, "00:09"}, {-4, "00:00"}})
        EXPECT_EQ(GameplayController::FastGenTimeText(seconds), text) << seconds;
}

TEST_F(BoosterMatch, TheDronePlacesThePrizeAndAsManyBoughtPlantsAsFitTheRestStayCounted) {
    // Five open slots with three filled leave 3 and 4. The prize of level 4 goes first into slot
    // 3, one bought plant takes slot 4, and 4 - 1 = 3 remain counted. The prize field then returns
    // to -1, so it is not placed again.
    m.gd().SlotUnlockedCount = 5;
    for (int i = 0; i < 3; ++i) m.gpc->AddPlant(PlantShowUpType::Straight, 0, i, false);
    m.gpc->dropPrizePlant = 4;
    m.gd().DronePlantBought = 4;
    m.gpc->CheckGetDrone();
    EXPECT_EQ(m.At(3)->Level, 4);
    EXPECT_EQ(m.At(4)->Level, m.dm->DroneLevelPlant());
    EXPECT_EQ(m.At(4)->typePlant, PlantShowUpType::Drone);
    EXPECT_EQ(m.gpc->dropPrizePlant, -1);
    EXPECT_EQ(m.gd().DronePlantBought, 3);
}

TEST_F(BoosterMatch, AfterTheDroneGoesTheNextComesTwentyFiveSecondsLater) {
    // Puts the match at the stage that unlocks the drone, so that the wait is the only thing
    // holding it back.
    m.gd().CurrentStage = m.res->featureUnlockConfig.FairyUnlockStage;
    m.gpc->ShowDrone = true;
    m.gpc->ResetShowDrone();
    ASSERT_FALSE(m.ui->TfDrone->ActiveSelf());
    // Looks half a second before and half a second after the 25-second mark.
    eng.RunFor(24.5);
    EXPECT_FALSE(m.ui->TfDrone->ActiveSelf());
    eng.RunFor(1);
    EXPECT_TRUE(m.ui->TfDrone->ActiveSelf());  // the drone flies in
}

TEST_F(BoosterMatch, AngryBoosterTimeFollowsItsSkill) {
    engine::Object* o = eng.CreateObject("AngryPanel");
    auto* angry = o->AddComponent<AngryPanel>();
    // Has to be linked before the event is invoked, since that is how the panel gets its seconds.
    m.ui->AngryPanel = angry;
    m.res->BoosterConfig.AngryTime = 60;
    m.res->BoosterConfig.AngryMaxTime = 600;
    m.ui->CreateValueToSkill.Invoke();
    EXPECT_EQ(angry->sec, 60);
    m.gd().skillInfor.push_back({AngryPanel::SkillId, 1, StateSkill::Unlock});
    // The fraction of the skill value is cut: 5.9 adds 5, giving 65 for one use and 605 for the
    // maximum.
    m.gd().skillInfor.back().value = 5.9f;
    m.ui->CreateValueToSkill.Invoke();
    EXPECT_EQ(angry->sec, 65);
    EXPECT_EQ(angry->totalsec, 605);
}

TEST_F(BoosterMatch, TestCommandsStopTheSpawnerEmptyTheWaveAndMoveTheStage) {
    combat_kit::RegisterSkeletons();
    m.res->PfEnemy = CombatTemplates::BuildEnemyTemplate();
    m.res->StageDatas.assign(20, StageData{{5, 5}});
    m.res->EnemyDatabase.TimeSpawn = {1, 1, 1, 1};
    // The first chapter has ten stages and stages count from 0, so 9 is its last and 10 opens the
    // second.
    m.res->MapData = {{"one", 10, {}}, {"two", 20, {}}};
    m.gd().CurrentStage = 8;
    m.gd().KeyEarn = 8;
    m.gpc->StartStage(8);
    eng.RunFor(3.2);
    ASSERT_GE(m.gpc->CurrentEnemySpawned.size(), 2u);
    // A copy, because the command empties the controller's list while the enemies are still
    // checked afterwards.
    std::vector<EnemyController*> walking = m.gpc->CurrentEnemySpawned;

    m.gpc->TestStopSpawEnemy();
    EXPECT_TRUE(m.gpc->CurrentEnemySpawned.empty());
    for (auto* e : walking) EXPECT_FALSE(e->GetObject().ActiveSelf());
    const int spawned = m.gpc->CurrentEnemySpawn;
    eng.RunFor(5);
    EXPECT_EQ(m.gpc->CurrentEnemySpawn, spawned);  // the spawner stays stopped

    // The cases build on each other: 8 + 3 = 11 enters the second chapter, 10 is still in it, and
    // 9 goes back to the first. Only a change of chapter swaps the background.
    struct Case { int offset; int stage; bool newChapter; };
    for (const Case c : {Case{3, 11, true}, Case{-1, 10, false}, Case{-1, 9, true}}) {
        // Taken before the jump, to compare with the one shown after it.
        const engine::Object* background = m.ui->CurrentBackground();
        m.gpc->FinishTest(c.offset);
        EXPECT_EQ(m.gd().CurrentStage, c.stage) << c.offset;
        EXPECT_EQ(m.gd().KeyEarn, c.stage) << c.offset;
        EXPECT_EQ(m.gpc->CurrentStage, c.stage) << c.offset;
        EXPECT_EQ(m.ui->CurrentBackground() != background, c.newChapter) << c.offset;
        EXPECT_EQ(m.ui->CurrentBackground(), m.ui->BGHolder[size_t(m.dm->Chapter())].Get()) << c.offset;
    }

    eng.RunFor(3.2);
    ASSERT_FALSE(m.gpc->CurrentEnemySpawned.empty());
    walking = m.gpc->CurrentEnemySpawned;
    // Set out of step with the stage, so the check for 15 shows that the jump sets the value
    // outright instead of shifting it.
    m.gd().KeyEarn = 2;
    m.gpc->TestGotoLevel(15);
    EXPECT_EQ(m.gd().CurrentStage, 15);
    EXPECT_EQ(m.gd().KeyEarn, 15);
    EXPECT_EQ(m.gpc->CurrentStage, 15);
    for (auto* e : walking) EXPECT_FALSE(e->GetObject().ActiveSelf());
}
