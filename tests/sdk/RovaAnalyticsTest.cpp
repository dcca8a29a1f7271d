#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/WallClock.h"
#include "sdk/RovaAnalytics.h"
#include "support/EventQueueKit.h"

using Rova::Analytics::RovaAnalytics;
using Rova::Models::Parameter;
namespace M = Rova::Models;

namespace {

// 2026-01-01 12:00 UTC in 100 ns ticks since 0001-01-01: 20454 days after 1970 plus half a day.
constexpr const char* kNoonTicks = "639028656000000000";

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs PairsOf(const M::EventItem& e) {
    Pairs out;
    for (auto& p : e.parameters) out.emplace_back(p.name, p.value);
    return out;
}

class AnalyticsApi : public ::testing::Test {
protected:
    AnalyticsApi() {
        engine::Log::Clear();
        engine::WallClock::Install(clock);
    }
    ~AnalyticsApi() override { engine::WallClock::Install(nullptr); }

    // The only event queued, framed by the SDK's stamps, which are checked here.
    M::EventItem Only(const std::string& name) {
        auto all = eventkit::Queued();
        EXPECT_EQ(all.size(), 1u);
        if (all.empty()) return {};
        EXPECT_EQ(all[0].eventName, name);
        EXPECT_EQ(all[0].parameters.front(), Parameter("sdkVersion", "1.2.3.9"));
        EXPECT_EQ(all[0].parameters.back(), Parameter("utcTime", kNoonTicks));
        return all[0];
    }
    // The parameters between the stamps.
    Pairs Body(const std::string& name) {
        Pairs all = PairsOf(Only(name));
        if (all.size() < 2) return {};
        return Pairs(all.begin() + 1, all.end() - 1);
    }

    eventkit::Scope events;
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
};

}  // namespace

TEST_F(AnalyticsApi, AnEventIsFramedByTheVersionFirstAndTheDeviceUtcTicksLast) {
    RovaAnalytics::LogEvent("opened", {});
    EXPECT_EQ(PairsOf(Only("opened")), (Pairs{{"sdkVersion", "1.2.3.9"}, {"utcTime", kNoonTicks}}));
}

TEST_F(AnalyticsApi, RepeatedNamesKeepTheLastValueAndCallerStampsGiveWay) {
    struct Case {
        const char* what;
        std::vector<Parameter> given;
        Pairs sent;
    } cases[] = {
        {"same name twice", {Parameter("x", int64_t(1)), Parameter("x", int64_t(2))},
         {{"sdkVersion", "1.2.3.9"}, {"x", "2"}, {"utcTime", kNoonTicks}}},
        {"caller's utcTime", {Parameter("utcTime", "5"), Parameter("y", "b")},
         {{"sdkVersion", "1.2.3.9"}, {"y", "b"}, {"utcTime", kNoonTicks}}},
        {"caller's sdkVersion", {Parameter("a", "1"), Parameter("sdkVersion", "9")},
         {{"a", "1"}, {"sdkVersion", "9"}, {"utcTime", kNoonTicks}}},
    };
    for (auto& c : cases) {
        eventkit::Clear();
        RovaAnalytics::LogEvent("e", c.given);
        auto all = eventkit::Queued();
        ASSERT_EQ(all.size(), 1u) << c.what;
        EXPECT_EQ(PairsOf(all[0]), c.sent) << c.what;
    }
}

TEST_F(AnalyticsApi, BadNamesAreLoggedAndLeftOut) {
    RovaAnalytics::LogEvent("   ", {Parameter("a", "1")});
    EXPECT_TRUE(eventkit::Queued().empty());
    EXPECT_TRUE(engine::Log::Contains("eventName is null or empty!!"));

    RovaAnalytics::LogEvent("e", {Parameter("", "lost"), Parameter("kept", "1")});
    EXPECT_TRUE(engine::Log::Contains("Parameter name is null or empty!!"));
    EXPECT_EQ(Body("e"), (Pairs{{"kept", "1"}}));
}

TEST_F(AnalyticsApi, TypedEventsSendTheirParametersInTheServersOrder) {
    struct Case {
        const char* name;
        std::function<void()> call;
        Pairs body;
    } cases[] = {
        {"level_log", [] { RovaAnalytics::LevelLog("4", M::LevelTrackingStatus::win, 35, "g", "whale", "sg"); },
         {{"currentLevel", "4"}, {"levelStatus", "win"}, {"duration", "35"}, {"group", "g"}, {"subGroup", "sg"},
          {"userType", "whale"}}},
        {"task_quest_log",
         [] { RovaAnalytics::TaskQuestLog("2", "daily", 3, M::TaskQuestStatus::candone, 12, "g", "u", "s"); },
         {{"targetLevel", "2"}, {"taskName", "daily"}, {"taskPriority", "3"}, {"status", "candone"}, {"duration", "12"},
          {"group", "g"}, {"subGroup", "s"}, {"userType", "u"}}},
        {"ad_impression_log",
         [] { RovaAnalytics::AdImpressionLog("7", M::AdPlatform::Applovin, "net", "inter", 0.0000015, "", "u", ""); },
         {{"targetLevel", "7"}, {"adPlatform", "Applovin"}, {"adSource", "net"}, {"adType", "inter"},
          {"value", "1.5E-06"}, {"group", ""}, {"subGroup", ""}, {"userType", "u"}}},
        {"ads_log",
         [] { RovaAnalytics::AdsLog("1", M::AdType::videoReward, "FreeGem", "", "u", M::AdActionType::view, ""); },
         {{"targetLevel", "1"}, {"adType", "2"}, {"adWhere", "FreeGem"}, {"group", ""}, {"subGroup", ""},
          {"userType", "u"}, {"actionType", "3"}}},
        {"resource_log",
         [] { RovaAnalytics::ResourceLog("3", M::FlowType::spend, "gem", "src", "det", -5, "", "u", ""); },
         {{"targetLevel", "3"}, {"flowType", "2"}, {"currency", "gem"}, {"source", "src"}, {"sourceDetail", "det"},
          {"amount", "-5"}, {"group", ""}, {"subGroup", ""}, {"userType", "u"}}},
        {"funnel_log", [] { RovaAnalytics::FunnelLog("FTUE2", 7, "ftue_7_buy4", "", "", ""); },
         {{"funnelName", "FTUE2"}, {"actionName", "ftue_7_buy4"}, {"priority", "7"}, {"group", ""}, {"subGroup", ""},
          {"userType", ""}}},
        {"counter_log",
         [] { RovaAnalytics::CounterLog({{"a", 1}, {"b", 2}, {"a", 3}}, "scene_active", "", "", "u", "5"); },
         {{"counterType", "scene_active"}, {"group", ""}, {"subGroup", ""}, {"userType", "u"}, {"mainLevel", "5"},
          {"a", "4"}, {"b", "2"}}},
        {"user_data_log", [] { RovaAnalytics::LogUserData("profile", R"({"k":1})"); },
         {{"label", "profile"}, {"content", R"({"k":1})"}}},
        {"time_play_realtime_log", [] { RovaAnalytics::TimePlayRealTimeLog(61.7f); }, {{"duration", "61"}}},
    };
    for (auto& c : cases) {
        eventkit::Clear();
        c.call();
        EXPECT_EQ(Body(c.name), c.body) << c.name;
    }
}

TEST_F(AnalyticsApi, DoublesAreWrittenWithAPointWhateverTheValue) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{1.5, "1.5"}, {0.25, "0.25"}, {0.0000015, "1.5E-06"}, {1e15, "1E+15"}, {123456.789, "123456.789"},
                 {0, "0"}, {-0.5, "-0.5"}};
    for (auto& c : cases) EXPECT_EQ(Parameter("v", c.value).value, c.text) << c.value;
}

TEST_F(AnalyticsApi, RefusedInputQueuesNothing) {
    struct Case {
        std::function<void()> call;
        const char* line;
    } cases[] = {
        {[] { RovaAnalytics::TaskQuestLog("1", " ", 1, M::TaskQuestStatus::start, "", "", ""); }, "taskName is null or empty!!"},
        {[] { RovaAnalytics::LogUserData("", "{}"); }, "the label is Null or Empty"},
        {[] { RovaAnalytics::LogUserData("l", ""); }, "the jsonContent is Null or Empty"},
        {[] { RovaAnalytics::TimePlayRealTimeLog(0.9f); }, nullptr},
    };
    for (auto& c : cases) {
        engine::Log::Clear();
        c.call();
        EXPECT_TRUE(eventkit::Queued().empty());
        if (c.line) {
            EXPECT_TRUE(engine::Log::Contains(c.line)) << c.line;
        }
    }
}

TEST_F(AnalyticsApi, ALevelEndedWithoutAStartLastsZero) {
    RovaAnalytics::LevelLog("9", M::LevelTrackingStatus::lose, "", "u", "");
    EXPECT_EQ(eventkit::Param(Only("level_log"), "duration"), "0");
}

TEST_F(AnalyticsApi, ProducersOnOtherThreadsLoseNothing) {
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([t] {
            for (int i = 0; i < 250; ++i) RovaAnalytics::LogEvent("p" + std::to_string(t), {Parameter("i", int64_t(i))});
        });
    for (auto& p : producers) p.join();
    for (int t = 0; t < 4; ++t) {
        auto mine = eventkit::Queued("p" + std::to_string(t));
        ASSERT_EQ(mine.size(), 250u);
        for (int i = 0; i < 250; ++i) EXPECT_EQ(eventkit::Param(mine[size_t(i)], "i"), std::to_string(i));
    }
}
