/*
 * Checks DataManager, which holds the running game state: its setters and their events, tracking,
 * the two timers, the settling of time away and the gate for interstitial ads. The fixture builds
 * a small scene of real managers, and handlers on DataManager's events note in asked what the
 * state demanded. Tests put values straight into gd(), call one operation or let the engine run
 * some seconds, then compare the record, asked and the scene. There is no DataFactory at first; a
 * test that needs files adds one, loads it, and from then on gd() is the factory's record.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "support/AdsKit.h"
#include "ads/UserClassifyData.h"
#include "analytics/RovaTracking.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "foundation/Extensions.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"
#include "support/EventQueueKit.h"
#include "tutorial/TutorialController.h"
#include "ui/QuickBuyPlantButton.h"
#include "ui/UIController.h"
#include "ui/popups/LabResearchPanel.h"
#include "ui/popups/OfflineRewardPanel.h"
#include "ui/popups/RewardPanel.h"

using engine::Engine;
using engine::Log;

namespace {

// The game state with the managers it talks to, on built-in configuration and a hand-set clock.
struct DataManagerFixture : ::testing::Test {
    eventkit::Scope events;  // what this test reports, alone
    TempDataFolder folder;
    save_kit::ScopedClock clock;
    Engine eng;
    GamePlayResource* res = nullptr;
    DataManager* dm = nullptr;
    GameplayController* gpc = nullptr;
    UIController* ui = nullptr;
    AdsController* ads = nullptr;
    RovaTracking* track = nullptr;
    TutorialController* tut = nullptr;
    OfflineRewardPanel* offline = nullptr;
    RewardPanel* reward = nullptr;
    LabResearchPanel* lab = nullptr;
    std::vector<GridPlantController*> slots;
    // What the state asked of the game above it, in order, next to the scene's own answers.
    struct Asked {
        std::vector<bool> skillNotice;
        std::vector<int> slotsReady;
        std::vector<std::pair<int, int>> offlinePlants;  // count, level
        int angryEnds = 0, fastGenRuns = 0, fastGenStops = 0, labDone = 0, settlements = 0;
    } asked;
    // Declared last and so destroyed first, before asked and the objects of the scene. The
    // handlers write through this, and the events are static and outlast the fixture.
    engine::Subscriptions askedSubs;

    // The handlers are in place before the scene exists, so nothing raised while it is built is
    // missed. The panels, texts and slots are then wired between BeginBuild and EndBuild, so the
    // whole scene is connected when the build ends.
    void SetUp() override {
        askedSubs.Add(DataManager::OnSkillNoticeChange.Subscribe([this](bool on) { asked.skillNotice.push_back(on); }));
        askedSubs.Add(DataManager::OnSlotReady.Subscribe([this](int i) { asked.slotsReady.push_back(i); }));
        askedSubs.Add(DataManager::OnOfflinePlants.Subscribe(
            [this](int count, int level) { asked.offlinePlants.emplace_back(count, level); }));
        askedSubs.Add(DataManager::OnAngryEnd.Subscribe([this] { ++asked.angryEnds; }));
        askedSubs.Add(DataManager::OnFastGenRun.Subscribe([this] { ++asked.fastGenRuns; }));
        askedSubs.Add(DataManager::OnFastGenStop.Subscribe([this] { ++asked.fastGenStops; }));
        askedSubs.Add(DataManager::OnLabResearchDone.Subscribe([this] { ++asked.labDone; }));
        askedSubs.Add(DataManager::OnOfflineSettle.Subscribe([this] { ++asked.settlements; }));
        res = save_kit::AddBuiltInConfig(eng);
        res->SetEnabled(false);  // tables as synchronised; no start-up routine
        eng.BeginBuild();
        dm = eng.CreateObject("DataManager")->AddComponent<DataManager>();
        gpc = eng.CreateObject("GameplayController")->AddComponent<GameplayController>();
        ui = eng.CreateObject("UIController")->AddComponent<UIController>();
        ads = eng.CreateObject("AdsController")->AddComponent<AdsController>();
        track = eng.CreateObject("RovaTracking")->AddComponent<RovaTracking>();
        tut = eng.CreateObject("TutorialController")->AddComponent<TutorialController>();
        tut->TutContent = eng.CreateObject("TutContent");
        // An active TutContent counts as a tutorial on show and would keep the offline offer
        // closed, so it starts hidden.
        tut->TutContent->SetActive(false);
        offline = eng.CreateObject("OfflineRewardPanel")->AddComponent<OfflineRewardPanel>();
        offline->AutoClose = false;  // the offer waits for the player
        reward = eng.CreateObject("RewardPanel")->AddComponent<RewardPanel>();
        lab = eng.CreateObject("LabResearchPanel")->AddComponent<LabResearchPanel>();
        lab->txtPlantLevel = eng.CreateObject("TxtLabPlantLevel")->AddComponent<engine::Text>();
        ui->OfflineRewardPanel = offline;
        ui->RewardPanel = reward;
        ui->LabResearchPanel = lab;
        ui->TxtLabTime = eng.CreateObject("TxtLabTime")->AddComponent<engine::Text>();
        ui->TfHand = eng.CreateObject("Hand");
        ui->TfHand->SetActive(false);
        ui->GOBtnSkillNotice = eng.CreateObject("SkillNotice");
        ui->GOBtnSkillNotice->SetActive(false);
        ui->TxtBtnLab = eng.CreateObject("TxtBtnLab")->AddComponent<engine::Text>();
        // The board gets as many slots as the saved grid has entries. UpdateGridPlant refuses to
        // write from a shorter board.
        for (int i = 0; i < GameData::GridSize; ++i) {
            slots.push_back(eng.CreateObject("Slot" + std::to_string(i))->AddComponent<GridPlantController>());
            slots.back()->TxtIndex = eng.CreateObject("SlotIndex")->AddComponent<engine::Text>();
            gpc->GridPlants.push_back(slots.back());
        }
        eng.EndBuild();
        // Without a DataFactory the manager logs a line when it is created. It is removed here, so
        // tests can count log lines from zero.
        Log::Clear();
    }

    // Asks the manager each time, because the record changes its place when a DataFactory is
    // added: values set before that stay in the manager's own record. Add and load the factory
    // first, then fill gd().
    GameData& gd() { return dm->GD(); }
    double Now() const { return Extensions::NowStamp(); }
};

}  // namespace

// ---------------------------------------------------------------- properties and events

TEST_F(DataManagerFixture, SettersRaiseTheirEventAndSaveAsStated) {
    // The factory has to be loaded before the cases run, since Save does nothing before a load and
    // no file would ever appear.
    auto* factory = eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
    factory->LoadDataGame();
    const std::string path = factory->dataPath;
    // One row states the full contract of a setter. A null event means the setter raises none of
    // its own, and a null stored means it must not write the file, which is checked as strictly as
    // a save.
    struct Case {
        const char* name;
        std::function<void()> set;
        engine::Event<>* event;                          // null: no event
        std::function<double(const GameData&)> stored;   // null: no save
    };
    const std::vector<Case> cases = {
        {"Gold", [&] { dm->SetGold(5); }, &dm->OnGoldChange, nullptr},
        {"Gem", [&] { dm->SetGem(5); }, &dm->OnGemChange, [](const GameData& g) { return g.Gem; }},
        {"HighestPlantLevel", [&] { dm->SetHighestPlantLevel(5); }, &dm->OnHighestPlantLevelChange,
         [](const GameData& g) { return g.HighestPlantLevel; }},
        {"Water", [&] { dm->SetWater(5); }, &dm->OnWaterChange, [](const GameData& g) { return g.LabResearch.Water; }},
        {"CurrentStage", [&] { dm->SetCurrentStage(5); }, nullptr, [](const GameData& g) { return g.CurrentStage; }},
        {"BoostAngry", [&] { dm->SetBoostAngry(5); }, nullptr, [](const GameData& g) { return g.BoostAngry; }},
        {"BoostSlowDown", [&] { dm->SetBoostSlowDown(5); }, nullptr, [](const GameData& g) { return g.BoostSlowDown; }},
        {"NativeAdsStamp", [&] { dm->SetNativeAdsByAnotherAdsTypeTimeStamp(5); }, nullptr,
         [](const GameData& g) { return g.NativeAdsByAnotherAdsTypeTimeStamp; }},
        {"TimeAngry", [&] { dm->SetTimeAngry(5); }, &dm->OnTimeAngryChange, nullptr},
        {"TimeFastGen", [&] { dm->SetTimeFastGen(5); }, &dm->OnTimeFastGenChange, nullptr},
        {"TimeDoubleRich", [&] { dm->SetTimeDoubleRich(5); }, &dm->OnTimeDoubleRichChange, nullptr},
        {"TimeAutoMerge", [&] { dm->SetTimeAutoMerge(5); }, &dm->OnTimeAutoMergeChange, nullptr},
        {"TimeSlowDown", [&] { dm->SetTimeSlowDown(5); }, &dm->OnTimeSlowDownChange, nullptr},
    };
    for (auto& c : cases) {
        int raised = 0;
        // The optional keeps the subscription inside one pass, so the handler is gone before the
        // next row starts and the raised it refers to ends.
        std::optional<engine::Subscription> sub;
        if (c.event) sub = c.event->Subscribe([&] { ++raised; });
        // The file is removed before each setter, so a file found afterwards can come from this
        // setter alone.
        std::remove(path.c_str());
        c.set();
        EXPECT_EQ(raised, c.event ? 1 : 0) << c.name;
        GameData onDisk;
        EXPECT_EQ(save_kit::ReadSaveFile(path, onDisk), bool(c.stored)) << c.name;
        if (c.stored) {
            EXPECT_EQ(c.stored(onDisk), 5) << c.name;
        }
    }
    // Gold and the booster time were not written to disk, but the record in memory must have them.
    EXPECT_EQ(gd().Gold, 5);
    EXPECT_EQ(gd().LabResearch.Water, 5);
    EXPECT_EQ(gd().TimeSlowDown, 5);
}

TEST_F(DataManagerFixture, EventSeesTheNewValue) {
    double seen = -1;
    // The handler reads the value back through the manager, so it would see the old amount if the
    // event were raised before the value is stored.
    auto sub = dm->OnGoldChange.Subscribe([&] { seen = dm->Gold(); });
    dm->AddGold(12.5, "test", "");
    EXPECT_EQ(seen, 12.5);
}

TEST_F(DataManagerFixture, StageIsKeptWithinTheStagesAndANewBlockForgetsItsBoss) {
    // The boss mark depends on the number as passed, not as stored. 300 is stored as 299 and still
    // clears the mark, as 10 does, while -7 is stored as 0 and keeps it. The rows fit a test for
    // multiples of ten made before the limit of 0 to 299 is applied.
    struct Case { int set; bool meetBefore; int stored; bool meetAfter; };
    for (auto c : std::vector<Case>{{300, true, 299, false},
                                    {299, true, 299, true},
                                    {10, true, 10, false},
                                    {12, true, 12, true},
                                    {-7, true, 0, true},
                                    {INT_MAX, true, 299, true}}) {
        gd().DidMeetBoss = c.meetBefore;
        dm->SetCurrentStage(c.set);
        EXPECT_EQ(dm->CurrentStage(), c.stored) << c.set;
        EXPECT_EQ(gd().DidMeetBoss, c.meetAfter) << c.set;
    }
}

TEST_F(DataManagerFixture, FlagsWriteTheirPreferencesAndTheSkillMark) {
    dm->SetDoneHardTut(true);
    EXPECT_EQ(engine::Prefs::GetInt("DoneHardTut"), 1);
    dm->SetDoneHardTut(false);
    // The default of 7 tells a written 0 from a missing key, which would come back as 7.
    EXPECT_EQ(engine::Prefs::GetInt("DoneHardTut", 7), 0);
    dm->SetOnNotiBtnSkill(true);
    EXPECT_EQ(asked.skillNotice, std::vector<bool>{true});
    EXPECT_TRUE(ui->GOBtnSkillNotice->ActiveSelf());  // the hub shows the mark
    EXPECT_TRUE(gd().onNotiBtnSkill);
}

TEST_F(DataManagerFixture, LastFreeGemVideoOfACycleStartsTheWait) {
    // With a limit of 3 the second video leaves the wait at -1, the mark for no wait, and the
    // third sets it to 300 seconds. The money tree has its own count and its own wait under the
    // same limit.
    res->AdsConfig.MaxFreeGemAds = 3;
    dm->SetCountWatchFreeGem(2);
    EXPECT_EQ(gd().TimeWatchFreeGem, -1);
    dm->SetCountWatchFreeGem(3);
    EXPECT_EQ(gd().TimeWatchFreeGem, 300);
    dm->SetCountWatchFreeGemMoneyTree(3);
    EXPECT_EQ(gd().TimeWatchFreeGemMoneyTree, 300);
}

// ---------------------------------------------------------------- operations and tracking

TEST_F(DataManagerFixture, GoldIsTrackedAsWholeUnitsAndBigSumsArriveWhole) {
    int raised = 0;
    auto sub = dm->OnGoldChange.Subscribe([&] { ++raised; });
    dm->SetCurrentStage(4);
    dm->AddGold(0.9, "offline", "x");
    // The event follows the gold in the record, which did change by 0.9. Tracking follows whole
    // units, so the two can differ.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(eventkit::ResourceEvents().empty());  // truncates to 0: nothing sent

    dm->AddGold(5e12, "cheat", "");  // beyond 32 bits
    dm->UseGold(3.7, "unlock_slot", "slot_5");
    // Far more than a 64-bit integer holds. Converting such a double directly is undefined in C++,
    // so the amount has to be limited first and arrives as INT64_MAX.
    dm->AddGold(1e300, "cheat", "");
    const auto& ev = eventkit::ResourceEvents();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].flow, "earn");
    EXPECT_EQ(ev[0].currency, "gold");
    // The level sent is the stage plus one: stage 4 is reported as 5.
    EXPECT_EQ(ev[0].targetLevel, 5);
    EXPECT_EQ(ev[0].amount, 5'000'000'000'000);
    EXPECT_EQ(ev[1].flow, "spend");
    EXPECT_EQ(ev[1].amount, 3);
    EXPECT_EQ(ev[1].sourceDetail, "slot_5");
    EXPECT_EQ(ev[2].amount, INT64_MAX);
    EXPECT_EQ(DataManager::TrackedAmount(std::nan("")), 0);
    // Cut towards zero and not rounded down: -2.9 becomes -2.
    EXPECT_EQ(DataManager::TrackedAmount(-2.9), -2);
}

TEST_F(DataManagerFixture, OnlyStoredBoostersAreAddedAndTracked) {
    // These two types have no count in the record. The call must then do nothing at all: no count,
    // no save and no event.
    dm->AddBoost(TypeBooster::OnDouble, 2, "shop", "");
    dm->AddBoost(TypeBooster::OnFairy, 2, "shop", "");
    EXPECT_EQ(gd().BoostDoubleRich, 0);
    EXPECT_EQ(dm->SaveCount(), 0);
    EXPECT_TRUE(eventkit::ResourceEvents().empty());

    dm->AddBoost(TypeBooster::OnAngry, 2, "reward", "key");
    // Boosters differ here from gold and water, where an amount of 0 sends nothing.
    dm->AddBoost(TypeBooster::OnFastGen, 0, "reward", "key");  // tracked even for 0
    dm->RemoveBoost(TypeBooster::OnAutoMerge, 1, "use", "");  // may go below 0
    EXPECT_EQ(gd().BoostAngry, 2);
    EXPECT_EQ(gd().BoostAutoMerge, -1);
    const auto& ev = eventkit::ResourceEvents();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].currency, "OnAngry");
    EXPECT_EQ(ev[1].currency, "OnFastGen");
    EXPECT_EQ(ev[1].amount, 0);
    EXPECT_EQ(ev[2].flow, "spend");
    EXPECT_EQ(ev[2].currency, "OnAutoMerge");

    gd().BoostAngry = INT_MAX - 1;
    dm->AddBoost(TypeBooster::OnAngry, 10, "reward", "");
    EXPECT_EQ(gd().BoostAngry, INT_MAX);  // no wrap to a negative count
}

TEST_F(DataManagerFixture, WaterIsAddedWithItsEventAndTracked) {
    int raised = 0;
    auto sub = dm->OnWaterChange.Subscribe([&] { ++raised; });
    dm->AddWater(30, "stage", "");
    // An amount of 0 still raises the event, hence two raises, but is not tracked, hence one
    // resource event.
    dm->AddWater(0, "stage", "");
    EXPECT_EQ(dm->Water(), 30);
    EXPECT_EQ(raised, 2);
    ASSERT_EQ(eventkit::ResourceEvents().size(), 1u);
    EXPECT_EQ(eventkit::ResourceEvents()[0].currency, "water");
}

TEST_F(DataManagerFixture, ChaptersAndKeys) {
    // The keys are the stages at which the chapters end. Stage 9 is below 10 and belongs to
    // chapter 0, stage 10 opens chapter 1, and stage 60 is past the last key but stays in the last
    // chapter, 2.
    res->MapData.assign(3, MapData{});
    res->MapData[0].Key = 10;
    res->MapData[1].Key = 25;
    res->MapData[2].Key = 45;
    EXPECT_EQ(dm->ChapterByStage(9), 0);
    EXPECT_EQ(dm->ChapterByStage(10), 1);
    EXPECT_EQ(dm->ChapterByStage(60), 2);
    // A chapter's keys are those earned beyond the key of the chapter before it: of 30, chapter 2
    // gets 30 - 25 = 5, and chapter 1, where stage 12 lies, gets 30 - 10 = 20. Chapter 0 has none
    // before it and gets all 30, and the result does not go below 0.
    gd().KeyEarn = 30;
    EXPECT_EQ(dm->GetKeyByChap(0), 30);
    EXPECT_EQ(dm->GetKeyByChap(2), 5);
    EXPECT_EQ(dm->GetKeyByChap(3), 0);
    EXPECT_EQ(dm->GetKeyByChap(9), 0);  // past the table: no read beyond it
    gd().CurrentStage = 12;
    EXPECT_EQ(dm->Chapter(), 1);
    EXPECT_EQ(dm->KeyByChap(), 20);
}

TEST_F(DataManagerFixture, RatePopupIsDueExactlyFourStagesOn) {
    gd().stageShowRate = 11;
    // The test is for equality: 11 + 4 = 15 asks, 14 and 16 do not. A stage that jumps over 15
    // would not bring the popup.
    for (int stage : {14, 15, 16}) {
        gd().CurrentStage = stage;
        EXPECT_EQ(dm->CheckShowRate(), stage == 15) << stage;
    }
}

TEST_F(DataManagerFixture, ShopLevelFollowsTheHighestPlantAfterTheLastResearch) {
    auto& line = res->LabResearchDatabase.Manual;
    // A reference, so the two assignments change the table that the manager reads.
    line.conditionLevel = {5, 10, 20, 30, 40};
    line.timeNeed = {1, 1};
    gd().LabResearch.Manual.Level = 2;
    gd().HighestPlantLevel = 80;
    EXPECT_EQ(dm->ShopLevelPlant(), 2);  // still researching: the lab level
    gd().LabResearch.Manual.onMaxResearch = true;
    EXPECT_EQ(dm->ShopLevelPlant(), 40 - 9);  // far above every condition: the last one
    gd().HighestPlantLevel = 25;
    // 30 is the first condition above a highest plant of 25, and the shop level is nine below it,
    // 21. With 80 no condition is above, so the last one counts: 40 - 9 = 31.
    EXPECT_EQ(dm->ShopLevelPlant(), 30 - 9);
    gd().HighestPlantLevel = 10;  // below c[t] - 1
    EXPECT_EQ(dm->ShopLevelPlant(), 2);
    EXPECT_EQ(dm->HighestCanBuyLevelPlant(), dm->ShopLevelPlant());
    EXPECT_EQ(dm->DroneLevelPlant(), dm->ShopLevelPlant());
}

TEST_F(DataManagerFixture, AutomaticLevelStaysBelowTheShopLine) {
    // The automatic level is held to the shop level less one: shop 3 limits 4 to 2, while shop 5
    // leaves 1 alone. Shop level 0 sets no limit, so 4 stays 4.
    struct Case { int shop, autoLevel, expected; };
    for (auto c : std::vector<Case>{{0, 4, 4}, {3, 4, 2}, {5, 1, 1}}) {
        gd().LabResearch.Manual.Level = c.shop;
        gd().LabResearch.Auto.Level = c.autoLevel;
        EXPECT_EQ(dm->AutoLevelPlant(), c.expected) << c.shop << "/" << c.autoLevel;
    }
}

TEST_F(DataManagerFixture, PlantLevelRulesAtAndBelowTheLastLevel) {
    // Six plant levels with hand-set thresholds; the last-level lines have three and four entries.
    const int quick[] = {1, 1, 3, 5, 5, 8};
    const int video[] = {0, 2, 2, 4, 6, 9};
    // Six records make 5 the last level. A highest level of 5 or more takes the other branch,
    // which reads the short lists set below instead of the records.
    res->PlantDatas.resize(6);
    for (size_t i = 0; i < 6; ++i) {
        res->PlantDatas[i].QuickBuyLevelUnlock = quick[i];
        res->PlantDatas[i].VideoLevelUnlock = video[i];
    }
    res->PlantDatabase.QuickBuyLevelUnlock = {2, 4, 6};
    res->PlantDatabase.VideoLevelUnlock = {1, 3, 5, 7};
    // For a highest level of 2 the cost rule looks for a quick threshold with threshold - 1 above
    // 2. The 5 at index 3 is the first, and 3 - 1 gives 2. Quick buy stays 0 below the last level.
    // At the last level, three entries give 2 for cost and quick buy, while four entries give 4
    // for video.
    struct Case { int highest, cost, quickBuy, video; };
    // Below the last level: the first record whose threshold - 1 is above the level, minus one.
    for (auto c : std::vector<Case>{{0, 1, 0, 0},    // quick 3 at index 2; video 2 at index 1
                                    {1, 1, 0, 2},    // quick 3 at 2; video 4 at 3
                                    {2, 2, 0, 2},    // quick 5 at 3; video 4 at 3
                                    {4, 4, 0, 3},    // quick 8 at 5; video 6 at 4
                                    {5, 2, 2, 4},    // the last level: the table lengths
                                    {9, 2, 2, 4}}) {
        gd().HighestPlantLevel = c.highest;
        EXPECT_EQ(dm->CostBuyLevelPlant(), c.cost) << c.highest;
        EXPECT_EQ(dm->QuickBuyLevelPlant(), c.quickBuy) << c.highest;
        EXPECT_EQ(dm->VideoLevelPlant(), c.video) << c.highest;
    }
    // No threshold above the level: 0.
    for (auto& p : res->PlantDatas) p.QuickBuyLevelUnlock = 1;
    gd().HighestPlantLevel = 3;
    EXPECT_EQ(dm->CostBuyLevelPlant(), 0);
}

TEST_F(DataManagerFixture, BoardIsWrittenSlotBySlot) {
    std::vector<PlantController*> plants;
    for (int level : {3, 7}) {
        plants.push_back(eng.CreateObject("Plant")->AddComponent<PlantController>());
        plants.back()->Level = level;
    }
    slots[0]->SetCurrentPlant(plants[0]);
    slots[11]->SetCurrentPlant(plants[1]);
    // A leftover from an earlier board. Slot 5 is empty now, so the write has to replace the 9
    // with -1, the mark of an empty slot.
    gd().GridPlant[5] = 9;
    dm->UpdateGridPlant();
    std::vector<int> expected(12, -1);
    expected[0] = 3;
    expected[11] = 7;
    EXPECT_EQ(gd().GridPlant, expected);

    gpc->GridPlants.resize(4);  // a board that is not built must not wipe the saved one
    dm->UpdateGridPlant();
    EXPECT_EQ(gd().GridPlant, expected);
    EXPECT_EQ(Log::Count("UpdateGridPlant"), 1u);
}

TEST_F(DataManagerFixture, SkillRecordById) {
    // The wanted id is the second entry, so a lookup that took the first or went by position would
    // fail. An unknown id gives null, which a caller has to check.
    gd().skillInfor = {SkillInfor(100001, 1, StateSkill::Unlock), SkillInfor(100004, 2, StateSkill::Lock)};
    ASSERT_NE(dm->GetSkillInfor(100004), nullptr);
    EXPECT_EQ(dm->GetSkillInfor(100004)->level, 2);
    EXPECT_EQ(dm->GetSkillInfor(100009), nullptr);
}

// ---------------------------------------------------------------- the booster timer

TEST_F(DataManagerFixture, AngryBoosterCountsDownAndStopsOnTheTickAfterZero) {
    gd().TimeAngry = 3;
    gd().Angrying = true;
    gpc->isBoostAngryActive = true;
    std::vector<int> seen;
    auto sub = dm->OnTimeAngryChange.Subscribe([&] { seen.push_back(dm->TimeAngry()); });
    dm->StartUpdateTimerBooster(false);  // first tick at once
    // With false the first tick comes inside the call, so 3 is already 2 before the engine runs.
    EXPECT_EQ(seen, std::vector<int>{2});
    // The extra tenth of a second keeps the end of the run away from a tick, so rounding cannot
    // decide whether the second tick is counted.
    eng.RunFor(2.1);
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
    // Reaching 0 does not end the effect. The next tick finds the time used up, clears the flag
    // and raises OnAngryEnd once; no further time event follows.
    EXPECT_TRUE(gd().Angrying);
    EXPECT_EQ(asked.angryEnds, 0);
    eng.RunFor(1.0);
    EXPECT_FALSE(gd().Angrying);
    EXPECT_EQ(asked.angryEnds, 1);
    eng.RunFor(3.0);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(asked.angryEnds, 1);
}

TEST_F(DataManagerFixture, EveryTimedBoosterEndsItsEffect) {
    gd().TimeDoubleRich = 1, gd().DoubleRiching = true;
    gd().TimeAutoMerge = 1, gd().AutoMergeing = true;
    gd().TimeSlowDown = 1, gd().SlowDowning = true;
    gd().TimeFastGen = 10;  // counted by the match, not here
    gpc->GetObject().SetActive(false);  // keep the match's own countdown out of this count
    dm->StartUpdateTimerBooster(true);
    EXPECT_EQ(gd().TimeDoubleRich, 1);  // waits a second first
    eng.RunFor(1.1);
    EXPECT_EQ(gd().TimeDoubleRich, 0);
    // As with the angry booster, the effect holds through the second in which the time shows 0 and
    // ends on the tick after it.
    EXPECT_TRUE(gd().DoubleRiching);
    eng.RunFor(1.0);
    EXPECT_FALSE(gd().DoubleRiching);
    EXPECT_FALSE(gd().AutoMergeing);
    EXPECT_FALSE(gd().SlowDowning);
    EXPECT_EQ(gd().TimeFastGen, 10);
}

TEST_F(DataManagerFixture, APopupStallsBoostersWhileRealTimeTimersRunOn) {
    gd().TimeAngry = 10;
    gd().TimeFastGen = 10;
    gpc->RunFastGen();  // the match counts its fast generation on game time
    gd().TimeUnlockSlot = 10;
    // The countdown of a lab line belongs to the real-time timer, together with the slot wait and
    // the pause between ads; the booster timer does not touch it.
    gd().LabResearch.Manual = {0, 10, 10, 1, LabResearchState::Cooldown, false};
    ads->TimeShowAd = 10;
    dm->StartUpdateTimerBooster(true);
    dm->StartUpdateTimer();  // first tick at once
    EXPECT_EQ(gd().TimeUnlockSlot, 9);
    // A time scale of 0 is what a popup does to the game. Booster ticks wait on game time and
    // stand still, while the other timer goes on: 9 after the first tick, 6 three seconds later.
    eng.SetTimeScale(0);
    eng.RunFor(3.1);
    EXPECT_EQ(gd().TimeAngry, 10);
    EXPECT_EQ(gd().TimeUnlockSlot, 6);
    EXPECT_EQ(gd().LabResearch.Manual.Time, 6);
    EXPECT_EQ(ads->TimeShowAd, 6);

    dm->StopTimeBoostItem();
    EXPECT_EQ(asked.fastGenStops, 1);
    // Game time runs again, yet the boosters stay at 10: the stop ended their timer, and a
    // restored time scale does not bring it back. StartTimeBoostItem has to be called.
    eng.SetTimeScale(1);
    eng.RunFor(3.0);
    EXPECT_EQ(gd().TimeAngry, 10);  // stopped with the popup
    dm->StartTimeBoostItem(false);
    EXPECT_EQ(gd().TimeAngry, 9);
    EXPECT_EQ(asked.fastGenRuns, 1);
}

TEST_F(DataManagerFixture, RestartingATimerKeepsOneRunning) {
    gd().TimeAngry = 100;
    dm->StartUpdateTimerBooster(true);
    dm->StartUpdateTimerBooster(true);
    dm->StartUpdateTimerBooster(true);
    eng.RunFor(2.1);
    // Two seconds take two ticks from 100. If the earlier timers were still running beside the
    // third, 94 would be left.
    EXPECT_EQ(gd().TimeAngry, 98);
}

// ---------------------------------------------------------------- the real-time timer

TEST_F(DataManagerFixture, SlotUnlockMarksAfterOneTick) {
    // Six open slots make index 6 the next to open. The slot shows its index plus one, hence the 7
    // below.
    gd().SlotUnlockedCount = 6;
    // Negative values are marks: -1 means no wait and -2 that the slot is ready, and a tick leaves
    // both as they are. A wait that comes to 0 or is already past it becomes -2 and announces the
    // slot, so 1, 0, -3 and -9 end alike.
    struct Case { int before, after; bool refreshed; };
    for (auto c : std::vector<Case>{{1, -2, true}, {5, 4, false}, {0, -2, true}, {-3, -2, true},
                                    {-9, -2, true}, {-1, -1, false}, {-2, -2, false}}) {
        // Both traces are wiped for each row, because a row that expects no refresh would
        // otherwise see the one before it.
        asked.slotsReady.clear();
        slots[6]->TxtIndex->SetText("");
        gd().TimeUnlockSlot = c.before;
        dm->StartUpdateTimer();
        EXPECT_EQ(gd().TimeUnlockSlot, c.after) << c.before;
        EXPECT_EQ(asked.slotsReady, c.refreshed ? std::vector<int>{6} : std::vector<int>{}) << c.before;
        EXPECT_EQ(slots[6]->TxtIndex->GetText(), c.refreshed ? "7" : "") << c.before;  // the slot redrew itself
    }
    gd().SlotUnlockedCount = 12;  // every slot open: nothing to refresh, nothing read past the board
    gd().TimeUnlockSlot = -3;
    dm->StartUpdateTimer();
    EXPECT_EQ(gd().TimeUnlockSlot, -2);
}

TEST_F(DataManagerFixture, LabResearchCountsDownThenLevelsUpOnce) {
    auto& line = gd().LabResearch.Auto;
    // The level is 2, three seconds remain and the line is in Cooldown with order 1. The first
    // tick comes inside StartUpdateTimer, so the time runs 2, 1, 0 within two further seconds.
    line = {2, 3, 3, 1, LabResearchState::Cooldown, false};
    int ticks = 0;
    auto sub = UIController::ChangeTextTimeInLab.Subscribe([&] { ++ticks; });
    dm->StartUpdateTimer();
    EXPECT_EQ(line.Time, 2);
    EXPECT_EQ(ui->TxtLabTime->GetText(), "00:00:02");
    eng.RunFor(2.1);
    EXPECT_EQ(line.Time, 0);
    EXPECT_EQ(line.State, LabResearchState::Leveling);
    // At time 0 the line is only marked as Leveling. The tick after that raises the level, frees
    // the order and sets the line to Waiting, which is why the popup gets its refresh a second
    // later.
    EXPECT_EQ(line.Level, 2);
    EXPECT_EQ(ticks, 3);
    eng.RunFor(1.0);
    EXPECT_EQ(line.Level, 3);
    EXPECT_EQ(line.State, LabResearchState::Waiting);
    EXPECT_EQ(line.Order, 0);
    EXPECT_EQ(asked.labDone, 1);
    EXPECT_EQ(lab->txtPlantLevel->GetText(), "Lv." + std::to_string(res->LabResearchDatabase.Manual.conditionLevel[0]));  // the hub let the lab popup refresh
    EXPECT_FALSE(ui->TxtBtnLab->GetText().empty());       // the buttons were checked
    EXPECT_NE(QuickBuyPlantButton::Instance(), nullptr);  // and the quick-buy button refreshed
    eng.RunFor(5.0);
    EXPECT_EQ(line.Level, 3);  // once, even though the popup's cards did not reset the line
}

TEST_F(DataManagerFixture, AnUnknownLabStateWaitsAgainOnTheTick) {
    auto& line = gd().LabResearch.Manual;
    // State 5 stands for a value that came from a file and matches no known state. The line must
    // fall back to Waiting without a level gained, and a log line names the number.
    line = {1, 50, 60, 2, LabResearchState(5), false};
    dm->UpdateLabResearchData(line, 1);
    EXPECT_EQ(line.State, LabResearchState::Waiting);
    EXPECT_EQ(line.Level, 1);  // nothing applied
    EXPECT_EQ(line.Order, 0);
    EXPECT_EQ(Log::Count("lab line in unknown state 5"), 1u);
    EXPECT_EQ(asked.labDone, 0);
}

TEST_F(DataManagerFixture, LabCountdownShowsTheLineThatStartedLast) {
    // This local name hides the fixture's lab, the popup; here it means the two research lines of
    // the record.
    auto& lab = gd().LabResearch;
    const auto R = LabResearchState::Cooldown, I = LabResearchState::Waiting;
    // One second passes before the text is read, so 101 shows as 00:01:40 and 51 as 00:00:50. The
    // higher order decides, and with equal orders the shorter time. 90002 leaves 90001 seconds,
    // one day and 3601 seconds, written as 1.01:00:01.
    struct Case { LabResearchState autoState; int autoOrder, autoTime; LabResearchState manualState; int manualOrder, manualTime; const char* text; };
    for (auto c : std::vector<Case>{{R, 1, 101, R, 2, 51, "00:00:50"},   // the later start shows
                                    {R, 2, 101, R, 1, 51, "00:01:40"},
                                    {R, 0, 101, R, 0, 51, "00:00:50"},   // same order: the shorter
                                    {I, 0, 0, R, 0, 91, "00:01:30"},
                                    {R, 0, 91, I, 0, 0, "00:01:30"},
                                    {R, 0, 50, I, 0, -10, "00:00:00"},  // shop line overdue
                                    {R, 0, 90002, I, 0, 0, "1.01:00:01"}}) {
        lab.Auto = {0, c.autoTime, 0, c.autoOrder, c.autoState, false};
        lab.Manual = {0, c.manualTime, 0, c.manualOrder, c.manualState, false};
        ui->TxtLabTime->SetText("");
        // Both lines are updated before the text is read, the automatic one first. The text is
        // shared, so the last update has to leave the right line showing whichever of the two it
        // was.
        dm->UpdateLabResearchData(lab.Auto, 1);
        dm->UpdateLabResearchData(lab.Manual, 1);
        EXPECT_EQ(ui->TxtLabTime->GetText(), c.text) << c.autoTime << "/" << c.manualTime;
    }
    EXPECT_EQ(DataManager::FormatLabTime(-5), "00:00:00");
}

// ---------------------------------------------------------------- offline settlement

TEST_F(DataManagerFixture, OfflineRewardAndPlantsByTimeAway) {
    gd().DoneHardTut = true;
    // The gold offer is a multiple of the base cost of the plant at the cost level. The lower
    // limit keeps a negative level from becoming a huge index.
    const double base = res->PlantDatas[size_t(std::max(0, dm->CostBuyLevelPlant()))].CostBase;
    // The rows fit one unit for each 300 seconds, up to 72: 7200 / 300 = 24, and two days would
    // give 576 but stay at 72. Plants have a minimum of 3, so 600 seconds bring 3 and not 2. The
    // gold offer opens from 900 seconds on, and 899 is still too short.
    struct Case { double seconds; bool popup; double multiplier; size_t plants; };
    for (auto c : std::vector<Case>{{600, false, 0, 3},
                                    {899, false, 0, 3},
                                    {900, true, 3, 3},
                                    {2 * 3600, true, 24, 24},
                                    {2 * 86400, true, 72, 72},
                                    {1e300, true, 72, 72}}) {
        // An offer left open by the row before would make the check of IsOpen worthless, so it is
        // closed first, and its gold is cleared.
        if (offline->IsOpen) offline->OnClose();
        offline->Gold = 0;
        asked.offlinePlants.clear();
        dm->CalcOfflineTime(c.seconds);
        ASSERT_EQ(offline->IsOpen, c.popup) << c.seconds;
        if (c.popup) {
            EXPECT_DOUBLE_EQ(offline->Gold, base * c.multiplier) << c.seconds;
        }
        EXPECT_EQ(asked.offlinePlants, (std::vector<std::pair<int, int>>{{int(c.plants), dm->AutoLevelPlant()}}))
            << c.seconds;
    }
}

TEST_F(DataManagerFixture, OfflineTimeRunsTheTimersThatWaitedMeanwhile) {
    res->AdsConfig.MaxFreeGemAds = 3;
    gd().SlotUnlockedCount = 7;
    gd().TimeUnlockSlot = 1000;
    gd().TimeWatchFreeGem = 500, gd().CountWatchFreeGem = 3;
    gd().TimeWatchFreeGemMoneyTree = 5000, gd().CountWatchFreeGemMoneyTree = 3;
    gd().LabResearch.Auto.Time = 200;
    gd().LabResearch.Manual.Time = 0;  // idle lines count down too, as written
    // Parts of a second are dropped, so 999 is taken off: 1000 leaves 1 and 5000 leaves 4001. The
    // wait of 500 is over, goes back to -1 and its video count starts again at 0; the unfinished
    // wait keeps its count of 3.
    dm->CalcOfflineTime(999.9);
    EXPECT_EQ(gd().TimeUnlockSlot, 1);
    EXPECT_EQ(gd().TimeWatchFreeGem, -1);
    EXPECT_EQ(gd().CountWatchFreeGem, 0);
    EXPECT_EQ(gd().TimeWatchFreeGemMoneyTree, 4001);
    EXPECT_EQ(gd().CountWatchFreeGemMoneyTree, 3);
    EXPECT_EQ(gd().LabResearch.Auto.Time, -799);
    EXPECT_EQ(gd().LabResearch.Manual.Time, -999);
    EXPECT_TRUE(asked.offlinePlants.empty());  // first tutorial not done: no plants

    dm->CalcOfflineTime(1);  // exactly 0 is left for the next real-time tick
    EXPECT_EQ(gd().TimeUnlockSlot, 0);
    EXPECT_TRUE(asked.slotsReady.empty());
    gd().TimeUnlockSlot = 5;
    // 5 - 6 would give -1, which is the mark for no wait and would leave the slot locked. A wait
    // that ends below 0 is therefore turned into -2 and announced here.
    dm->CalcOfflineTime(6);
    EXPECT_EQ(gd().TimeUnlockSlot, -2);
    EXPECT_EQ(asked.slotsReady, std::vector<int>{7});
}

TEST_F(DataManagerFixture, OfflineTimeThatEndsTheSlotWaitExactlyLeavesItToTheNextTick) {
    gd().SlotUnlockedCount = 5;
    gd().TimeUnlockSlot = 400;
    // Exactly 0 is a wait that has ended but was not announced. The settlement leaves it there and
    // the first real-time tick turns it into -2, so the slot is announced once and not twice.
    dm->CalcOfflineTime(400);
    EXPECT_EQ(gd().TimeUnlockSlot, 0);
    EXPECT_TRUE(asked.slotsReady.empty());
    dm->StartUpdateTimer();  // first tick at once
    EXPECT_EQ(gd().TimeUnlockSlot, -2);
    EXPECT_EQ(asked.slotsReady, std::vector<int>{5});
}

TEST_F(DataManagerFixture, OfflineOfferGivesWayToAdsPopupsAndTutorials) {
    // An hour away is long enough for an offer, so it is the flag alone that holds it back. The
    // call also clears the flag, which makes it count for a single return.
    ads->ShowReward = true;  // the time away was a rewarded video
    dm->CalcOfflineTime(3600);
    EXPECT_FALSE(ads->ShowReward);
    EXPECT_FALSE(offline->IsOpen);

    ui->listPanelsForBack.push_back(lab);  // a popup is open
    ads->ShowReward = true;
    dm->CalcOfflineTime(3600);
    EXPECT_FALSE(ads->ShowReward);
    EXPECT_FALSE(offline->IsOpen);
    ui->listPanelsForBack.clear();

    ui->TfHand->SetActive(true);
    // The hand and the tutorial content are both switched on. The offer gives way to them, while
    // the push reward opens and hides the hand.
    tut->TutContent->SetActive(true);  // a tutorial shows: the remote push reward instead
    res->RemoteNoti = true;
    res->RemoteNotiABQty = 1, res->RemoteNotiFGQty = 2, res->RemoteNotiAMQty = 3, res->RemoteNotiDRQty = 4;
    res->RemoteNotiGemQty = 5;
    dm->CalcOfflineTime(3600);
    EXPECT_FALSE(offline->IsOpen);
    EXPECT_FALSE(ui->TfHand->ActiveSelf());  // the hint hand went
    ASSERT_TRUE(reward->IsOpen);
    // Five different quantities show a mix-up between two boosters, which equal numbers would
    // hide.
    EXPECT_EQ(std::vector<int>({reward->AB, reward->FG, reward->AM, reward->DR, reward->Gem}),
              std::vector<int>({1, 2, 3, 4, 5}));
    EXPECT_FALSE(reward->OnRewardClosed);
    EXPECT_EQ(reward->source, "");
    // The settlement clears the mark when it opens the reward. The second call below finds it
    // gone, so the same push pays out once.
    EXPECT_FALSE(res->RemoteNoti);
    reward->OnClose();
    eng.RunFrames(1);
    dm->CalcOfflineTime(60);
    EXPECT_FALSE(reward->IsOpen);  // once per push
}

// The whole road: the pause stamps the record, the wall clock moves, the resume settles.
TEST_F(DataManagerFixture, ResumeSettlesTheTimeAwayOnTheWallClock) {
    auto* factory = eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
    factory->LoadDataGame();
    gd().DoneHardTut = true;
    gd().SlotUnlockedCount = 0;  // a new save opens slots: lock them again (the board stays full)
    gd().TimeUnlockSlot = 4000;
    // The engine sends a resume at start-up, and the manager uses it to set FirstLoad. Without
    // this tick the resume after the pause would be that first one and nothing would be settled.
    eng.Tick(1.0 / 60);  // the start-up resume: not a return from the background
    EXPECT_TRUE(dm->FirstLoad);
    EXPECT_FALSE(offline->IsOpen);

    eng.SetPaused(true);
    EXPECT_NEAR(gd().TimeOffGame, Now(), 1e-6);
    EXPECT_TRUE(engine::FileUtil::Exists(factory->dataPath));
    // The wall clock moves while the engine does not tick, as for an app in the background. The
    // whole two hours must come from the stamp taken at the pause.
    clock->Advance(2 * 3600);
    eng.SetPaused(false);
    ASSERT_TRUE(offline->IsOpen);
    EXPECT_EQ(asked.offlinePlants, (std::vector<std::pair<int, int>>{{24, dm->AutoLevelPlant()}}));
    // 4000 seconds of waiting end within 7200 away, so the slot is marked ready.
    EXPECT_EQ(gd().TimeUnlockSlot, -2);
}

// Moving the clock forward and back again gains nothing: a clock set back offers no gold, still
// brings the three plants, and the running timers grow by the difference.
TEST_F(DataManagerFixture, ClockSetBackGrowsTheRunningTimers) {
    auto* factory = eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
    factory->LoadDataGame();
    gd().DoneHardTut = true;
    gd().SlotUnlockedCount = 0;  // a new save opens slots: lock them again (the board stays full)
    res->AdsConfig.MaxFreeGemAds = 99;
    gd().TimeUnlockSlot = 100;
    gd().TimeWatchFreeGem = 50;
    gd().TimeWatchFreeGemMoneyTree = -1;  // no wait running: stays
    gd().LabResearch.Manual.Time = 30;
    gd().LabResearch.Auto.Time = 0;
    eng.Tick(1.0 / 60);
    eng.SetPaused(true);
    // Three hours back are -10800 seconds. They are added to the running waits: 100 becomes 10900,
    // 50 becomes 10850 and 30 becomes 10830.
    clock->Advance(-3 * 3600);  // the player turned the clock back three hours
    Log::Clear();
    eng.SetPaused(false);
    EXPECT_FALSE(offline->IsOpen);
    EXPECT_EQ(asked.offlinePlants, (std::vector<std::pair<int, int>>{{3, dm->AutoLevelPlant()}}));  // the minimum
    EXPECT_EQ(gd().TimeUnlockSlot, 10900);
    EXPECT_EQ(gd().TimeWatchFreeGem, 10850);
    EXPECT_EQ(gd().TimeWatchFreeGemMoneyTree, -1);
    EXPECT_EQ(gd().LabResearch.Manual.Time, 10830);
    EXPECT_EQ(gd().LabResearch.Auto.Time, 10800);  // both lab lines, whatever their state
    EXPECT_EQ(Log::Count("clock set back"), 1u);

    gd().TimeUnlockSlot = -1;  // no slot wait: the marks are not timers
    // The second step back adds to what the first left: 10850 + 600 = 11450. The slot mark of -1
    // must not grow, or a wait nobody started would appear.
    dm->CalcOfflineTime(-600);
    EXPECT_EQ(gd().TimeUnlockSlot, -1);
    EXPECT_EQ(gd().TimeWatchFreeGem, 11450);

    gd().TimeUnlockSlot = 100;
    // NaN compares false with everything, so it would pass simple range checks. It has to be
    // caught before the conversion to whole seconds.
    dm->CalcOfflineTime(std::nan(""));  // unreadable: counted as 0
    EXPECT_EQ(gd().TimeUnlockSlot, 100);
}

TEST_F(DataManagerFixture, PauseAndQuitSave) {
    auto* factory = eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
    factory->LoadDataGame();
    const std::string path = factory->dataPath;
    std::remove(path.c_str());
    GameData onDisk;
    dm->SetGold(77);  // gold alone waits for the next save
    // Shows that there is no file yet, so the one found after the pause was written by the pause.
    ASSERT_FALSE(save_kit::ReadSaveFile(path, onDisk));
    dm->OnApplicationPause(true);
    ASSERT_TRUE(save_kit::ReadSaveFile(path, onDisk));
    EXPECT_EQ(onDisk.Gold, 77);
    dm->SetGold(88);
    eng.Quit();
    ASSERT_TRUE(save_kit::ReadSaveFile(path, onDisk));
    EXPECT_EQ(onDisk.Gold, 88);
}

TEST_F(DataManagerFixture, SaveTriggersWriteTheFileAndGoldWaits) {
    auto* factory = eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
    factory->LoadDataGame();
    const std::string path = factory->dataPath;
    std::remove(path.c_str());
    dm->SetGold(100);
    dm->SetTimeAngry(100);
    EXPECT_FALSE(engine::FileUtil::Exists(path));
    // The first trigger writes the whole record, so the gold and the booster time set before it
    // reach the disk with it.
    dm->SetGem(3);
    EXPECT_TRUE(engine::FileUtil::Exists(path));
    // The same address and not just equal values: a change made through either manager is seen by
    // the other and goes into the next save.
    EXPECT_EQ(&dm->GD(), &factory->GD);  // one record for the whole run
}

// ---------------------------------------------------------------- interstitial gate

TEST_F(DataManagerFixture, InterstitialWaitsForTheCooldownAndRespectsRemovedAds) {
    adskit::SetInterstitialReady(*ads);
    res->AdsConfig.AdsShowRemoveAds = 2;  // the remove-ads counter runs 0, 1, 0, ...
    ads->TimeShowAd = 2;
    EXPECT_FALSE(dm->CanShowInterstitialAds());
    EXPECT_TRUE(Log::Contains("Check show ads countdown: 2"));
    int closed = 0;
    // A refused call must neither show an ad nor run the callback; closed is still 0 when the
    // first real ad ends and brings it to 1.
    dm->ShowInterstitialAds([&] { ++closed; });
    EXPECT_EQ(adskit::InterstitialShows(*ads), 0);
    EXPECT_EQ(gd().AdsShowCountRemoveAds, 0);

    // The first tick comes at once and takes 2 to 1, and the second within 1.1 seconds opens the
    // gate.
    dm->StartUpdateTimer();
    eng.RunFor(1.1);
    EXPECT_EQ(ads->TimeShowAd, 0);
    EXPECT_TRUE(dm->CanShowInterstitialAds());
    dm->ShowInterstitialAds([&] { ++closed; });
    ASSERT_EQ(adskit::InterstitialShows(*ads), 1);
    EXPECT_EQ(gd().AdsShowCountRemoveAds, 1);
    adskit::FinishInterstitial(*ads);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads->TimeShowAd, 60);  // no player class: a minute until the next one

    // The pause set by the last ad is skipped by hand, so that the second show tests the counter
    // and not the waiting time.
    ads->TimeShowAd = 0;
    dm->ShowInterstitialAds([&] { ++closed; });
    EXPECT_EQ(adskit::InterstitialShows(*ads), 2);
    EXPECT_EQ(gd().AdsShowCountRemoveAds, 0);  // the cycle of two is complete
    adskit::FinishInterstitial(*ads);
    EXPECT_EQ(closed, 2);

    ads->TimeShowAd = 0;
    dm->SetPermRemoveAds(true);
    EXPECT_EQ(engine::Prefs::GetInt("RemoveAds"), 1);
    EXPECT_FALSE(dm->CanShowInterstitialAds());
    dm->ShowInterstitialAds([&] { ++closed; });
    EXPECT_EQ(adskit::InterstitialShows(*ads), 2);
    dm->SetPermRemoveAds(false);
    EXPECT_EQ(engine::Prefs::GetInt("RemoveAds", 7), 0);
}

TEST_F(DataManagerFixture, AnAdsFreePlayerClassRemovesAdsForGood) {
    auto* classify = eng.CreateObject("UserClassifyData")->AddComponent<UserClassifyData>();
    eng.Tick(1.0 / 60);
    ASSERT_EQ(UserClassifyData::Instance(), classify);
    classify->classifyData = ClassifyData{60};
    // This getter also writes: when the player class is free of ads it stores the flag in the
    // record and in the preferences. The ordinary class is therefore tried first, since after the
    // other one the answer stays true.
    EXPECT_FALSE(dm->PermRemoveAds());
    classify->classifyData = ClassifyData{99999};
    EXPECT_TRUE(dm->PermRemoveAds());
    EXPECT_TRUE(gd().PermRemoveAds);
    EXPECT_EQ(engine::Prefs::GetInt("RemoveAds"), 1);
    classify->classifyData.reset();
    EXPECT_TRUE(dm->PermRemoveAds());  // kept once taken over
}

// Without the other managers the state still works on a record of its own.
TEST(DataManagerAlone, WorksWithoutItsNeighbours) {
    TempDataFolder folder;
    Engine eng;
    // Cleared before the manager is added, because its line about the absent factory is written
    // while it is created.
    Log::Clear();
    auto* dm = eng.CreateObject("DataManager")->AddComponent<DataManager>();
    EXPECT_TRUE(Log::Contains("no DataFactory"));
    dm->AddGold(10, "x", "");
    dm->AddBoost(TypeBooster::OnAngry, 1, "x", "");
    // From here on the calls reach for a board, panels, slots and ads that do not exist. They must
    // pass quietly and leave the amounts in the manager's own record as they were.
    dm->UpdateGridPlant();
    dm->CalcOfflineTime(7200);
    dm->StartUpdateTimer();
    dm->StartUpdateTimerBooster(false);
    eng.RunFor(2.0);
    EXPECT_FALSE(dm->CanShowInterstitialAds());
    EXPECT_EQ(dm->Gold(), 10);
    EXPECT_EQ(dm->BoostAngry(), 1);
}

TEST_F(DataManagerFixture, OfflinePlantsAreGeneratedPlantsOfTheAutomaticLevelWhereThereIsRoom) {
    gd().DoneHardTut = true;
    gd().SlotUnlockedCount = 2;
    engine::Object* pf = eng.CreateObject("PfPlant");
    // The template needs its PlantController before it is handed to the configuration, and it is
    // inactive so that it does not act as a plant itself.
    pf->AddComponent<PlantController>();
    pf->SetActive(false);
    res->PfPlant = pf;
    gpc->SetEnabled(false);       // no start-up of the match: the board is set up here
    // The slots must know their places before the settlement, which puts plants on them.
    gpc->StartGameplay(nullptr);  // the slots take their places
    dm->CalcOfflineTime(600);     // three plants for two open slots
    for (int i = 0; i < 2; ++i) {
        PlantController* p = slots[size_t(i)]->CurrentPlant();
        ASSERT_NE(p, nullptr) << i;
        EXPECT_EQ(p->typePlant, PlantShowUpType::Auto) << i;
        EXPECT_EQ(p->Level, dm->AutoLevelPlant()) << i;
        // The saved grid has to follow the board at once, or a save right after the return would
        // lose the new plants.
        EXPECT_EQ(gd().GridPlant[size_t(i)], dm->AutoLevelPlant()) << i;
    }
    // 600 seconds ask for the minimum of three plants. Two slots are open, so the third plant
    // finds no room and is dropped instead of landing on a locked slot.
    EXPECT_EQ(slots[2]->CurrentPlant(), nullptr);  // locked
    eng.RunFor(0.2);
    for (int n : gd().PlantBuyCount) EXPECT_EQ(n, 0);  // not counted as bought
}
