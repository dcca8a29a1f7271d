#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/FirebaseEvent.h"
#include "analytics/TrackingController.h"
#include "engine/SkeletonGraphic.h"
#include "gameplay/CombatTemplates.h"
#include "ads/AdsController.h"
#include "support/AdsKit.h"
#include "support/TempDataFolder.h"
#include "gameplay/EnemyController.h"
#include "localization/Localization.h"
#include "support/CombatKit.h"
#include "support/MatchKit.h"
#include "support/TutorialKit.h"
#include "support/WaveKit.h"
#include "support/RecordingMatchView.h"
#include "support/EventQueueKit.h"
#include "support/AnalyticsKit.h"
#include "ui/popups/ClaimLosePanel.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/UnlockChapterPanel.h"
#include "ui/popups/RatePanel.h"
#include "ui/popups/RewardPanel.h"
#include "ui/popups/WinPrizeItem.h"
#include "boot/SceneWidgets.h"
#include "engine/Prefs.h"
#include "engine/Input.h"

using engine::Engine;
using engine::Log;
using match_kit::Match;

namespace {

bool Logged(const std::string& text) {
    for (const auto& line : Log::Lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

// A game scene with enemies: every stage has two waves of one ordinary enemy and the mini-boss
// (a boss stage: one, then the boss alone), a spawn every 2 s, a 3 s walk, 100 HP, rewards by level.
struct StageFlow : ::testing::Test {
    TempDataFolder folder;  // the ad counter file goes here
    Engine eng;
    Match m{eng};
    RecordingMatchView view;  // in front of the kit's hub
    ClaimWinPanel* win = nullptr;
    ClaimLosePanel* lose = nullptr;
    engine::Object* defeat = nullptr;
    engine::Object* success = nullptr;
    bool killing = false;  // the scripted player shoots every enemy 0.5 s after it appears

    void SetUp() override {
        auto* res = m.res;
        wave_kit::SmallStages(*res, StageData{{1, 1}});
        for (int s : {4, 9}) res->StageDatas[size_t(s)] = StageData{{1, 0}};
        res->EnemyMBDatas[0].Reward = 50;
        // The scene's own popups and effects.
        win = m.ui->ClaimWinPanel.Get();
        lose = m.ui->ClaimLosePanel.Get();
        defeat = m.ui->AnimDefeat.Get();
        success = m.ui->AnimSuccess.Get();
    }

    // Starts the scene with `stage` saved; the first wave is set up half a second after the interface.
    void Play(int stage) {
        m.gd().CurrentStage = stage;
        ASSERT_TRUE(m.StartMatch());
        ASSERT_TRUE(eng.RunUntil([this] { return m.gpc->WaveNumber() > 0; }, 2));
        Log::Clear();
    }
    // Simulated time in frames; the scripted player kills what has walked for half a second.
    void Run(double seconds) {
        const double end = eng.RealTime() + seconds;
        while (eng.RealTime() < end - 1e-9) {
            eng.Tick(1.0 / 60);
            if (!killing) continue;
            wave_kit::ShootWalkedEnemies(*m.gpc);
        }
    }
    // Every stage start redraws the timeline.
    int Restarts() const { return view.Count("ShowStageTimeline"); }
};

}  // namespace

TEST(StageTables, StageDataIndexReusesTheLastBlocksEntries) {
    struct Case {
        int stage, index;
    };
    for (const Case& c : {Case{0, 0}, Case{9, 9}, Case{10, 5}, Case{12, 7}, Case{14, 4}, Case{15, 5}, Case{19, 4},
                          Case{104, 4}})
        EXPECT_EQ(GamePlayResource::StageDataIndex(c.stage), c.index) << c.stage;
}

TEST_F(StageFlow, StageRewardCountsEveryEnemyOfTheWaveAndABossStageHalfTheBlock) {
    m.res->StageDatas[1] = StageData{{3, 0, 2}};
    // Stage 1, level 0: ordinary 10 x (3 + 0 + 2), one mini-boss of 50 per wave.
    EXPECT_DOUBLE_EQ(m.res->GetStageReward(1), 10 * 5 + 3 * 50);
    const double block = m.res->GetStageReward(0) + m.res->GetStageReward(1) + m.res->GetStageReward(2) +
                         m.res->GetStageReward(3);
    EXPECT_DOUBLE_EQ(m.res->GetStageReward(4), block / 2);
    // Level 1 from stage 5 on; a short enemy table reads its last record with a log line.
    m.res->EnemyDatas.resize(1);
    Log::Clear();
    EXPECT_DOUBLE_EQ(m.res->GetStageReward(5), 10 * 2 + 2 * 20);
    EXPECT_TRUE(Logged("enemy records"));
}

TEST_F(StageFlow, AScriptedPlayerWinsAStageWaveByWaveAndTheCounterAdvances) {
    Play(0);
    killing = true;
    EXPECT_EQ(m.gpc->CurrentWaveData, (std::vector<int>{2, 2}));
    EXPECT_EQ(m.ui->TxtWave->GetText(), "1/2");
    const double gold = m.dm->Gold();
    Run(1.4);
    EXPECT_TRUE(m.gpc->CurrentEnemySpawned.empty());  // 1.5 s of game time before the first enemy
    Run(0.2);
    EXPECT_EQ(m.gpc->CurrentEnemySpawn, 1);
    Run(2);  // killed; the mini-boss comes 2 s after the first
    EXPECT_EQ(m.gpc->CurrentEnemySpawn, 2);
    EXPECT_EQ(m.gpc->CurrentWave, 0);
    Run(0.5);  // the mini-boss, killed: the wave is won
    EXPECT_EQ(m.gpc->CurrentWave, 1);
    EXPECT_TRUE(success->ActiveSelf());
    EXPECT_TRUE(Logged("Wave won: 1/2"));
    EXPECT_DOUBLE_EQ(m.dm->Gold(), gold + 10 + 0);  // stage 0: the mini-boss pays nothing (every fifth stage)
    Run(1.3);
    EXPECT_TRUE(m.gpc->CurrentEnemySpawned.empty());  // a 1.5 s break
    Run(0.2);
    EXPECT_FALSE(success->ActiveSelf());
    EXPECT_EQ(m.gpc->CurrentEnemySpawn, 1);
    Run(2.5);
    ASSERT_EQ(view.stageWonOffers.size(), 1u);
    EXPECT_DOUBLE_EQ(view.stageWonOffers[0].reward, 10 * 2 + 2 * 50);  // the table: two enemies of 10, two mini-bosses of 50
    EXPECT_EQ(view.stageWonOffers[0].stage, 0);
    EXPECT_EQ(m.dm->CurrentStage(), 1);
    EXPECT_EQ(m.gpc->CurrentStage, 1);
    EXPECT_EQ(m.gpc->WaveNumber(), 2);  // the next stage is set up at once
    EXPECT_FALSE(lose->IsOpen);
    EXPECT_TRUE(analyticskit::Logged("PlayPerStage stage=st1 number=0"));
}

TEST_F(StageFlow, AWaveLostToAnEnemyAtTheEndRestartsTheStageOneAndAHalfSecondsLater) {
    Play(2);
    const int before = Restarts();
    Run(1.5 + 3.1);  // the first enemy walks its 3 s to the end
    EXPECT_TRUE(m.gpc->didShowGameOver);
    EXPECT_TRUE(defeat->ActiveSelf());
    EXPECT_TRUE(m.gpc->CurrentEnemySpawned.empty());  // back in the pool
    EXPECT_EQ(m.gd().TrackingLoseCount, 1);
    Run(1.3);
    EXPECT_EQ(Restarts(), before);
    Run(0.3);
    EXPECT_EQ(Restarts(), before + 1);
    EXPECT_EQ(m.gpc->CurrentStage, 2);
    EXPECT_EQ(m.gpc->CurrentWave, 0);
    EXPECT_FALSE(defeat->ActiveSelf());
    EXPECT_FALSE(lose->IsOpen);
    ASSERT_FALSE(eventkit::LevelLogs().empty());  // the restart is tracked as a new start
    EXPECT_EQ(eventkit::LevelLogs().back().currentLevel, 3);
}

TEST_F(StageFlow, OnlyALostLastWaveOpensTheLostPopup) {
    Play(2);
    killing = true;
    Run(1.5 + 4.6);  // wave 1 cleared
    ASSERT_EQ(m.gpc->CurrentWave, 1);
    killing = false;
    Run(1.5 + 3.2);
    EXPECT_EQ(m.gd().TrackingLoseCount, 1);
    EXPECT_TRUE(lose->IsOpen);
    const int before = Restarts();
    Run(3);  // the mini-boss reaches the end too: nothing more, and no restart without the popup
    EXPECT_EQ(Restarts(), before);
    EXPECT_TRUE(lose->IsOpen);
    EXPECT_EQ(m.gd().TrackingLoseCount, 1);
    EXPECT_FALSE(defeat->ActiveSelf());
}

TEST_F(StageFlow, ABossStageWarnsThenSpawnsItsBossAndAWinStoresTheNextStage) {
    engine::SkeletonDataRegistry::Register(engine::SkeletonData("warning").AddAnimation("start", 1));
    eng.BeginBuild();
    auto* warn = eng.CreateObject("Warning")->AddComponent<engine::SkeletonGraphic>();
    eng.EndBuild();
    warn->SetSkeletonData("warning");
    m.ui->AnimWarningBoss = warn;
    Play(4);
    killing = true;
    Run(1.5 + 4.6);
    ASSERT_EQ(m.gpc->CurrentWave, 1);
    killing = false;
    EXPECT_TRUE(m.gpc->bossSpawned);  // the break, then the spawner's first pass warns
    EXPECT_TRUE(m.gpc->CurrentEnemySpawned.empty());
    Run(1.0);
    ASSERT_EQ(m.gpc->CurrentEnemySpawned.size(), 1u);
    EXPECT_EQ(m.gpc->CurrentEnemySpawned[0]->EnemyType, EnemyType::Boss);
    EXPECT_TRUE(m.gd().DidMeetBoss);
    Run(2.1);
    EXPECT_EQ(m.gpc->CurrentEnemySpawn, 1);  // nothing after the boss
    m.gpc->CurrentEnemySpawned[0]->DealDamage(1e9, false);
    ASSERT_EQ(view.stageWonOffers.size(), 1u);
    EXPECT_EQ(view.stageWonOffers[0].stage, 4);
    EXPECT_EQ(m.dm->CurrentStage(), 5);
}

TEST_F(StageFlow, ARestartDuringTheBossWarningCancelsTheBoss) {
    Play(4);
    killing = true;
    Run(1.5 + 4.6);
    killing = false;
    Run(2);  // warned, the boss is due
    ASSERT_TRUE(m.gpc->bossSpawned);
    m.gpc->RestartStage();
    Run(1.2);
    EXPECT_TRUE(m.gpc->CurrentEnemySpawned.empty());
    EXPECT_EQ(m.gpc->CurrentWave, 0);
    EXPECT_FALSE(m.gpc->bossSpawned);
}

TEST_F(StageFlow, ABossWaveListingMoreThanTheBossEndsWhenAllAreKilled) {
    m.res->StageDatas[4] = StageData{{0, 2}};
    Play(4);
    killing = true;
    Run(1.5 + 2);
    ASSERT_EQ(m.gpc->CurrentWave, 1);
    Run(1.5 + 1.5 + 6);
    EXPECT_EQ(view.stageWonOffers.size(), 1u);
}

TEST_F(StageFlow, SpawnIntervalByPlayedBlockAndSavedStageWithFallbacks) {
    m.res->EnemyDatabase.TimeSpawn = {2, 4};
    m.gd().CurrentStage = 7;
    m.gpc->CurrentStage = 7;
    EXPECT_FLOAT_EQ(m.gpc->SpawnInterval(), float(4 / (1.05 * 1.05)));
    m.gpc->CurrentStage = 22;  // past the table: its last entry, logged
    Log::Clear();
    EXPECT_FLOAT_EQ(m.gpc->SpawnInterval(), float(4 / (1.05 * 1.05)));
    EXPECT_TRUE(Logged("enemy spawn intervals"));
    m.res->EnemyDatabase.TimeSpawn.clear();
    EXPECT_FLOAT_EQ(m.gpc->SpawnInterval(), float(2 / (1.05 * 1.05)));
}

TEST_F(StageFlow, AChapterUnlockThrowsGoldPotsSwitchesTheBackgroundAndStartsTheStage) {
    MapData first, second;
    first.Key = 5;
    second.Key = 10;
    m.res->MapData = {first, second};
    eng.BeginBuild();
    engine::Object* bg0 = eng.CreateObject("BG0");
    engine::Object* bg1 = eng.CreateObject("BG1");
    auto* panel = eng.CreateObject("UnlockChapterPanel")->AddComponent<UnlockChapterPanel>();
    eng.EndBuild();
    m.ui->BGHolder = {bg0, bg1};
    panel->iconMap = {"map1"};
    panel->ImgMapUnlock = eng.CreateObject("ImgMap")->AddComponent<engine::Image>();
    m.gd().GridPlant.assign(GameData::GridSize, -1);
    m.gd().GridPlant[0] = 2;
    Play(4);
    EXPECT_TRUE(bg0->ActiveSelf());
    m.gpc->AddPlant(PlantShowUpType::Gold, 1, 1, false);
    killing = true;
    Run(8);
    ASSERT_EQ(view.stageWonOffers.size(), 1u);  // the last stage of the first chapter is won
    ASSERT_EQ(m.dm->Chapter(), 1);
    killing = false;
    eng.SetTimeScale(0);  // the stage-won popup holds game time
    bool closed = false;
    panel->SetupData([&closed] { closed = true; });
    EXPECT_EQ(panel->ImgMapUnlock->Sprite(), "map1");
    const int starts = Restarts();
    Run(4.9);
    EXPECT_FALSE(closed);
    Run(0.2);
    EXPECT_TRUE(closed);
    Run(1.1);  // clouds for a second, then the new background
    EXPECT_TRUE(bg1->ActiveSelf());
    EXPECT_FALSE(bg0->ActiveSelf());
    EXPECT_EQ(m.ui->CurrentBackground(), bg1);
    // Clouds cover the board, the background changes under them, then they leave.
    const int cover = view.IndexOf("CoverChapter in");
    ASSERT_GE(cover, 0);
    const int background = view.IndexOf("ShowChapterBackground", cover);
    ASSERT_GT(background, cover);
    EXPECT_EQ(view.IndexOf("CoverChapter out", cover), background + 1);
    Run(0.5);
    EXPECT_EQ(m.At(1), nullptr);  // the gold pot went to the trash
    ASSERT_NE(m.At(0), nullptr);
    EXPECT_TRUE(m.At(0)->GetObject().ActiveSelf());
    EXPECT_EQ(Restarts(), starts + 1);
    EXPECT_EQ(m.gpc->CurrentStage, 5);
}

TEST_F(StageFlow, AWaveInterstitialComesAtTheFirstCheckThenEverySecondOnceAllowed) {
    auto* ads = eng.CreateObject("AdsController")->AddComponent<AdsController>();
    adskit::SetInterstitialReady(*ads);
    ads->TimeShowAd = 0;  // the first minute is over
    m.res->AdsConfig.AdsShowRemoveAds = 100;  // the save's interstitial counter counts every one asked for
    auto asked = [&] { return m.dm->GD().AdsShowCountRemoveAds; };
    // After each check the cool-down is over again and a fresh interstitial is loaded.
    auto check = [&] {
        m.gpc->CheckAndShowWaveAds();
        ads->TimeShowAd = 0;
    };
    m.res->AdsConfig.MinNumberWave = m.res->AdsConfig.MaxNumberWave = 2;
    m.res->AdsConfig.StageStartShowFullWave = 3;
    m.dm->SetCurrentStage(2);  // before the stage the ads start at: nothing, and the count keeps
    check();
    EXPECT_EQ(asked(), 0);
    EXPECT_EQ(m.gpc->RandomWaveCount, 2);
    m.dm->SetCurrentStage(3);
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        check();
        shown.push_back(asked());
        adskit::SetInterstitialReady(*ads);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 2, 2, 3}));
    adskit::SetInterstitialReady(*ads, false);  // not loaded: the next due check shows nothing and the one after tries again
    check();
    check();
    EXPECT_EQ(asked(), 3);
    adskit::SetInterstitialReady(*ads);
    check();
    EXPECT_EQ(asked(), 4);
    // Still cooling down: a due check asks for nothing.
    ads->TimeShowAd = 30;
    m.gpc->CheckAndShowWaveAds();
    m.gpc->CheckAndShowWaveAds();
    EXPECT_EQ(asked(), 4);
}

TEST_F(StageFlow, TheBossButtonFightsTheNextStageOnlyOnceItsBossWasMet) {
    Play(7);
    const int starts = Restarts();
    m.gpc->StartFightBoss();
    EXPECT_EQ(m.NoticeText(), Localization::Format("STAGE_BOSS", {10}));
    EXPECT_EQ(m.gpc->CurrentStage, 7);
    EXPECT_EQ(Restarts(), starts);
    m.gd().DidMeetBoss = true;
    m.gpc->StartFightBoss();
    EXPECT_EQ(m.gpc->CurrentStage, 8);
    EXPECT_EQ(Restarts(), starts + 1);
    EXPECT_EQ(m.dm->CurrentStage(), 7);  // the saved stage is not touched by the fight
}

TEST_F(StageFlow, ABossStageWonStoresThePlayedStagePlusOneAndANormalOneTheSavedPlusOne) {
    Play(9);
    killing = true;
    m.dm->SetCurrentStage(6);  // fought again from the boss button while stage 6 is saved
    Run(1.5 + 4.6 + 1.5 + 1.5 + 1);
    ASSERT_EQ(view.stageWonOffers.size(), 1u);
    EXPECT_EQ(view.stageWonOffers[0].stage, 9);
    EXPECT_EQ(m.dm->CurrentStage(), 10);
    win->ClaimDone();  // the player goes on; the popup held game time

    m.dm->SetCurrentStage(6);
    m.gpc->StartStage(7);
    Run(1.5 + 4.6 + 1.5 + 4.6);
    ASSERT_EQ(view.stageWonOffers.size(), 2u);
    EXPECT_EQ(view.stageWonOffers[1].stage, 7);
    EXPECT_EQ(m.dm->CurrentStage(), 7);
}

TEST_F(StageFlow, LostWavesCountTowardsTheBoosterHintAndRecordTheAngryTutorialsWave) {
    m.gd().DoneAngryTut = false;
    Play(2);
    m.gpc->isBoostAngryActive = true;  // a booster running holds the hint
    Run(1.5 + 3.1);
    ASSERT_EQ(m.gd().TrackingLoseCount, 1);
    EXPECT_EQ(m.gd().CountLoseShowBtn, 1);
    EXPECT_FALSE(m.ui->ShowingBtn);  // no booster button breathes
    EXPECT_EQ(m.gd().AngryTutWave, 0);
    EXPECT_EQ(m.gd().AngryTutStage, 2);
    m.gpc->GameOver();  // a second enemy at the end of the same wave
    EXPECT_EQ(m.gd().CountLoseShowBtn, 1);
    EXPECT_EQ(m.gd().TrackingLoseCount, 1);

    Run(1.6);  // the stage restarts at the recorded wave: the angry tutorial shows
    EXPECT_EQ(tutorial_kit::StepId(), "AngryTut1");
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0);
    EXPECT_EQ(tutorial_kit::PlayFeatureChain(eng), (std::vector<std::string>{"AngryTut1", "AngryTut2"}));
    EXPECT_TRUE(m.gd().DoneAngryTut);
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1);
    m.gpc->isBoostAngryActive = false;  // the next loss without a booster starts the hint
    Run(1.5 + 3.1);
    EXPECT_TRUE(m.ui->ShowingBtn);  // a booster button breathes
    EXPECT_TRUE(m.ui->ShowBtnRoutine().IsRunning());
    EXPECT_EQ(m.gd().CountLoseShowBtn, 0);
    EXPECT_EQ(m.gd().TrackingLoseCount, 2);
}

// ---------------------------------------------------------------- stage results through the popups

namespace {

// A tap on a widget of the popup layer, then a frame.
void TapOn(Engine& eng, const engine::Object& widget) {
    engine::Input::Tap(SceneWidgets::ScreenCentre(widget));
    eng.Tick(1.0 / 60);
}

bool Shown(const engine::Object* o) { return o && o->ActiveInHierarchy(); }

}  // namespace

struct StageResults : StageFlow {
    RewardPanel* reward = nullptr;
    void SetUp() override {
        StageFlow::SetUp();
        reward = m.ui->RewardPanel.Get();
        // One chapter of ten stages: a box at two keys (5 gems, 1 angry booster), the chest at ten.
        m.res->MapData = {MapData{"c1", 10, {KeyRewardData{2, {{0, 5}, {1, 1}}}, KeyRewardData{10, {{0, 20}}}}}};
        m.res->winReward.WinPrizes = {WinPrize(WinPrizeType::Gem, 3), WinPrize(WinPrizeType::Gem, 4)};
        m.res->featureUnlockConfig.AngryUnlockStage = 2;
        m.gd().DoneAngryTut = false;
        engine::Prefs::DeleteKey("ClaimRewardChapterState_0_0");
    }
    void TearDown() override { engine::Prefs::DeleteKey("ClaimRewardChapterState_0_0"); }
    // Plays the saved stage until its win is offered.
    void WinStage() {
        killing = true;
        for (int i = 0; i < 400 && view.stageWonOffers.empty(); ++i) Run(0.05);
        killing = false;
        ASSERT_EQ(view.stageWonOffers.size(), 1u);
    }
    int Angry() { return m.gd().BoostAngry; }
};

TEST_F(StageResults, AWinPaysItsKeyBoxOnceThenItsCoinOnceThenTheCardsAndRunsTheChainOnce) {
    Play(1);  // the second stage: its win brings the second key of the chapter
    WinStage();
    ASSERT_TRUE(win->IsOpen);
    EXPECT_EQ(m.dm->CurrentStage(), 2);
    ASSERT_FALSE(eventkit::LevelLogs().empty());
    EXPECT_EQ(eventkit::LevelLogs().back().currentLevel, 2);
    EXPECT_EQ(eventkit::LevelLogs().back().status, Rova::Models::LevelTrackingStatus::win);
    const double coin = m.ui->HighestPlantCost();
    const double gold = m.dm->Gold();
    const int gems = m.dm->Gem(), angry = Angry(), water = m.dm->Water();
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0);

    // The bar's boxes wait closed; the one the new key reaches opens.
    Run(0.5);
    ASSERT_GE(win->SkeBoxKey.size(), 1u);
    ASSERT_TRUE(win->SkeBoxKey[0]);
    EXPECT_EQ(win->SkeBoxKey[0]->CurrentAnimation(), "off");
    Run(1.0 / 60 + 2 + 0.5 + 0.5 + 0.2 - 0.5);
    EXPECT_EQ(win->SkeBoxKey[0]->CurrentAnimation(), "open");
    Run(2 - 0.1);  // the reward popup
    ASSERT_TRUE(reward->IsOpen);
    EXPECT_FALSE(win->IsOpen);  // closed under the reward popup, and paid its coin then
    EXPECT_EQ(m.gd().KeyEarn, 2);
    EXPECT_EQ(win->TxtKey->GetText(), "2/10");
    EXPECT_DOUBLE_EQ(m.dm->Gold(), gold + coin);
    EXPECT_TRUE(Shown(reward->GOGem.Get()));
    EXPECT_EQ(reward->TxtGem->GetText(), "x5");
    EXPECT_TRUE(Shown(reward->GOAB.Get()));
    EXPECT_FALSE(Shown(reward->GOFG.Get()));
    EXPECT_EQ(engine::Prefs::GetInt("ClaimRewardChapterState_0_0"), 1);
    EXPECT_EQ(m.dm->Gem(), gems);  // nothing before the claim

    TapOn(eng, reward->BtnClaim->GetObject());
    EXPECT_FALSE(reward->IsOpen);
    EXPECT_EQ(m.dm->Gem(), gems + 5);
    EXPECT_EQ(Angry(), angry + 1);
    ASSERT_TRUE(win->IsOpen);  // back from the stack
    EXPECT_TRUE(Shown(win->winPrize.Get()));
    TapOn(eng, reward->BtnClaim->GetObject());  // a second tap on the gone popup pays nothing
    EXPECT_EQ(m.dm->Gem(), gems + 5);

    // The cards of the second stage: two free ones, then a video.
    auto* first = win->winPrizeItems[0].Get();
    auto* second = win->winPrizeItems[1].Get();
    auto* third = win->winPrizeItems[2].Get();
    TapOn(eng, first->btnOpenNow->GetObject());
    Run(0.7);
    const int afterFirst = m.dm->Gem() - gems - 5;
    EXPECT_TRUE(afterFirst == 3 || afterFirst == 4) << afterFirst;
    ASSERT_TRUE(Shown(&second->btnOpenNow->GetObject()));
    TapOn(eng, second->btnOpenNow->GetObject());
    Run(0.7);
    EXPECT_EQ(m.dm->Gem(), gems + 5 + 3 + 4);  // both prizes, each once
    EXPECT_FALSE(Shown(&third->btnOpenNow->GetObject()));
    EXPECT_TRUE(Shown(&third->btnWatch->GetObject()));

    Run(3.1);
    ASSERT_TRUE(Shown(&win->btnLoseIt->GetObject()));
    EXPECT_EQ(tutorial_kit::StepId(), "");
    TapOn(eng, win->btnLoseIt->GetObject());
    EXPECT_FALSE(win->IsOpen);
    EXPECT_DOUBLE_EQ(m.dm->Gold(), gold + coin);  // the coin is not paid a second time
    EXPECT_EQ(m.dm->Water(), water);             // no water before the sixth stage
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1);
    Run(1.9);
    EXPECT_EQ(tutorial_kit::StepId(), "");
    Run(0.2);  // two seconds of game time: the chain
    ASSERT_EQ(tutorial_kit::StepId(), "AngryTut1");
    const TutorialItem* shown = m.tut->CurrentTut.Get();
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0);
    Run(2);
    EXPECT_EQ(m.tut->CurrentTut.Get(), shown);  // once per win: the same step still shows
}

// What a won stage reports: the key box's gems as a chapter earn, the video card's show, click
// and view with its payout event, and the interstitial of the follow-up chain.
TEST_F(StageResults, AWinReportsTheKeyBoxGemsTheVideoCardAndTheChainsInterstitial) {
    using Rova::Models::AdActionType;
    eng.CreateObject("Tracking")->AddComponent<TrackingController>();
    auto* ads = eng.CreateObject("AdsController")->AddComponent<AdsController>();
    adskit::SetRewardedReady(*ads);
    adskit::SetInterstitialReady(*ads);
    ads->TimeShowAd = 100000;  // no interstitial between the waves
    m.res->AdsConfig.AdsShowRemoveAds = 100;
    analyticskit::Clear();
    eventkit::Clear();  // the queue is process-wide: an earlier test's card logs must not count
    Play(1);
    WinStage();
    Run(1.0 / 60 + 2 + 0.5 + 0.5 + 2 + 0.1);
    ASSERT_TRUE(reward->IsOpen);
    EXPECT_TRUE(analyticskit::Logged("earn_gem source=chapter_process amount=5"));
    TapOn(eng, reward->BtnClaim->GetObject());
    ASSERT_TRUE(win->IsOpen);

    auto cardLogs = [] {
        std::vector<AdActionType> out;
        for (const auto& l : eventkit::AdVideoLogs())
            if (l.adWhere == "LuckySlot") {
                EXPECT_EQ(l.targetLevel, 3);
                out.push_back(l.actionType);
            }
        return out;
    };
    auto* first = win->winPrizeItems[0].Get();
    auto* second = win->winPrizeItems[1].Get();
    auto* third = win->winPrizeItems[2].Get();
    TapOn(eng, first->btnOpenNow->GetObject());
    Run(0.7);
    TapOn(eng, second->btnOpenNow->GetObject());
    Run(0.7);
    ASSERT_TRUE(Shown(&third->btnWatch->GetObject()));
    EXPECT_EQ(cardLogs(), (std::vector<AdActionType>{AdActionType::show}));
    TapOn(eng, third->btnWatch->GetObject());
    EXPECT_EQ(cardLogs(), (std::vector<AdActionType>{AdActionType::show, AdActionType::click}));
    adskit::FinishRewarded(*ads);
    EXPECT_EQ(cardLogs(), (std::vector<AdActionType>{AdActionType::show, AdActionType::click, AdActionType::view}));
    EXPECT_TRUE(analyticskit::Logged("Ad_reward source=LuckySlot stage=sg3"));
    EXPECT_FALSE(analyticskit::Logged("AdReward source=LuckySlot stage=sg3"));

    Run(3.1);
    ASSERT_TRUE(Shown(&win->btnLoseIt->GetObject()));
    win->ClaimByAction = true;  // as the claim button sets it
    ads->TimeShowAd = 0;
    // From the saved stage 2 on the claim's interstitial (3 - 2 < 2), not yet the waves' (2 > 3 - 1 fails).
    m.res->AdsConfig.StageStartShowFullWave = 3;
    TapOn(eng, win->btnLoseIt->GetObject());
    // The chain, two seconds of game time later, asks for its interstitial.
    ASSERT_TRUE(eng.RunUntil([&] { return m.dm->GD().AdsShowCountRemoveAds == 1; }, 2.5, 1.0 / 60));
    adskit::FinishInterstitial(*ads);
    EXPECT_TRUE(analyticskit::Logged("AdFullDefense source=WaveSuccess"));
    const auto views = eventkit::InterstitialViews();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].adWhere, "WinStage");
    EXPECT_EQ(views[0].targetLevel, 3);
}

TEST_F(StageResults, AKeyBoxThatPaidBeforeDoesNotPayAgainAndTheCardsComeAtOnce) {
    engine::Prefs::SetInt("ClaimRewardChapterState_0_0", 1);  // a replay after a lost boss
    Play(1);
    WinStage();
    const int gems = m.dm->Gem(), angry = Angry();
    Run(1.0 / 60 + 2 + 0.5 + 0.5 + 2 + 0.1);
    EXPECT_FALSE(reward->IsOpen);
    ASSERT_TRUE(win->IsOpen);
    EXPECT_FALSE(win->gotStageReward);
    EXPECT_TRUE(Shown(win->winPrize.Get()));
    EXPECT_EQ(m.dm->Gem(), gems);
    EXPECT_EQ(Angry(), angry);
}

TEST_F(StageResults, TheSixthAndSeventhStagesShowTheWaterTheyPay) {
    struct Case {
        int stage;       // 0-based stage played
        int shown;       // water row
    };
    // Lost waves between the stages would start the booster tutorials.
    m.gd().DoneAngryTut = m.gd().DoneFastGenTut = true;
    m.res->winReward.WaterReward = 7;
    const int stageWater = m.res->GetStageWaterReward(5);
    for (const Case& c : {Case{5, stageWater / 2}, Case{6, 7}}) {
        m.gd().CurrentStage = c.stage;
        if (!m.gpc->UILoaded) Play(c.stage);
        else m.gpc->StartStage(c.stage);
        view.stageWonOffers.clear();
        const int water = m.dm->Water();
        WinStage();
        ASSERT_TRUE(win->IsOpen);
        EXPECT_EQ(win->txtWaterReward->GetText(), std::to_string(c.shown)) << c.stage;
        win->ClaimDone();
        Run(1);  // the icons fly in
        EXPECT_EQ(m.dm->Water(), water + c.shown) << c.stage;
        Run(3);
    }
}

TEST_F(StageResults, ALostLastWaveOffersTheRetryAndEveryWayOutRestartsTheStageOnce) {
    Play(2);
    m.gd().BestTotalDamage = 1e12;  // no new best: the offer comes at once
    m.dm->SetGem(4);
    killing = true;
    Run(1.5 + 4.6);
    killing = false;
    Run(1.5 + 3.2);
    ASSERT_TRUE(lose->IsOpen);
    EXPECT_FALSE(Shown(lose->GOReward.Get()));
    const int before = Restarts();
    Run(0.6);
    ASSERT_TRUE(Shown(lose->GOBGem.Get()));
    TapOn(eng, *lose->GOBGem);
    EXPECT_FALSE(lose->IsOpen);
    EXPECT_EQ(m.dm->Gem(), 0);
    EXPECT_TRUE(m.gpc->FastGen);
    EXPECT_EQ(Restarts(), before + 1);
    EXPECT_EQ(m.gpc->CurrentWave, 0);
    TapOn(eng, *lose->GOBGem);  // the gone popup: nothing more
    EXPECT_EQ(Restarts(), before + 1);
}

TEST_F(StageResults, TheGemShopOverTheLostPopupIsADetourAndTheStageRestartsOnceWhenThePlayerLeaves) {
    Play(2);
    m.gd().BestTotalDamage = 1e12;
    m.dm->SetGem(3);
    killing = true;
    Run(1.5 + 4.6);
    killing = false;
    Run(1.5 + 3.2);
    ASSERT_TRUE(lose->IsOpen);
    const int before = Restarts();
    Run(0.6);
    ASSERT_TRUE(Shown(lose->GOBGem.Get()));
    TapOn(eng, *lose->GOBGem);  // 3 gems: the shop opens over the popup
    auto* shop = m.ui->ShopPanel.Get();
    ASSERT_TRUE(shop->IsOpen);
    Run(1);
    EXPECT_FALSE(lose->IsOpen);
    EXPECT_EQ(Restarts(), before);
    EXPECT_EQ(m.dm->Gem(), 3);
    shop->OnClose();
    Run(1);
    ASSERT_TRUE(lose->IsOpen);  // back from the shop
    EXPECT_EQ(Restarts(), before);
    Run(8);
    ASSERT_TRUE(Shown(lose->GOBtnSkip.Get()));
    TapOn(eng, *lose->GOBtnSkip);
    EXPECT_FALSE(lose->IsOpen);
    EXPECT_EQ(Restarts(), before + 1);
    Run(1);
    EXPECT_EQ(Restarts(), before + 1);
}

TEST_F(StageResults, ANewBestPaysTheBestPlantsPriceWithoutClosingThenTheSkipRestarts) {
    Play(2);
    killing = true;
    Run(1.5 + 4.6);
    killing = false;
    m.gd().BestTotalDamage = 0;
    m.gpc->TotalDamage = 50;
    Run(1.5 + 3.2);
    ASSERT_TRUE(lose->IsOpen);
    EXPECT_TRUE(Shown(lose->GOReward.Get()));
    EXPECT_DOUBLE_EQ(m.gd().BestTotalDamage, m.gpc->TotalDamage);
    EXPECT_FALSE(Shown(&lose->BtnClaim->GetObject()));
    Run(2.1);
    ASSERT_TRUE(Shown(&lose->BtnClaim->GetObject()));
    const double gold = m.dm->Gold();
    const int before = Restarts();
    TapOn(eng, lose->BtnClaim->GetObject());
    EXPECT_DOUBLE_EQ(m.dm->Gold(), gold + m.ui->HighestPlantCost());
    EXPECT_TRUE(lose->IsOpen);  // paid without closing, no auto-claim
    EXPECT_FALSE(Shown(&lose->BtnClaim->GetObject()));
    Run(10);
    EXPECT_TRUE(lose->IsOpen);
    EXPECT_EQ(Restarts(), before);
    ASSERT_TRUE(Shown(lose->GOBtnSkip.Get()));
    TapOn(eng, *lose->GOBtnSkip);
    EXPECT_FALSE(lose->IsOpen);
    EXPECT_EQ(Restarts(), before + 1);
    EXPECT_DOUBLE_EQ(m.dm->Gold(), gold + m.ui->HighestPlantCost());
}

TEST_F(StageResults, TheLastStageOfAChapterPaysTheChestThenUnlocksTheNextChapterBeforeTheChain) {
    // Two chapters: stages 0-1, then 2-9; the first has a box at one key and its chest at two.
    m.res->MapData = {MapData{"c1", 2, {KeyRewardData{1, {{0, 2}}}, KeyRewardData{2, {{0, 20}}}}},
                      MapData{"c2", 10, {KeyRewardData{8, {{0, 30}}}}}};
    engine::Prefs::DeleteKey("ClaimRewardChapterState_0_1");
    Play(1);
    WinStage();
    const int gems = m.dm->Gem();
    Run(1.0 / 60 + 2 + 0.5 + 0.5 + 0.5 + 0.1);
    ASSERT_TRUE(reward->IsOpen);
    EXPECT_EQ(win->TxtKey->GetText(), "2/2");
    EXPECT_EQ(reward->TxtGem->GetText(), "x20");
    EXPECT_TRUE(win->hasToDelayRateUser);
    TapOn(eng, reward->BtnClaim->GetObject());
    EXPECT_EQ(m.dm->Gem(), gems + 20);
    ASSERT_TRUE(win->IsOpen);
    EXPECT_TRUE(Shown(win->effectUnlockChap.Get()));
    Run(2.1);
    EXPECT_TRUE(m.gpc->unlockNewChap);
    ASSERT_TRUE(Shown(&win->btnLoseIt->GetObject()));

    auto* screen = m.ui->UnlockChapterPanel.Get();
    TapOn(eng, win->btnLoseIt->GetObject());
    EXPECT_FALSE(win->IsOpen);
    EXPECT_TRUE(screen->GetObject().ActiveSelf());  // the chapter-unlocked screen, game time still held
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0);
    EXPECT_TRUE(m.ui->GOPopUps->ActiveSelf());
    Run(UnlockChapterPanel::UnlockAt + 0.05);
    EXPECT_FALSE(m.gpc->unlockNewChap);
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1);
    EXPECT_FALSE(m.ui->GOPopUps->ActiveSelf());
    EXPECT_EQ(tutorial_kit::StepId(), "");
    Run(2.1);
    EXPECT_EQ(tutorial_kit::StepId(), "AngryTut1");
    EXPECT_EQ(m.dm->Gem(), gems + 20);
    engine::Prefs::DeleteKey("ClaimRewardChapterState_0_1");
}

TEST_F(StageResults, LosingABossStageStepsBackToTheStageBeforeIt) {
    m.gd().DidMeetBoss = true;
    Play(4);
    killing = true;
    for (int i = 0; i < 400 && m.gpc->CurrentWave == 0; ++i) Run(0.05);
    ASSERT_EQ(m.gpc->CurrentWave, 1);
    killing = false;
    for (int i = 0; i < 600 && !lose->IsOpen; ++i) Run(0.05);  // the boss walks to the end
    ASSERT_TRUE(lose->IsOpen);
    EXPECT_EQ(m.dm->CurrentStage(), 3);
    EXPECT_TRUE(m.gd().checkLoseStageBoss);
    EXPECT_EQ(lose->TxtStage->GetText(), Localization::Format("STAGE", {4}));
    ASSERT_FALSE(eventkit::LevelLogs().empty());
    EXPECT_EQ(eventkit::LevelLogs().back().currentLevel, 5);  // the stage that was lost
    EXPECT_EQ(eventkit::LevelLogs().back().status, Rova::Models::LevelTrackingStatus::lose);
}

TEST_F(StageResults, OnTheSixthStageTheFirstCardIsThePlantAndAFullBoardKeepsItForTheDrone) {
    // Lost waves between the stages would start the booster tutorials.
    m.gd().DoneAngryTut = m.gd().DoneFastGenTut = true;
    m.res->winReward.WinPrizes = {WinPrize(WinPrizeType::Gem, 3), WinPrize(WinPrizeType::Gold, 1),
                                  WinPrize(WinPrizeType::Water, 0)};
    struct Case {
        bool fullBoard;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        if (!m.gpc->UILoaded) Play(5);
        else m.gpc->StartStage(5);
        m.gd().CurrentStage = 5;
        view.stageWonOffers.clear();
        m.gpc->dropPrizePlant = -1;
        WinStage();
        ASSERT_TRUE(win->IsOpen);
        for (int i = 0; i < 12; ++i)
            if (c.fullBoard && !m.At(i) && !m.Slot(i)->Locked) m.gpc->AddPlant(PlantShowUpType::Straight, 0, i, false);
        const auto levels = m.Levels();
        const int plants = int(std::count_if(levels.begin(), levels.end(), [](int l) { return l >= 0; }));
        const int level = ClaimWinPanel::PrizePlantLevel();
        Run(1.0 / 60 + 2 + 0.5 + 0.5 + 0.5 + 0.1);  // no box at six keys: the cards
        auto* card = win->winPrizeItems[0].Get();
        ASSERT_TRUE(Shown(&card->btnOpenNow->GetObject())) << c.fullBoard;
        TapOn(eng, card->btnOpenNow->GetObject());
        Run(0.7);
        EXPECT_EQ(card->txtPlantLevel->GetText(), "Lv." + std::to_string(level + 1));
        const auto after = m.Levels();
        const int now = int(std::count_if(after.begin(), after.end(), [](int l) { return l >= 0; }));
        EXPECT_EQ(now, c.fullBoard ? plants : plants + 1) << c.fullBoard;
        EXPECT_EQ(m.gpc->dropPrizePlant, c.fullBoard ? level : -1) << c.fullBoard;
        win->ClaimDone();
        Run(3);
    }
}

namespace {
struct RatePrompt {
    bool canShowRate;
    bool rated;
    bool opens;
};
}  // namespace

// Stage 2 is reached by the win; with stageShowRate -2 the rule (stage - stageShowRate == 4) holds.
void RateAfterWin(StageResults& t, const RatePrompt& c) {
    SCOPED_TRACE(testing::Message() << "canShowRate " << c.canShowRate << " rated " << c.rated);
    t.m.gd().stageShowRate = -2;
    t.m.gd().CanShowRate = c.canShowRate;
    t.m.gd().Rated = c.rated;
    t.m.gd().ShowRateCount = 0;
    t.m.gd().DoneAngryTut = true;  // the win reaches the angry stage: its tutorial would close the prompt
    auto* rate = t.m.ui->RatePanel.Get();
    t.Play(1);
    t.WinStage();
    t.Run(1.0 / 60 + 2 + 0.5 + 0.5 + 2 + 0.1);
    TapOn(t.eng, t.reward->BtnClaim->GetObject());
    t.Run(3.1);
    TapOn(t.eng, t.win->btnLoseIt->GetObject());
    t.Run(2.1);  // the chain
    EXPECT_FALSE(rate->IsOpen);
    t.Run(0.5);
    EXPECT_EQ(rate->IsOpen, c.opens);
    EXPECT_TRUE(t.m.gd().CanShowRate);  // armed by this win if it was not
    EXPECT_EQ(t.m.gd().stageShowRate, c.opens ? 3 : -2);
    EXPECT_EQ(t.m.gd().ShowRateCount, c.opens ? 1 : 0);
}

TEST_F(StageResults, AWinArmsTheRatePromptWithoutShowingIt) { RateAfterWin(*this, {false, false, false}); }
TEST_F(StageResults, TheNextWinOpensTheRatePromptHalfASecondAfterTheChain) { RateAfterWin(*this, {true, false, true}); }
TEST_F(StageResults, ARatedPlayerIsNeverAskedAgain) { RateAfterWin(*this, {true, true, false}); }
