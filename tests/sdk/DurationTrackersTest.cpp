/*
 * Checks how the multi-key, single-key and level stopwatches count seconds per key, and how the
 * level and task logs take their durations from such stopwatches. Tests call Launch first, since
 * the first frame loads saved totals, and then let time pass through Seconds. A pause stops the
 * counting and writes the multi-key totals to the preferences. The trackers are shared instances
 * reached through GetInstance.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "sdk/DurationWatcher.h"
#include "sdk/RovaAnalytics.h"
#include "sdk/RovaLevelDuration.h"
#include "sdk/RovaPipeline.h"
#include "sdk/SingleDurationWatcher.h"
#include "support/EventQueueKit.h"
#include "support/RovaLoopbackKit.h"

using Rova::Core::DurationWatcher;
using Rova::Core::RovaLevelDuration;
using Rova::Core::SingleDurationWatcher;
using testsupport::RovaLoopbackKit;

namespace {

// The trackers on a running core: its one-second counter moves one a frame of one second.
class DurationTrackers : public ::testing::Test {
protected:
    // The first frame loads the trackers; the event loop is stopped so the queue can be read.
    void Launch() {
        kit.eng->Tick(0);
        Rova::Core::RovaPipeline::Shared().RequestStopBackgroundLoop();
    }
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) kit.eng->Tick(1);
    }
    eventkit::Scope events;
    RovaLoopbackKit kit{true};
    DurationWatcher& multi = DurationWatcher::GetInstance();
    SingleDurationWatcher& single = SingleDurationWatcher::GetInstance();
};

}  // namespace

TEST_F(DurationTrackers, UntrackedKeysReadZero) {
    Launch();
    EXPECT_EQ(multi.GetDuration("none"), 0);
    // Ending an unknown key yields 0 and does not create it.
    EXPECT_EQ(multi.End("none"), 0);
    EXPECT_TRUE(multi.Keys().empty());
}

TEST_F(DurationTrackers, ASingleKeyTrackerDropsTheOldKeyAtTheNextStart) {
    Launch();
    single.Start("a");
    Seconds(10);
    single.Start("b");
    EXPECT_FALSE(single.Exist("a"));
    EXPECT_EQ(single.End("a"), 0);
    // The total below is 2, not 12: the new key does not inherit the 10 s of the old one.
    Seconds(2);
    EXPECT_EQ(single.GetDuration("b"), 2);
}

TEST_F(DurationTrackers, MultipleKeysRunSideBySideAndARestartBeginsAtZero) {
    Launch();
    DurationWatcher::StartWatch("a");
    Seconds(5);
    DurationWatcher::StartWatch("b");
    Seconds(5);
    EXPECT_EQ(multi.GetDuration("a"), 10);
    EXPECT_EQ(multi.GetDuration("b"), 5);
    Seconds(2);
    // Key a stands at 12 here; starting it again discards that, so the stop below returns 3, not
    // 15.
    multi.Start("a");
    EXPECT_EQ(multi.GetDuration("a"), 0);
    Seconds(3);
    EXPECT_EQ(DurationWatcher::StopWatch("a"), 3);
    EXPECT_FALSE(multi.Exist("a"));
}

TEST_F(DurationTrackers, PausedTimeDoesNotCount) {
    Launch();
    multi.Start("k");
    Seconds(12);
    kit.eng->SetPaused(true);
    // Neither the moved clock nor the paused frames add anything, so the total is 12 + 3.
    kit.clock->Advance(60);
    Seconds(60);  // nothing ticks while paused
    kit.eng->SetPaused(false);
    Seconds(3);
    EXPECT_EQ(multi.GetDuration("k"), 15);
}

TEST_F(DurationTrackers, SavedTotalsComeBackAtTheFirstFrameAndRunOnRoundingHalvesToEven) {
    // Has to be set before Launch, because the first frame reads it.
    engine::Prefs::SetString("DurationWatcher", R"({"x":30.0,"h":2.5,"j":3.5})");
    Launch();
    EXPECT_EQ(multi.GetDuration("h"), 2);
    EXPECT_EQ(multi.GetDuration("j"), 4);
    Seconds(5);
    EXPECT_EQ(multi.GetDuration("x"), 35);
    // The pause saves rounded totals: 2.5 + 5 = 7.5 and 3.5 + 5 = 8.5 both become 8.0. Rounding at
    // the load would have given 7 and 9, so the fraction is kept while the tracker runs.
    kit.eng->SetPaused(true);
    EXPECT_EQ(engine::Prefs::GetString("DurationWatcher"), R"({"x":35.0,"h":8.0,"j":8.0})");
}

TEST_F(DurationTrackers, AnUnreadableSaveIsReportedAndTheTrackerStartsEmpty) {
    engine::Prefs::SetString("DurationWatcher", "{not json");
    Launch();
    EXPECT_TRUE(multi.Keys().empty());
    EXPECT_TRUE(engine::Log::Contains("RovaDuration From Cache: "));
}

TEST_F(DurationTrackers, AnUnsavedTrackerNeverTouchesThePreferences) {
    Launch();
    single.Start("s");
    Seconds(4);
    // A pause is when the multi-key tracker saves, so a save by this one would show here.
    kit.eng->SetPaused(true);
    EXPECT_FALSE(engine::Prefs::HasKey("SingleDurationWatcher"));
    EXPECT_FALSE(engine::Prefs::HasKey("RovaSessionTime"));
}

TEST_F(DurationTrackers, TheLevelLogIsTimedByTheLevelStopwatch) {
    Launch();
    Rova::Analytics::RovaAnalytics::LevelLog("3", Rova::Models::LevelTrackingStatus::start, "", "u", "");
    Seconds(42);
    // The win reports the 42 s since the start and removes the level's key.
    Rova::Analytics::RovaAnalytics::LevelLog("3", Rova::Models::LevelTrackingStatus::win, "", "u", "");
    auto logs = eventkit::LevelLogs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].duration, 0);
    EXPECT_EQ(logs[1].duration, 42);
    EXPECT_FALSE(RovaLevelDuration::GetInstance().Exist("3"));
}

TEST_F(DurationTrackers, TheTaskLogKeepsItsStopwatchUntilDone) {
    using S = Rova::Models::TaskQuestStatus;
    Launch();
    Rova::Analytics::RovaAnalytics::TaskQuestLog("1", "daily", 1, S::start, "", "", "");
    Seconds(8);
    // This status reads the stopwatch and leaves it running, so the first done reports 8 + 4 = 12
    // and ends it. The second done finds no stopwatch and reports 0.
    Rova::Analytics::RovaAnalytics::TaskQuestLog("1", "daily", 1, S::candone, "", "", "");
    Seconds(4);
    Rova::Analytics::RovaAnalytics::TaskQuestLog("1", "daily", 1, S::done, "", "", "");
    Seconds(4);
    Rova::Analytics::RovaAnalytics::TaskQuestLog("1", "daily", 1, S::done, "", "", "");
    std::vector<std::string> durations;
    for (auto& e : eventkit::Queued("task_quest_log")) durations.push_back(eventkit::Param(e, "duration"));
    EXPECT_EQ(durations, (std::vector<std::string>{"0", "8", "12", "0"}));
}
