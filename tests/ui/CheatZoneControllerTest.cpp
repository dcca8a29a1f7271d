/*
 * Exercises the cheat panel's button handlers by typing text into its input field and reading back
 * stage, plants, gold and gems from the game data. The handlers are called directly, with no tap
 * simulated. Level commands take the field as a whole number counted from 1, while the gold
 * command also accepts fractions. Text that cannot be used must leave the data and the change
 * counters untouched and write a log line. The code is compiled under GARDEN_TESTER_BUILD; without
 * it a single skipped case takes its place.
 */
#include <gtest/gtest.h>

#ifdef GARDEN_TESTER_BUILD  // the panel exists only in tester builds

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "gameplay/GameplayController.h"
#include "ui/CheatZoneController.h"
#include "support/BoardKit.h"

using namespace engine;

namespace {
// The panel over a board of eight open slots, stage 1 saved.
struct CheatFixture : ::testing::Test {
    Engine eng;
    board_kit::Board b{eng};
    GameplayController* gpc = nullptr;
    DataManager* dm = nullptr;
    CheatZoneController* cheat = nullptr;
    InputField* field = nullptr;
    int goldEvents = 0, gemEvents = 0;
    void SetUp() override {
        gpc = b.gpc;
        dm = b.dm;
        eng.BeginBuild();
        cheat = eng.CreateObject("CheatZone")->AddComponent<CheatZoneController>();
        cheat->gameplayController = gpc;
        field = eng.CreateObject("InputLevel")->AddComponent<InputField>();
        cheat->inputFieldLevel = field;
        eng.EndBuild();
        dm->OnGoldChange.Add([this] { ++goldEvents; });
        dm->OnGemChange.Add([this] { ++gemEvents; });
    }
};
}  // namespace

TEST_F(CheatFixture, CommandsUseTheNumberOfTheField) {
    field->SetText("12");
    cheat->OnClickGotoLevel();
    cheat->OnClickAddPlant();
    EXPECT_EQ(dm->CurrentStage(), 11);  // the field counts from 1
    EXPECT_EQ(gpc->CurrentStage, 11);
    // A plant of the field's level (from 0) on the first free slot, not counted as bought.
    ASSERT_NE(b.At(0), nullptr);
    EXPECT_EQ(b.At(0)->Level, 11);
    EXPECT_EQ(b.At(0)->typePlant, PlantShowUpType::Straight);
    EXPECT_EQ(b.At(1), nullptr);
    eng.RunFor(0.2);
    // The buy counter list may be shorter than twelve entries, so its size is tested before index
    // 11 is read.
    EXPECT_TRUE(dm->GD().PlantBuyCount.size() <= 11u || dm->GD().PlantBuyCount[11] == 0);

    // Taken after the stage change, so the comparisons below see just the saves made by gold and
    // gems.
    const int saves = dm->SaveCount();  // a stage change saves by itself
    field->SetText("2.5");
    cheat->OnClickAddGold();
    cheat->OnClickAddGold();
    EXPECT_DOUBLE_EQ(dm->Gold(), 5.0);
    EXPECT_EQ(goldEvents, 2);
    EXPECT_EQ(dm->SaveCount(), saves);  // gold waits for the next save

    field->SetText(" 30 ");
    cheat->OnClickAddGem();
    EXPECT_EQ(dm->Gem(), 30);
    EXPECT_EQ(gemEvents, 1);
    EXPECT_EQ(dm->SaveCount(), saves + 1);
}

TEST_F(CheatFixture, TextThatIsNotANumberChangesNothing) {
    // "1.5" is refused here although the gold command takes fractions. "99999999999" does not fit
    // a 32-bit int; "-2147483648" does, but turning it into a level from 0 would subtract one and
    // leave the range.
    const char* bad[] = {"", "abc", "12a", "1.5", "+-3", "99999999999", "-2147483648"};
    for (const char* text : bad) {
        Log::Clear();
        field->SetText(text);
        cheat->OnClickGotoLevel();
        cheat->OnClickAddPlant();
        cheat->OnClickAddGem();
        EXPECT_EQ(Log::Count("[CheatZone]"), 3u) << text;
    }
    // Gold is read as a floating-point number, so the risky spellings differ: "nan" and "inf"
    // parse as doubles but are no amounts, and "1e999" exceeds the range of a double.
    for (const char* text : {"nan", "inf", "1e999", "x1"}) {
        Log::Clear();
        field->SetText(text);
        cheat->OnClickAddGold();
        EXPECT_EQ(Log::Count("[CheatZone] AddGold"), 1u) << text;
    }
    EXPECT_EQ(dm->CurrentStage(), 1);
    EXPECT_EQ(b.Levels(), std::vector<int>(12, -1));
    EXPECT_EQ(dm->Gem(), 0);
    EXPECT_EQ(dm->Gold(), 0);
    EXPECT_EQ(goldEvents + gemEvents, 0);
}

TEST_F(CheatFixture, GemSumPastTheIntRangeIsRefused) {
    dm->SetGem(2147483000);
    // 2147483000 + 1000 is 353 past the largest 32-bit int, 2147483647. The whole addition is
    // dropped; the sum is not clamped to the maximum.
    field->SetText("1000");
    Log::Clear();
    cheat->OnClickAddGem();
    EXPECT_EQ(dm->Gem(), 2147483000);
    EXPECT_TRUE(Log::Contains("would overflow"));
}

TEST_F(CheatFixture, MissingInputFieldIsLoggedAndChangesNothing) {
    cheat->inputFieldLevel = nullptr;
    Log::Clear();
    cheat->OnClickAddGem();
    cheat->OnClickAddGold();
    EXPECT_EQ(Log::Count("no input field"), 2u);
    EXPECT_EQ(goldEvents + gemEvents, 0);
}

TEST_F(CheatFixture, FallsBackToTheScenesControllerWhenTheFieldIsEmpty) {
    cheat->gameplayController = nullptr;
    field->SetText("3");
    cheat->OnClickGotoLevel();
    EXPECT_EQ(dm->CurrentStage(), 2);
    EXPECT_EQ(gpc->CurrentStage, 2);
}

#else

// Release builds leave the panel out: its cases show as skipped there rather than vanish.
TEST(CheatFixture, TesterBuildsOnly) { GTEST_SKIP() << "the cheat panel is compiled into tester builds only"; }

#endif  // GARDEN_TESTER_BUILD
