/*
 * Runs the match controller in a simulated engine with its own save, tables and interface, and
 * checks board set-up, buying, timed generation, hints, the drone, automatic merging and enemy
 * draw order. Tests usually write the save or the tables first, then start the match and advance
 * frames or call the controller directly. Many of them compare the plants standing on the slots
 * with the saved GridPlant list, since the two have to agree after a change. One fixture uses the
 * plain controller; the other puts in a subclass that counts generation passes and can make them
 * throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Prefs.h"
#include "foundation/ToolHelper.h"
#include "localization/Localization.h"
#include "support/MatchKit.h"
#include "support/TutorialKit.h"
#include "ui/popups/DronePanel.h"
#include "support/RecordingMatchView.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"
#include "support/EventQueueKit.h"

using engine::Engine;
using engine::Input;
using engine::Log;
using match_kit::Match;

namespace {

// A match whose generation step can be driven by hand or made to fail.
class ScriptedMatch : public GameplayController {
public:
    int passes = 0;
    bool fail = false;

    // The pass is counted before the throw, so failed passes show in the count as well. Otherwise
    // the real generation runs, and the golden pot and timer rules apply unchanged.
    void GeneratePlant(float period) override {
        ++passes;
        if (fail) throw std::runtime_error("generation failed");
        GameplayController::GeneratePlant(period);
    }
};

ScriptedMatch* AddScripted(engine::Object* o) { return o->AddComponent<ScriptedMatch>(); }

struct MatchTest : ::testing::Test {
    // The order of the members matters: the event scope, data folder and clock are built before
    // the engine and the match, so those start up inside them, and they are torn down after both.
    eventkit::Scope events;  // what this test reports, alone
    TempDataFolder folder;
    save_kit::ScopedClock clock;
    Engine eng;
    Match m{eng};
    // Declared after the match so that the kit's hub already exists when this view goes in front
    // of it, and so that the view goes away first.
    RecordingMatchView view;  // in front of the kit's hub

    ScaleButton* MakeBirdButton() { return m.ui->BtnBird.Get(); }  // the scene's drone button

    int PlantsInScene() const {
        int n = 0;
        for (auto* p : eng.FindObjectsOfType<PlantController>())
            if (p->GetObject().ActiveInHierarchy()) ++n;
        return n;
    }
};

struct ScriptedMatchTest : ::testing::Test {
    eventkit::Scope events;  // what this test reports, alone
    TempDataFolder folder;
    save_kit::ScopedClock clock;
    Engine eng;
    // The factory makes the kit build a ScriptedMatch in place of its plain controller. The
    // static_cast in match() relies on exactly this.
    Match m{eng, [](engine::Object* o) -> GameplayController* { return AddScripted(o); }};
    ScriptedMatch& match() { return static_cast<ScriptedMatch&>(*m.gpc); }
};

}  // namespace

// ---------------------------------------------------------------- start of the match

TEST_F(MatchTest, StartShowsTheOverlayRebuildsTheSavedBoardAndPlaysTheSavedStage) {
    // One entry per slot: -1 is empty, any other number is the plant's level. The save has to be
    // filled in before the first frame, because that frame rebuilds the board, still behind the
    // loading overlay.
    m.gd().GridPlant = {2, -1, 0, 5, -1, -1, -1, -1, -1, -1, -1, -1};
    m.gd().CurrentStage = 3;
    eng.RunFrames(1);
    EXPECT_TRUE(m.loading->GetObject().ActiveSelf());
    EXPECT_FALSE(m.gpc->UILoaded);
    EXPECT_EQ(m.Levels(), (std::vector<int>{2, -1, 0, 5, -1, -1, -1, -1, -1, -1, -1, -1}));
    for (int i : {0, 2, 3}) {
        EXPECT_FALSE(m.At(i)->IsPot) << i;
        EXPECT_EQ(m.At(i)->typePlant, PlantShowUpType::Straight) << i;
    }
    // Every slot was set up from the save: five open, slot 5 for sale at 100 gold, the rest locked.
    for (int i = 0; i < GameData::GridSize; ++i) {
        EXPECT_EQ(m.Slot(i)->ID, i);
        EXPECT_EQ(m.Slot(i)->Locked, i >= 5) << i;
        EXPECT_EQ(m.Slot(i)->CanBuy, i == 5) << i;
        EXPECT_EQ(m.Slot(i)->GOLock->ActiveSelf(), i >= 5) << i;
    }
    EXPECT_EQ(m.Slot(5)->TxtPrice->GetText(), "100");
    EXPECT_EQ(m.Slot(6)->TxtPrice->GetText(), "1.50 K");

    ASSERT_TRUE(m.StartMatch());
    EXPECT_FALSE(m.loading->GetObject().ActiveSelf());
    EXPECT_EQ(m.gpc->WaveNumber(), 0);  // no stage played yet
    eng.RunFor(0.4);
    EXPECT_EQ(m.gpc->WaveNumber(), 0);  // half a second of real time after the interface
    // Together with the 0.4 s above this makes 0.6 s, just past the half second after which the
    // stage starts.
    eng.RunFor(0.2);
    EXPECT_EQ(m.gpc->CurrentStage, 3);
    EXPECT_GT(m.gpc->WaveNumber(), 0);
    EXPECT_EQ(view.Count("ShowStageTimeline"), 1);
    EXPECT_TRUE(m.gpc->CSpawnPlantAuto.IsRunning());
    EXPECT_TRUE(m.gpc->checkIndexRoutine.IsRunning());
    EXPECT_TRUE(eventkit::LevelLogs().empty());
    eng.RunFor(0.5);
    ASSERT_EQ(eventkit::LevelLogs().size(), 1u);  // one second of game time after the interface
    // Stages are saved from zero but reported from one, so saved stage 3 appears as level 4.
    EXPECT_EQ(eventkit::LevelLogs()[0].currentLevel, 4);
    EXPECT_FALSE(m.tut->isFirstTut);  // no first-play tutorial for a returning player
    EXPECT_FALSE(m.tut->lockUI->ActiveSelf());
    EXPECT_FALSE(m.tut->CurrentTut);
}

TEST_F(MatchTest, FirstPlayStartsEmptyWithTheTutorialWhateverTheSaveHolds) {
    m.gd().DoneHardTut = false;
    // A saved pair of level 3 plants, which an unfinished first play has to ignore: the board
    // starts empty whatever is stored here.
    m.gd().GridPlant = {3, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    ASSERT_TRUE(m.StartMatch());
    eng.RunFor(2);
    EXPECT_EQ(m.Levels(), std::vector<int>(GameData::GridSize, -1));
    // The tutorial's opening wait: the screen is locked, the stage runs, the plants hold fire.
    EXPECT_TRUE(m.tut->isFirstTut);
    EXPECT_TRUE(m.tut->lockUI->ActiveSelf());
    EXPECT_FALSE(m.tut->CurrentTut);
    EXPECT_GT(m.gpc->WaveNumber(), 0);
    EXPECT_FALSE(m.gpc->isPlantCanAttack);
    EXPECT_EQ(eventkit::LevelLogs().size(), 1u);
    eng.RunFor(5.1);  // seven seconds of real time after the start: the first step
    EXPECT_FALSE(m.tut->isFirstTut);
    EXPECT_FALSE(m.tut->lockUI->ActiveSelf());
    ASSERT_TRUE(m.tut->CurrentTut);
    EXPECT_EQ(m.tut->CurrentTut->ID, "HardTut1");
    EXPECT_TRUE(m.gpc->HoldEnemies);
}

TEST(MatchRestartTest, ASavedBoardWithPotsAndAGoldenPotComesBackAsPlants) {
    TempDataFolder folder;
    save_kit::ScopedClock clock;
    GameData saved;
    {
        // The first engine and match live in this inner block so that they are gone before the
        // second pair is built. The save is copied out by value before that happens.
        Engine eng;
        Match m(eng);
        m.gd().HighestPlantLevel = 8;
        ASSERT_TRUE(m.gpc->AddPlant(PlantShowUpType::Auto, 2, 0, false));
        ASSERT_TRUE(m.gpc->AddPlant(PlantShowUpType::Gold, 4, 1, false));
        ASSERT_TRUE(m.gpc->AddPlant(PlantShowUpType::Straight, 4, 2, false));
        ASSERT_TRUE(m.gpc->AddPlant(PlantShowUpType::Shop, 1, 3, false));
        EXPECT_TRUE(m.At(0)->IsPot);
        // A golden pot carries no level, even though 4 was asked for; this is why the save shows
        // its slot as empty and the pot does not come back.
        EXPECT_EQ(m.At(1)->Level, -1);
        m.dm->UpdateGridPlant();
        saved = m.gd();
    }
    // The pots keep their level; a golden pot is saved as an empty slot.
    EXPECT_EQ(saved.GridPlant, (std::vector<int>{2, -1, 4, 1, -1, -1, -1, -1, -1, -1, -1, -1}));

    Engine eng;
    Match m(eng);
    m.gd() = saved;
    ASSERT_TRUE(m.StartMatch());
    // Pots and plants are stored alike, as a level, so the rebuilt board cannot tell them apart
    // and sets up ordinary plants. The record itself must come through the start unchanged.
    EXPECT_EQ(m.Levels(), saved.GridPlant);
    for (int i : {0, 2, 3}) {
        EXPECT_FALSE(m.At(i)->IsPot) << i;
        EXPECT_EQ(m.At(i)->typePlant, PlantShowUpType::Straight) << i;
    }
    EXPECT_EQ(m.gd().GridPlant, saved.GridPlant);
}

TEST_F(MatchTest, ABrokenSavedBoardIsLoggedAndPlacedAsFarAsItGoes) {
    const int top = int(m.res->PlantDatas.size()) - 1;
    // Level 999 is cut to the last level of the table, -7 is treated as empty, and the nine
    // entries that are not there leave their slots empty too.
    m.gd().GridPlant = {999, -7, 1};  // short, an unknown level and a stray negative
    ASSERT_TRUE(m.StartMatch());
    auto levels = m.Levels();
    EXPECT_EQ(levels[0], top);
    EXPECT_EQ(levels[1], -1);
    EXPECT_EQ(levels[2], 1);
    for (int i = 3; i < GameData::GridSize; ++i) EXPECT_EQ(levels[size_t(i)], -1);
    EXPECT_TRUE(Log::Contains("saved board is short"));
    EXPECT_TRUE(Log::Contains("plant level 999 outside the table"));
}

// ---------------------------------------------------------------- buying

TEST_F(MatchTest, AScriptedPlayerBuysUntilTheBoardIsFullThenMergesByDragging) {
    m.gd().Gold = 1e9;
    ASSERT_TRUE(m.StartMatch());
    eng.RunFor(0.1);
    ASSERT_TRUE(m.buyButton->interactable());

    std::vector<int> record(GameData::GridSize, -1);
    double lastPrice = 0;
    for (int i = 0; i < 5; ++i) {
        const double gold = m.dm->Gold();
        const double price = m.QuickBuy()->OfferedPrice();
        const int level = m.QuickBuy()->OfferedLevel();
        m.TapBuy();
        // Buys fill the first free slot, so with an empty board the buy number is also the slot
        // number.
        ASSERT_NE(m.At(i), nullptr) << i;
        EXPECT_EQ(m.At(i)->Level, level);
        EXPECT_DOUBLE_EQ(m.dm->Gold(), gold - price) << i;
        record[size_t(i)] = level;
        EXPECT_EQ(m.gd().GridPlant, record) << "board record after buy " << i;
        EXPECT_GT(price, lastPrice) << "the price rises with every plant bought";
        lastPrice = price;
        eng.RunFor(0.15);  // the buy count rises 0.1 s later, the button refreshes after it
    }
    // The count is kept per level, so five here means that the offer stayed on the same level for
    // the whole run. That gives the merge below its equal pair.
    EXPECT_EQ(m.gd().PlantBuyCount[size_t(record[0])], 5);

    Log::Clear();
    // With the five open slots taken, the buy must end in a notice and leave gold, record and
    // plants as they were.
    const double gold = m.dm->Gold();
    m.TapBuy();
    EXPECT_EQ(m.NoticeText(), Localization::Translate("NOT_SPACE"));
    EXPECT_DOUBLE_EQ(m.dm->Gold(), gold);
    EXPECT_EQ(m.gd().GridPlant, record);
    EXPECT_EQ(PlantsInScene(), 5);

    // Drag the plant of slot 1 onto slot 0: one plant of the next level stays, on slot 0.
    m.Drag(Match::SlotPoint(1), Match::SlotPoint(0));
    eng.RunFor(0.2);
    EXPECT_EQ(m.At(0)->Level, record[0] + 1);
    EXPECT_EQ(m.At(1), nullptr);
    // A merge raises the target slot by one level and empties the source, so five plants become
    // four and the record changes in two places.
    record[0] += 1;
    record[1] = -1;
    EXPECT_EQ(m.gd().GridPlant, record) << "board record after the merge";
    EXPECT_EQ(PlantsInScene(), 4);

    // The freed slot takes the next buy.
    m.TapBuy();
    ASSERT_NE(m.At(1), nullptr);
    EXPECT_EQ(m.gd().GridPlant[1], m.At(1)->Level);
}

TEST_F(MatchTest, AddPlantRules) {
    const int top = int(m.res->PlantDatas.size()) - 1;
    m.gd().SlotUnlockedCount = 6;
    struct Case {
        const char* what;
        PlantShowUpType show, source;
        int level, slot;
        bool placed;
        int at;  // slot that gets the plant
        const char* tracked;
        int64_t amount;
    };
    // The cases share one board and build on each other: slots 0, 4, 1 and 2 fill in that order,
    // and "slot taken" needs the plant placed in slot 4 before it. Reordering them changes the
    // expected slots.
    const Case cases[] = {
        {"bought plant, first free slot", PlantShowUpType::Straight, PlantShowUpType::None, 3, -1, true, 0, "Straight", 8},
        {"given slot", PlantShowUpType::Shop, PlantShowUpType::None, 0, 4, true, 4, "Shop", 1},
        {"source named", PlantShowUpType::Auto, PlantShowUpType::WinReward, 31, -1, true, 1, "WinReward", 2147483647},
        {"slot taken", PlantShowUpType::Straight, PlantShowUpType::None, 0, 4, false, -1, nullptr, 0},
        {"slot locked", PlantShowUpType::Straight, PlantShowUpType::None, 0, 7, false, -1, nullptr, 0},
        {"no such slot", PlantShowUpType::Straight, PlantShowUpType::None, 0, 12, false, -1, nullptr, 0},
        {"level past the table", PlantShowUpType::Straight, PlantShowUpType::None, 500, -1, true, 2, "Straight",
         2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t events = eventkit::ResourceEvents().size();
        EXPECT_EQ(m.gpc->AddPlant(c.show, c.level, false, c.source, c.slot), c.placed);
        if (!c.placed) {
            // A refused plant must not be reported, or the tracked totals would include plants
            // that never reached the board.
            EXPECT_EQ(eventkit::ResourceEvents().size(), events);
            continue;
        }
        ASSERT_NE(m.At(c.at), nullptr);
        EXPECT_EQ(m.gd().GridPlant[size_t(c.at)], m.At(c.at)->Level);
        const auto e = eventkit::ResourceEvents().back();
        EXPECT_EQ(e.currency, "Plant_Level_1");
        // Without a named source the way of showing up is reported; a given source such as
        // WinReward replaces it.
        EXPECT_EQ(e.source, c.tracked);
        // The amount is the plant's worth in level 1 plants, doubling with each level: level 0
        // counts 1 and level 3 counts 8. Level 31 would be 2147483648, so it is capped at
        // 2147483647, and so is level 500, even though the plant itself is cut to the top level.
        EXPECT_EQ(e.amount, c.amount);
        EXPECT_EQ(e.targetLevel, m.dm->CurrentStage() + 1);
    }
    EXPECT_EQ(m.At(2)->Level, top);
}

TEST_F(MatchTest, AGeneratedPlantWaitsForTheFirstPlayToEndButABoughtOneDoesNot) {
    m.gd().DoneHardTut = false;
    EXPECT_FALSE(m.gpc->AddPlant(PlantShowUpType::Auto, 0, false, PlantShowUpType::None, -1));
    EXPECT_TRUE(m.gpc->AddPlant(PlantShowUpType::Straight, 0, true, PlantShowUpType::None, -1));
    // Reaching stage 1 is enough to let generated plants in, though DoneHardTut is still false.
    m.gd().CurrentStage = 1;
    EXPECT_TRUE(m.gpc->AddPlant(PlantShowUpType::Auto, 0, false, PlantShowUpType::None, -1));
}

TEST_F(MatchTest, APurchaseCountsTheLevelATenthOfASecondLater) {
    ASSERT_TRUE(m.StartMatch());  // the interface's start-up refreshes the button too: wait for it
    eng.RunFor(0.1);
    // Emptied so that the final check can pass only if the button text was written again after the
    // purchase.
    m.ui->TxtQuickBuyPlantCost->SetText("");
    ASSERT_TRUE(m.gpc->AddPlant(PlantShowUpType::Shop, 2, true, PlantShowUpType::None, -1));
    // The third argument marks a purchase. This plant is not one, so the count for level 2 must
    // end at 1 and not at 2.
    ASSERT_TRUE(m.gpc->AddPlant(PlantShowUpType::Shop, 2, false, PlantShowUpType::None, -1));
    eng.SetTimeScale(0);  // real time: a popup does not hold it back
    eng.RunFor(0.05);
    EXPECT_EQ(m.gd().PlantBuyCount[2], 0);
    eng.RunFor(0.1);
    EXPECT_EQ(m.gd().PlantBuyCount[2], 1);
    eng.RunFor(0.1);  // and the quick-buy button is refreshed with the new count
    EXPECT_EQ(m.ui->TxtQuickBuyPlantCost->GetText(), Tallwick::Tools::ToolHelper::FormatDouble(m.QuickBuy()->OfferedPrice()));
}

TEST_F(MatchTest, AFullBoardRefusesAndOffersTheBoardHints) {
    // Levels 0 to 4 fill the five open slots without an equal pair, so no merge could make room.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(m.gpc->AddPlant(PlantShowUpType::Straight, i, false, PlantShowUpType::None, -1));
    EXPECT_EQ(m.gpc->GetFreeGridPlant(), nullptr);
    EXPECT_FALSE(m.gpc->AddPlant(PlantShowUpType::Drone, 0, false, PlantShowUpType::None, -1));
    // Slot 6 still locked belongs to the slot tutorial and the trash hint waits out its first 40 s:
    // no hint, no step.
    EXPECT_FALSE(m.tut->CurrentTut);
    EXPECT_FALSE(m.tut->ShowingTrashTut);
    for (auto* slot : m.gpc->GridPlants) {
        if (auto* focus = slot->GoFocus.Get()) {
            EXPECT_FALSE(focus->ActiveSelf()) << slot->ID;
        }
    }
    EXPECT_EQ(m.Levels(), (std::vector<int>{0, 1, 2, 3, 4, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(MatchTest, AFullBoardWithoutAMergeStartsTheTrashStepOnTheLowestPlant) {
    m.gd().DoneTrashTut = false;
    m.gd().Gold = 1e9;
    m.gd().LabResearch.Manual.Level = 3;  // level 0 plants are worth throwing away
    // The levels go in backwards, which puts the lowest plant in the last open slot. Choosing the
    // first slot instead of the lowest level would fail here.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(m.gpc->AddPlant(PlantShowUpType::Straight, 4 - i, false, PlantShowUpType::None, -1));

    // The lowest plant (level 0, slot 4) is the one to throw away; the others cannot be touched.
    EXPECT_FALSE(m.gpc->AddPlant(PlantShowUpType::Straight, 0, false, PlantShowUpType::None, -1));
    ASSERT_TRUE(m.tut->CurrentTut);
    EXPECT_EQ(m.tut->CurrentTut->ID, "TrashTut");
    EXPECT_TRUE(m.tut->ShowingTrashTut);
    EXPECT_TRUE(m.tut->TutContent->ActiveSelf());
    EXPECT_EQ(m.tut->CurrentTrashTutPlant.Get(), m.At(4));
    EXPECT_TRUE(m.At(4)->CanTouch);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(m.At(i)->CanTouch) << i;
    EXPECT_EQ(m.Levels(), (std::vector<int>{4, 3, 2, 1, 0, -1, -1, -1, -1, -1, -1, -1}));
}

// ---------------------------------------------------------------- generation

TEST_F(MatchTest, GenerationPeriodFollowsStageSkillAndBoosterWithAFloor) {
    struct Case {
        int stage;
        int autoSpawn;
        float skill;
        bool fast;
        float period;
        bool logged;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    m.gd().skillInfor.push_back({GameplayController::SpawnPeriodSkillId, 1, StateSkill::Unlock});
    // Stage 0 starts from 15 s and stage 1 from the table's 10 s; the skill value is added and the
    // booster divides by ten. So 10 - 2 = 8, then 0.8 with the booster, and (15 - 2) / 10 = 1.3. A
    // result of 0 or -90 is raised to the floor, while NaN takes the first-stage period, as no
    // comparison with a floor would catch it reliably.
    for (const Case c : {Case{0, 10, 0, false, 15, false}, Case{1, 10, -2, false, 8, false},
                         Case{1, 10, -2, true, 0.8f, false}, Case{0, 10, -2, true, 1.3f, false},
                         Case{1, 0, 0, false, GameplayController::MinSpawnPeriod, true},
                         Case{1, 10, -100, false, GameplayController::MinSpawnPeriod, true},
                         Case{1, 10, nan, false, GameplayController::FirstStageSpawnPeriod, true}}) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " skill " << c.skill << " fast " << c.fast);
        Log::Clear();
        m.gd().CurrentStage = c.stage;
        m.res->BoosterConfig.AutoSpawnPlant = c.autoSpawn;
        m.gd().skillInfor.back().value = c.skill;
        m.gpc->FastGen = c.fast;
        EXPECT_FLOAT_EQ(m.gpc->SpawnPeriod(), c.period);
        // The second call returns the same value but must not log again, since the period is
        // worked out over and over during a match.
        EXPECT_FLOAT_EQ(m.gpc->SpawnPeriod(), c.period);
        EXPECT_EQ(Log::Count("generation period"), c.logged ? 1u : 0u);  // once, not every cycle
    }
}

TEST_F(MatchTest, GenerationNeverPlacesOnAHeldPlantsSlot) {
    m.gd().CurrentStage = 1;
    m.res->BoosterConfig.AutoSpawnPlant = 2;
    ASSERT_TRUE(m.StartMatch());
    ASSERT_TRUE(m.gpc->AddPlant(PlantShowUpType::Straight, 3, false, PlantShowUpType::None, 0));
    PlantController* held = m.At(0);

    // Press and start dragging the plant, then keep it in hand.
    Input::PointerDown(Match::SlotPoint(0));
    eng.RunFrames(1);
    Input::PointerMove(Match::SlotPoint(0) + engine::Vec2{20, 20});
    eng.RunFrames(1);
    ASSERT_TRUE(held->IsHeld());
    // The slot of a plant in hand still counts as taken, for the search, for a purchase and for
    // the overload that returns the plant. Otherwise the held plant would have no place to return
    // to.
    EXPECT_EQ(m.gpc->GetFreeGridPlant(), m.Slot(1));
    EXPECT_FALSE(m.gpc->AddPlant(PlantShowUpType::Straight, 0, true, PlantShowUpType::None, 0));  // a buy into it
    EXPECT_EQ(m.gpc->AddPlant(PlantShowUpType::Straight, 0, 0, false), nullptr);

    ASSERT_TRUE(eng.RunUntil([&] { return m.At(1) != nullptr; }, 5));
    EXPECT_EQ(m.At(0), held);
    EXPECT_EQ(m.gd().GridPlant[0], 3);  // the held plant stays in the board record
    EXPECT_EQ(m.gd().GridPlant[1], m.At(1)->Level);

    // Fill the board and go on generating while the plant is still in hand.
    eng.RunFor(12);
    EXPECT_EQ(m.At(0), held);
    EXPECT_TRUE(held->IsHeld());
    for (int i = 1; i < 5; ++i) EXPECT_NE(m.At(i), nullptr) << i;
    EXPECT_EQ(PlantsInScene(), 5);
    EXPECT_TRUE(m.gpc->CSpawnPlantAuto.IsRunning());  // generation goes on against the full board

    // Let go so close to its own slot, the plant drops back there, and the record for slot 0 stays
    // as it was.
    Input::PointerUp(Match::SlotPoint(0) + engine::Vec2{20, 20});
    eng.RunFrames(2);
    EXPECT_FALSE(held->IsHeld());
    EXPECT_EQ(m.At(0), held);
    EXPECT_EQ(m.gd().GridPlant[0], 3);
}

TEST_F(ScriptedMatchTest, GenerationWaitsAFramePerCycleAndLogsAFailedPassWithoutStopping) {
    m.gd().CurrentStage = 1;
    m.res->BoosterConfig.AutoSpawnPlant = 0;  // a broken table: the floor applies
    ASSERT_TRUE(m.StartMatch());
    eng.RunFor(0.6);
    ASSERT_TRUE(m.gpc->CSpawnPlantAuto.IsRunning());

    match().fail = true;
    Log::Clear();
    const int before = match().passes;
    // Ten frames of one second each, all longer than the floor period. A loop that made up for
    // lost time would run several passes in a frame; this one gives at most one, so a bad table
    // cannot stall the game.
    eng.RunFrames(10, 1.0);  // each frame longer than a whole period
    const int passes = match().passes - before;
    EXPECT_GE(passes, 9);
    EXPECT_LE(passes, 10);  // never more than one pass a frame
    EXPECT_EQ(Log::Count("generation failed"), size_t(passes));
    EXPECT_TRUE(Log::Contains("{\"message\":\"generation failed\",\"where\":\"plant generation\"}"));
    EXPECT_TRUE(m.gpc->CSpawnPlantAuto.IsRunning());

    match().fail = false;
    // The exception did not end the routine, so a plant appears without the generation being
    // started again.
    eng.RunFrames(2, 1.0);
    EXPECT_NE(m.At(0), nullptr);  // the loop went on
}

TEST_F(ScriptedMatchTest, GoldenPotRule) {
    m.gd().SlotUnlockedCount = 12;
    m.gd().HighestPlantLevel = 6;
    m.gd().GoldenPlantBorn = true;
    // A golden pot is already due, yet four ordinary pots come first and the fifth pass brings it.
    // Until then the timer stands at 0.
    for (int i = 0; i < 4; ++i) match().GeneratePlant(10);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.At(i)->typePlant, PlantShowUpType::Auto) << i;
    EXPECT_FLOAT_EQ(m.gd().GoldenPlantTime, 0);
    match().GeneratePlant(10);  // the fifth: a golden pot
    EXPECT_EQ(m.At(4)->typePlant, PlantShowUpType::Gold);
    EXPECT_FALSE(m.gd().GoldenPlantBorn);
    // The pass that places the golden pot already adds its own 10 s to the timer for the next one.
    EXPECT_FLOAT_EQ(m.gd().GoldenPlantTime, 10);
    // 10 + 11 x 10 = 120 s. Only seven slots were free, so the last four of these passes meet a
    // full board and still add their time.
    for (int i = 0; i < 11; ++i) match().GeneratePlant(10);  // 120 s counted: the next pot is due
    EXPECT_TRUE(m.gd().GoldenPlantBorn);
    EXPECT_FLOAT_EQ(m.gd().GoldenPlantTime, 0);

    // The board is full: the due pot waits, the generation still counts.
    ASSERT_EQ(m.gpc->GetFreeGridPlant(), nullptr);
    match().GeneratePlant(10);
    EXPECT_TRUE(m.gd().GoldenPlantBorn);
    EXPECT_FLOAT_EQ(m.gd().GoldenPlantTime, 10);
}

TEST_F(ScriptedMatchTest, BelowLevelSixNoGoldenPotIsEverGenerated) {
    m.gd().SlotUnlockedCount = 12;
    // One below the level that allows golden pots. The pot is marked as due and the count is far
    // above five, so the level alone holds it back, and the count must not move either.
    m.gd().HighestPlantLevel = 5;
    m.gd().GoldenPlantBorn = true;
    m.gd().AutoPlantBornCount = 50;
    for (int i = 0; i < 40; ++i) match().GeneratePlant(10);
    for (int i = 0; i < GameData::GridSize; ++i) {
        ASSERT_NE(m.At(i), nullptr) << i;
        EXPECT_EQ(m.At(i)->typePlant, PlantShowUpType::Auto) << i;
    }
    EXPECT_EQ(m.gd().AutoPlantBornCount, 50);
}

// ---------------------------------------------------------------- hints and queries

TEST_F(MatchTest, MergeHintPairsEqualLevelsBelowTheTopOnly) {
    const int top = int(m.res->PlantDatas.size()) - 1;
    m.gd().SlotUnlockedCount = 12;
    m.gpc->AddPlant(PlantShowUpType::Straight, top, 0, false);
    m.gpc->AddPlant(PlantShowUpType::Straight, top, 1, false);
    m.ui->CancelShowHand();
    // Two plants of the top level have no next level to merge into, so the hand must not point at
    // them.
    m.gpc->ShowHand();
    EXPECT_FALSE(m.ui->TfHand->ActiveSelf());
    EXPECT_TRUE(m.gpc->CanMergePlant());  // the query itself ignores the top
    m.gpc->AddPlant(PlantShowUpType::Straight, 2, 5, false);
    m.gpc->AddPlant(PlantShowUpType::Straight, 2, 7, false);
    m.gpc->ShowHand();
    EXPECT_TRUE(m.ui->TfHand->ActiveSelf());  // the hand glides between the pair
    // The hand is hidden first, so that the next check shows what ShowHand does during automatic
    // merging and not what was left from before.
    m.ui->CancelShowHand();
    m.gd().AutoMergeing = true;
    m.gpc->ShowHand();
    EXPECT_FALSE(m.ui->TfHand->ActiveSelf());
}

TEST_F(MatchTest, QuickBuyHintAfterFifteenSecondsOnlyWithoutAPairAndWithRoom) {
    m.gd().Gold = 1e9;
    engine::Prefs::SetInt("DoneHardTut", 1);
    ASSERT_TRUE(m.StartMatch());
    m.gpc->AddPlant(PlantShowUpType::Straight, 1, 0, false);
    m.gpc->AddPlant(PlantShowUpType::Straight, 1, 1, false);
    // The timer is set close to its limit to avoid a long wait: 14.9 + 0.2 passes the 15 s. The
    // hint still stays away because two equal plants lie on the board.
    m.gpc->TimeShowHand = 14.9f;
    eng.RunFor(0.2);
    EXPECT_FALSE(m.hand->ActiveSelf());  // a merge is possible

    // Removing one of the pair leaves nothing to merge and a free slot, which are the two
    // conditions the quick-buy hint was missing.
    m.gpc->GridPlants[1]->CurrentPlant()->ThrowToTrash(false);
    m.gpc->TimeShowHand = 14.95f;
    eng.RunFor(0.1);
    EXPECT_TRUE(m.hand->ActiveSelf());
    Input::PointerDown({100, 1800});  // any press hides the hand
    eng.RunFrames(1);
    Input::PointerUp({100, 1800});
    eng.RunFrames(1);
    EXPECT_FALSE(m.hand->ActiveSelf());
}

TEST_F(MatchTest, QuickBuyHintNeedsRoomAndTheFirstPlayDone) {
    m.gd().Gold = 1e9;
    ASSERT_TRUE(m.StartMatch());
    struct Case { const char* what; int plants; int pref; bool shown; };
    for (const Case c : {Case{"full board, no pair", 5, 1, false}, Case{"room, first play not marked", 4, 0, false},
                         Case{"room, first play marked", 4, 1, true}}) {
        SCOPED_TRACE(c.what);
        // The board is emptied for each case and filled with different levels, so a possible merge
        // never explains a missing hint.
        for (int i = 0; i < 5; ++i)
            if (auto* p = m.At(i)) p->ThrowToTrash(false);
        for (int i = 0; i < c.plants; ++i) m.gpc->AddPlant(PlantShowUpType::Straight, i, i, false);
        engine::Prefs::SetInt("DoneHardTut", c.pref);
        m.hand->SetActive(false);
        // The hint also depends on the buy button, so it has to be usable here for the room and
        // the first-play mark to decide the result.
        ASSERT_TRUE(m.buyButton->interactable());
        m.gpc->TimeShowHand = 14.95f;
        eng.RunFor(0.1);
        EXPECT_EQ(m.hand->ActiveSelf(), c.shown);
    }
}

TEST_F(MatchTest, DroneTutorialStageShowsTheDroneAtOnceAndTheTutorialThreeSecondsLater) {
    m.gd().CurrentStage = m.res->featureUnlockConfig.FairyUnlockStage;
    m.gd().DoneFairyTut = false;
    ScaleButton* bird = MakeBirdButton();
    eng.RunFrames(1);
    EXPECT_TRUE(m.gpc->ShowDrone);
    EXPECT_FALSE(bird->interactable());  // the tutorial taps it for the player
    EXPECT_TRUE(m.ui->TfDrone->ActiveSelf());  // flying
    // Together with the 0.2 s below this brackets the three-second delay: no step at about 2.9 s,
    // the first step at about 3.1 s.
    eng.RunFor(2.9);
    EXPECT_EQ(tutorial_kit::StepId(), "");
    eng.RunFor(0.2);
    EXPECT_EQ(tutorial_kit::StepId(), "FairyTut1");  // on the drone, game time held
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0);
    EXPECT_EQ(tutorial_kit::PlayFeatureChain(eng), (std::vector<std::string>{"FairyTut1", "FairyTut2"}));
    EXPECT_TRUE(m.gd().DoneFairyTut);
    EXPECT_FALSE(m.ui->DronePanel->IsOpen);
    EXPECT_FALSE(m.ui->TfDrone->ActiveSelf());  // taken: the drone is gone
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1);
    // The reset starts a new flight on the same stage. Four seconds is longer than the tutorial's
    // delay, so a second run would have shown by then.
    m.gpc->ResetShowDrone();
    eng.RunFor(4);
    EXPECT_EQ(tutorial_kit::StepId(), "");  // once per scene
    EXPECT_LT(m.ui->TimeShowBirdValue(), 4.5f);  // a new flight began after the reset
}

TEST_F(MatchTest, BeforeTheDroneStageTheTimerRunsOnAndTheDroneComesWithTheStage) {
    m.gd().CurrentStage = m.res->featureUnlockConfig.FairyUnlockStage - 1;
    eng.RunFor(30);
    EXPECT_FALSE(m.gpc->ShowDrone);
    EXPECT_GT(m.gpc->TimeShowDrone, 29.f);
    ScaleButton* bird = MakeBirdButton();
    // Switched off by hand so that finding it usable later proves that the drone's arrival turned
    // it on.
    bird->SetInteractable(false);
    // This lands one stage past the unlock stage and so skips the tutorial, which would have kept
    // the button locked. The timer has long run out by now, so a single frame is enough to bring
    // the drone.
    m.gd().CurrentStage += 2;
    eng.RunFrames(1);
    EXPECT_TRUE(m.gpc->ShowDrone);
    EXPECT_TRUE(m.ui->TfDrone->ActiveSelf());  // flying
    EXPECT_TRUE(bird->interactable());
}

// ---------------------------------------------------------------- automatic merge and draw order

TEST_F(MatchTest, TheAutomaticMergeTakesOnePairEveryHalfSecondAndStopsByItself) {
    ASSERT_TRUE(m.StartMatch());
    m.gd().HighestPlantLevel = 5;  // level 3 is no new plant: no popup holds the game meanwhile
    for (int i = 0; i < 3; ++i) m.gpc->AddPlant(PlantShowUpType::Straight, 2, i, false);
    m.gpc->MergeAuto();
    EXPECT_TRUE(m.gpc->isBoostMergeActive);
    EXPECT_TRUE(m.gpc->MergingAuto);
    // Just under the half second between merges: the first pair is gone, so three plants have
    // become two, and a second step has not come yet.
    eng.RunFor(0.45);
    int plants = 0;
    for (int l : m.Levels()) plants += l >= 0;
    EXPECT_EQ(plants, 2);  // one pair so far
    eng.RunFor(1.5);
    auto levels = m.Levels();
    // Sorting moves the plants to the end of the list, so the check does not depend on which slot
    // keeps the merged one.
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels[size_t(GameData::GridSize) - 1], 3);
    EXPECT_EQ(levels[size_t(GameData::GridSize) - 2], 2);
    // Two flags with different lives: MergingAuto drops when no pair is left, while
    // isBoostMergeActive stays set until StopMergeAuto is called.
    EXPECT_FALSE(m.gpc->MergingAuto);  // nothing left to merge
    EXPECT_TRUE(m.gpc->isBoostMergeActive);  // the booster's own end clears it
    m.gpc->StopMergeAuto();
    EXPECT_FALSE(m.gpc->isBoostMergeActive);
}

TEST_F(MatchTest, EnemiesLowerOnTheScreenAreDrawnInFront) {
    ASSERT_TRUE(m.StartMatch());
    // The stage starts half a second after the interface, so the wait lets that pass before the
    // list of spawned enemies is replaced below.
    eng.RunFor(0.6);
    std::vector<EnemyController*> enemies;
    // A larger y is higher on the screen. The heights are out of order on purpose, so creation
    // order cannot pass for the sorted one.
    for (float y : {1200.f, 1500.f, 1350.f}) {
        engine::Object* o = eng.CreateObject("Enemy", m.gpc->EnemyLayer.Get());
        o->SetPosition({500, y, 0});
        enemies.push_back(o->AddComponent<EnemyController>());
    }
    m.gpc->CurrentEnemySpawned = enemies;
    eng.RunFrames(2);
    EXPECT_EQ(enemies[1]->GetObject().SiblingIndex(), 0);  // highest: behind
    EXPECT_EQ(enemies[2]->GetObject().SiblingIndex(), 1);
    EXPECT_EQ(enemies[0]->GetObject().SiblingIndex(), 2);  // lowest: in front
    eng.RunFrames(3);  // nothing moved: the order stays
    EXPECT_EQ(enemies[1]->GetObject().SiblingIndex(), 0);
    EXPECT_EQ(enemies[0]->GetObject().SiblingIndex(), 2);
    // At 1600 this enemy is now above the one at 1500, so it moves from the front to the back and
    // the other two each move one place forward.
    enemies[0]->GetObject().SetPosition({500, 1600, 0});  // the front one walks to the top
    eng.RunFrames(2);
    EXPECT_EQ(enemies[0]->GetObject().SiblingIndex(), 0);
    EXPECT_EQ(enemies[1]->GetObject().SiblingIndex(), 1);
    EXPECT_EQ(enemies[2]->GetObject().SiblingIndex(), 2);
}
