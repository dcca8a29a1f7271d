/*
 * Drives the lab popup inside a built hub scene and checks its two research cards, the manual line
 * and the automatic one. The tests write the save data and tables first, then open the popup,
 * because the cards draw themselves from that state on opening. Card handlers are called directly,
 * and the results are read back both from the save data and from the widgets. Nothing counts down
 * until a test starts the DataManager timer; elsewhere the remaining time stays where the test put
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "support/AdsKit.h"
#include "support/HubKit.h"
#include "support/LabKit.h"
#include "ui/ScaleButton.h"
#include "ui/popups/LabResearchPanel.h"
#include "ui/popups/LabResearchUIElement.h"

namespace {

// The lab popup as the game builds it, on small hand-set tables.
struct LabTest : ::testing::Test, hubkit::HubScene {
    // All three are borrowed from the scene and stay null until SetUp has run.
    LabResearchPanel* lab = nullptr;
    LabResearchUIElement* manual = nullptr;
    LabResearchUIElement* automatic = nullptr;

    // Leaves both lines at level 0 with 100 water and no gems. The stored plant level 4 is what
    // the card calls level 5, so the first manual research is allowed from the start.
    void SetUp() override {
        lab = hub->LabResearchPanel;
        manual = lab->labManual.Get();
        automatic = lab->labAuto.Get();
        labkit::SmallTables(res->LabResearchDatabase);
        gd().LabResearch = {};
        gd().LabResearch.Water = 100;
        gd().HighestPlantLevel = 4;
        gd().Gem = 0;
    }
    GameData& gd() { return dm->GD(); }
    // An empty handle reads as hidden, so a widget that isn't wired fails an expectation instead
    // of crashing the test.
    static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->ActiveSelf(); }
    static bool Shown(const engine::Handle<ScaleButton>& b) { return b && b->GetObject().ActiveSelf(); }
    // The placeholder makes a missing label show up as a readable mismatch.
    static std::string Text(const engine::Handle<engine::Text>& t) { return t ? t->GetText() : "<none>"; }
};

}  // namespace

TEST_F(LabTest, WaitingCardsShowPriceRequirementAndTime) {
    struct Case {
        bool manualLine;
        int highest, manualLevel, water;
        bool met;
        const char* need;
        const char* time;
        const char* level;
    };
    // The manual line depends on the highest plant, stored one lower than shown: 4 meets "PLANT
    // LEVEL: 5", 3 does not. The automatic line depends on the manual level instead, so "LEVEL: 2"
    // is met once that is 1. A met card shows its present level (stored 0 is "Lv.1") beside a
    // second label; an unmet one shows just the level to come.
    for (const Case& c : {Case{true, 4, 0, 100, true, "PLANT LEVEL: 5", "Research time:\n5 mins", "Lv.1"},
                          Case{true, 3, 0, 100, false, "PLANT LEVEL: 5", "Research time:\n5 mins", "Lv.2"},
                          Case{true, 9, 1, 100, true, "PLANT LEVEL: 7", "Research time:\n1h: 30m", "Lv.2"},
                          Case{false, 4, 0, 100, false, "LEVEL: 2", "Research time:\n10 mins", "Lv.2"},
                          Case{false, 4, 1, 5, true, "LEVEL: 2", "Research time:\n10 mins", "Lv.1"}}) {
        gd().HighestPlantLevel = c.highest;
        gd().LabResearch.Manual.Level = c.manualLevel;
        gd().LabResearch.Water = c.water;
        lab->OnOpen();
        LabResearchUIElement* card = c.manualLine ? manual : automatic;
        const std::string at = std::string(c.need) + " " + std::to_string(c.highest);
        EXPECT_TRUE(Shown(card->research)) << at;
        EXPECT_FALSE(Shown(card->cooldown)) << at;
        EXPECT_EQ(Text(card->txtPlantLevelNeed), c.need) << at;
        EXPECT_EQ(Text(card->txtTimeResearch), c.time) << at;
        EXPECT_EQ(Text(card->txtPlantLevel), c.level) << at;
        EXPECT_EQ(card->txtPlantLevel2->GetObject().ActiveSelf(), c.met) << at;
        // Water plays no part in this state. The last case has 5 water against a price of 15, and
        // the button still responds; the shortage shows in the price colour alone.
        EXPECT_EQ(card->btnResearch->interactable(), c.met) << at;
        EXPECT_EQ(Shown(card->tick), c.met) << at;
        EXPECT_EQ(card->tickBG->IsGrey(), !c.met) << at;
        const bool shortOfWater = c.water < card->waterNeed;
        EXPECT_EQ(card->txtWaterNeed->GetColor() == engine::Color::White(), !shortOfWater) << at;
        // The same popup is opened again by the next case, so the closing gets half a second to
        // finish.
        lab->OnClose();
        eng.RunFor(0.5);
    }
    // The last case left the manual line at 1 and the automatic one at 0. The texts name the level
    // that research would bring: shown levels 3 and 2.
    EXPECT_EQ(Text(manual->txtDes), "Buy Plant level 3 by gold");  // manual level 1
    EXPECT_EQ(Text(automatic->txtDes), "Generate Automatically Plant level 2");
}

TEST_F(LabTest, ResearchPaysWaterAndRunsOnRealTimeThenLevelsOnce) {
    lab->OnOpen();
    manual->OnClickResearch();
    auto& line = gd().LabResearch.Manual;
    // The first manual research costs 10 water, taken at the click.
    EXPECT_EQ(gd().LabResearch.Water, 90);
    EXPECT_EQ(line.State, LabResearchState::Cooldown);
    EXPECT_EQ(line.Time, 300);
    EXPECT_EQ(line.MaxTime, 300);
    // The line started first holds 2 and a later one gets 1, which is how the hub knows whose time
    // to show.
    EXPECT_EQ(line.Order, 2);
    EXPECT_TRUE(Shown(manual->cooldown));
    EXPECT_FALSE(Shown(manual->research));
    EXPECT_EQ(Text(manual->txtTimeCooldown), "00:05:00");
    EXPECT_EQ(Text(manual->txtGemNeed), "1");
    EXPECT_TRUE(Shown(manual->btnSkipFree));  // first research of the line: the free skip shows
    EXPECT_TRUE(gd().DoneLabTut);
    // The button starts out disabled and comes alive within about a second of the research
    // starting.
    EXPECT_FALSE(manual->btnSkip->interactable());
    eng.RunFor(1.05);
    EXPECT_TRUE(manual->btnSkip->interactable());
    EXPECT_TRUE(manual->btnWatch->interactable());
    manual->Check();
    EXPECT_FALSE(Shown(manual->btnSkipFree));  // starting set the line's tutorial flag

    eng.SetTimeScale(0);  // the open popup holds game time; research counts real time
    // Started only now, so the 1.05 s above took nothing off the 300.
    dm->StartUpdateTimer();
    // The timer's first tick comes at once and leaves 299. The tick at 299 s reaches 0, and the
    // one at 300 s applies the level, so the run has to go slightly past 300.
    eng.RunFor(300.5);
    EXPECT_EQ(line.Level, 1);
    EXPECT_EQ(line.State, LabResearchState::Waiting);
    EXPECT_TRUE(Shown(manual->research));  // the card redrew itself on the level-up
    EXPECT_EQ(Text(manual->txtPlantLevelNeed), "PLANT LEVEL: 7");
    EXPECT_TRUE(lab->ShowChangePlantEffect);
    EXPECT_EQ(manual->skeEffectUpgrade->CurrentAnimation(), "start");
    eng.RunFor(5);
    EXPECT_EQ(line.Level, 1);  // exactly once
}

TEST_F(LabTest, BothLinesEndingOnOneTickKeepBothLevels) {
    auto& lab_ = gd().LabResearch;
    // Both lines have one second left, the manual one at level 0 and the automatic one at level 1.
    // Applying one level must neither overwrite the other line nor end the tick before its turn.
    lab_.Manual = {0, 1, 60, 2, LabResearchState::Cooldown, false};
    lab_.Auto = {1, 1, 60, 1, LabResearchState::Cooldown, false};
    lab->OnOpen();
    dm->StartUpdateTimer();  // the first tick runs both down to 0
    eng.RunFor(1.05);        // the next applies both
    EXPECT_EQ(lab_.Manual.Level, 1);
    EXPECT_EQ(lab_.Auto.Level, 2);
    EXPECT_EQ(lab_.Manual.State, LabResearchState::Waiting);
    EXPECT_EQ(lab_.Auto.State, LabResearchState::Waiting);
    // Further ticks find both lines waiting and must not add a second level.
    eng.RunFor(3);
    EXPECT_EQ(lab_.Manual.Level, 1);
    EXPECT_EQ(lab_.Auto.Level, 2);
}

TEST_F(LabTest, GemSkipPriceFollowsTheTimeLeft) {
    // Times are in minutes and the gem table gives the minutes one gem buys, by level. Both are
    // replaced before the popup opens.
    res->LabResearchDatabase.Manual.timeNeed = {25, 90};
    res->LabResearchDatabase.TimeReduce = {10, 10};
    lab->OnOpen();
    manual->OnClickResearch();
    EXPECT_EQ(Text(manual->txtGemNeed), "3");  // 25 minutes at 10 minutes a gem
    struct Case { int left; const char* gems; };
    // The price rounds up to whole gems of 600 seconds: 1201 s costs 3, 1200 s exactly 2, and a
    // single second still costs 1.
    for (const Case& c : {Case{1201, "3"}, {1200, "2"}, {601, "2"}, {600, "1"}, {1, "1"}}) {
        gd().LabResearch.Manual.Time = c.left;
        manual->ChangeTextTime();
        EXPECT_EQ(Text(manual->txtGemNeed), c.gems) << c.left;
    }
    // Too few gems: nothing is paid and the line keeps running.
    gd().Gem = 0;
    manual->OnSkip();
    EXPECT_EQ(gd().LabResearch.Manual.State, LabResearchState::Cooldown);
    gd().Gem = 4;
    // The loop ended with one second left, so the skip costs one gem and 4 becomes 3.
    manual->OnSkip();
    EXPECT_EQ(gd().Gem, 3);
    // Leveling means the time is paid off. It is no longer Cooldown, which is why the next skip
    // charges nothing.
    EXPECT_EQ(gd().LabResearch.Manual.State, LabResearchState::Leveling);
    EXPECT_TRUE(gd().isClickFreeLap);
    manual->OnSkip();  // already finished: no second charge
    EXPECT_EQ(gd().Gem, 3);
}

TEST_F(LabTest, ABrokenGemTableCountsAGemAMinute) {
    // Zero minutes per gem can't serve as a divisor, so the price falls back to one gem for a
    // minute and the 5-minute research costs 5.
    res->LabResearchDatabase.TimeReduce = {0};
    lab->OnOpen();
    manual->OnClickResearch();
    EXPECT_EQ(Text(manual->txtGemNeed), "5");
    gd().LabResearch.Manual.Level = 1;  // past the end of the gem table
    // 121 s is just over two minutes, which rounds up to 3 gems.
    gd().LabResearch.Manual.Time = 121;
    manual->ChangeTextTime();
    EXPECT_EQ(Text(manual->txtGemNeed), "3");
}

TEST_F(LabTest, VideosTakeFiveMinutesEach) {
    struct Case { int left, videos, after; LabResearchState state; };
    // A video takes 300 s off: 480 becomes 180, and two videos make it -120. The time isn't
    // clamped at 0; reaching zero or less is what turns the line to Leveling.
    for (const Case& c : {Case{480, 1, 180, LabResearchState::Cooldown}, {480, 2, -120, LabResearchState::Leveling},
                          {240, 1, -60, LabResearchState::Leveling}}) {
        gd().LabResearch.Manual = {0, c.left, 600, 2, LabResearchState::Cooldown, false};
        lab->OnOpen();
        adskit::SetRewardedReady(*ads);
        for (int i = 0; i < c.videos; ++i) {
            manual->OnWatch();
            adskit::FinishRewarded(*ads);
        }
        EXPECT_EQ(gd().LabResearch.Manual.Time, c.after) << c.left << " x" << c.videos;
        EXPECT_EQ(gd().LabResearch.Manual.State, c.state) << c.left << " x" << c.videos;
        lab->OnClose();
        eng.RunFor(0.5);
    }
    // A video that pays nothing changes nothing; its buttons come back.
    gd().LabResearch.Manual = {0, 480, 600, 2, LabResearchState::Cooldown, false};
    lab->OnOpen();
    eng.RunFor(1.05);
    manual->OnWatch();
    EXPECT_FALSE(manual->btnWatch->interactable());
    // The false ends the video without a reward.
    adskit::FinishRewarded(*ads, false);
    EXPECT_EQ(gd().LabResearch.Manual.Time, 480);
    EXPECT_TRUE(manual->btnWatch->interactable());
}

TEST_F(LabTest, TheLastLevelShowsMaxAndNoResearch) {
    gd().LabResearch.Manual.Level = 2;
    // Far above the plant levels asked for, so it is the end of the table that hides the research
    // block, not an unmet requirement.
    gd().HighestPlantLevel = 20;
    lab->OnOpen();
    EXPECT_FALSE(Shown(manual->research));
    EXPECT_TRUE(Shown(manual->maxLevel));
    EXPECT_EQ(Text(manual->txtPlantLevel), "MAX");
    EXPECT_EQ(Text(manual->txtPlantLevel2), "MAX");
    EXPECT_TRUE(gd().LabResearch.Manual.onMaxResearch);
    EXPECT_EQ(Text(lab->txtLevelRequired), "Merge a plant to level 9 to upgrade");
    // The handler is called although its block is hidden, so it has to refuse by itself: no water
    // is spent and no countdown starts.
    manual->OnClickResearch();
    EXPECT_EQ(gd().LabResearch.Manual.State, LabResearchState::Waiting);
    EXPECT_EQ(gd().LabResearch.Water, 100);
}

TEST_F(LabTest, ShortOfWaterPaysNothing) {
    // One short of the first price of 10.
    gd().LabResearch.Water = 9;
    lab->OnOpen();
    manual->OnClickResearch();
    EXPECT_EQ(gd().LabResearch.Water, 9);
    EXPECT_EQ(gd().LabResearch.Manual.State, LabResearchState::Waiting);
}

TEST_F(LabTest, TheResearchStartedFirstStaysOnTheHeadsUpTimer) {
    gd().LabResearch.Manual.Level = 1;  // the automatic line's requirement is met
    // Stored 6 is shown level 7, just what the second manual research asks for.
    gd().HighestPlantLevel = 6;
    lab->OnOpen();
    manual->OnClickResearch();  // 90 minutes
    automatic->OnClickResearch();  // 15 minutes
    EXPECT_EQ(gd().LabResearch.Manual.Order, 2);
    EXPECT_EQ(gd().LabResearch.Auto.Order, 1);
    dm->StartUpdateTimer();
    // The timer ticks once as it starts: 90 minutes are 5400 s, and 5399 s reads 01:29:59. The hub
    // keeps the manual line although the automatic research is shorter.
    EXPECT_EQ(hub->TxtLabTime->GetText(), "01:29:59");
    EXPECT_EQ(Text(lab->txtWater), "65");  // 100 - 20 - 15
}
