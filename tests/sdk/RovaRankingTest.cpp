#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "sdk/Constants.h"
#include "sdk/RovaEventProgress.h"
#include "sdk/RovaEventTimeline.h"
#include "support/RovaLoopbackKit.h"

using Rova::Events::RovaEventProgress;
using Rova::Events::RovaEventTimeline;
using testsupport::PublisherReply;
using testsupport::PublisherRequest;
using testsupport::RovaLoopbackKit;

namespace {

class Ranking : public ::testing::Test {
protected:
    void SetUp() override { kit.core->SetAccessToken("t0k"); }
    void Answer(const std::string& path, PublisherReply reply) {
        kit.server.game.Route(path, [reply](const PublisherRequest&) { return reply; });
    }
    std::vector<PublisherRequest> Requests(const std::string& path) const {
        std::vector<PublisherRequest> out;
        for (auto& r : kit.server.game.Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    std::vector<std::string> ScoreBodies() const {
        std::vector<std::string> out;
        for (auto& r : Requests("/api/sdk/ranking/updatescore")) out.push_back(r.body);
        return out;
    }
    static std::string Error(int64_t status, const std::string& text) { return "error " + std::to_string(status) + " " + text; }
    RovaLoopbackKit kit;
};

template <class User>
std::string Rows(const std::vector<User>& users) {
    std::string out;
    for (auto& u : users)
        out += "[" + u.userId + "," + u.userName + "," + u.avatar + "," + std::to_string(u.score) + (u.isSelf ? ",self" : "") + "]";
    return out;
}

template <class Reward>
std::string Rewards(const std::vector<Reward>& rewards) {
    std::string out;
    for (auto& r : rewards) out += "[" + std::to_string(r.fromTop) + "-" + std::to_string(r.toTop) + " " + r.reward + "]";
    return out;
}

}  // namespace

TEST_F(Ranking, ScoreUpdatesWaitOutTheWindowInGameTime) {
    kit.RunGame(19);
    RovaEventProgress::UpdateScore("e 1", 5);
    kit.Settle();
    EXPECT_TRUE(ScoreBodies().empty()) << "within the first 20 s";
    kit.RunGame(2);
    RovaEventProgress::UpdateScore("e 1", 6);
    kit.Settle();
    kit.RunGame(5);
    RovaEventProgress::UpdateScore("e 1", 7);
    kit.Settle();
    EXPECT_EQ(ScoreBodies(), (std::vector<std::string>{R"({"eventId":"e 1","score":6})"})) << "5 s later: dropped";
    kit.RunGame(16);
    RovaEventProgress::UpdateScore("e 1", 8);
    kit.Settle();
    EXPECT_EQ(ScoreBodies(), (std::vector<std::string>{R"({"eventId":"e 1","score":6})", R"({"eventId":"e 1","score":8})"}));
    auto sent = Requests("/api/sdk/ranking/updatescore");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].query, "rankingType=2");
    EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(sent[0].Header("Authorization"), "Bearer t0k");
}

TEST_F(Ranking, ALoginReplyWithASendScoreDelayMovesTheWindow) {
    auto reply = testsupport::PublisherServer::DefaultLoginReply();
    reply.delayTimeSendScore = 5;
    kit.server.SetLoginReply(reply);
    kit.core->Init();
    kit.Settle();
    ASSERT_EQ(Rova::Utilities::Constants::DelayTimeSendScore(), 5);
    kit.RunGame(4);
    RovaEventProgress::UpdateScore("e1", 1);
    kit.Settle();
    EXPECT_TRUE(ScoreBodies().empty());
    kit.RunGame(2);
    RovaEventProgress::UpdateScore("e1", 2);
    kit.Settle();
    EXPECT_EQ(ScoreBodies(), (std::vector<std::string>{R"({"eventId":"e1","score":2})"}));
}

TEST_F(Ranking, AnEventAtATriggerPointWithItsRewardRanges) {
    Answer("/api/sdk/ranking/events", PublisherReply::Json(R"({"id":"ev1","scoreType":"stars","triggerPoint":"shop open",
        "eventType":2,"endTime":1700,"endClaimTime":1800,"milestones":"10,20","eventName":"Spring",
        "rewards":[{"topRange":"1|10","reward":"gem:50"},{"topRange":"top|3","reward":"x"},{"topRange":"7","reward":"lost"},
                   {"topRange":"11||","reward":"y"}]})"));
    std::vector<std::string> seen;
    RovaEventProgress::GetEventData(
        "shop open",
        [&](const RovaEventProgress::EventData& e) {
            seen.push_back(e.id + " " + e.scoreType + " " + e.triggerPoint + " " + std::to_string(e.eventType) + " " +
                           std::to_string(e.endTime) + " " + std::to_string(e.endClaimTime) + " " + e.milestones + " " +
                           e.eventName + " " + Rewards(e.rewards));
        },
        [&](int64_t s, const std::string& m) { seen.push_back(Error(s, m)); });
    kit.Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"ev1 stars shop open 2 1700 1800 10,20 Spring [1-10 gem:50][0-3 x][11-0 y]"}));
    EXPECT_EQ(engine::Log::Count("[Rova] reward range \"7\" has 1 parts, not 2: skipped"), 1u);
    auto got = Requests("/api/sdk/ranking/events");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].query, "rankingType=2&triggerPoint=shop%20open");
}

TEST_F(Ranking, NoEventAtATriggerPointCallsNothing) {
    for (const char* body : {"", "null"}) {
        SCOPED_TRACE(body);
        Answer("/api/sdk/ranking/events", PublisherReply::Json(body));
        int calls = 0;
        RovaEventProgress::GetEventData("p", [&](const auto&) { ++calls; }, [&](int64_t, const std::string&) { ++calls; });
        kit.Settle();
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(Ranking, FinishedEventsTurnTheirRowsIntoPlayers) {
    Answer("/api/sdk/ranking/finishes", PublisherReply::Json(R"([{"id":"ev1","top":3,"reward":"gem:5","milestones":"m",
        "topPlayerRawDatas":["u1|Ann|a.png|120","u2|Bo|b.png|7|","u3|Cy|c.png|x","u4|Di"]},{"id":"ev2"}])"));
    std::vector<std::string> progress, timeline;
    RovaEventProgress::GetFinishEvents(
        [&](const std::vector<RovaEventProgress::EventFinishedData>& events) {
            for (auto& e : events) progress.push_back(e.id + " " + std::to_string(e.top) + " " + e.reward + " " + e.milestones + " " + Rows(e.topPlayerDatas));
        },
        nullptr);
    kit.Settle();
    RovaEventTimeline::GetFinishEvents(
        [&](const std::vector<RovaEventTimeline::EventFinishedData>& events) {
            for (auto& e : events) timeline.push_back(e.id + " " + std::to_string(e.top) + " " + e.reward + " " + e.milestones + " " + Rows(e.topPlayerDatas));
        },
        nullptr);
    kit.Settle();
    const std::vector<std::string> expected{"ev1 3 gem:5 m [u1,Ann,a.png,120][u2,Bo,b.png,7,self][u3,Cy,c.png,0]", "ev2 0   "};
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(timeline, expected);
    EXPECT_EQ(engine::Log::Count("[Rova] player row \"u4|Di\" has 2 parts, not 4: skipped"), 2u);
    auto got = Requests("/api/sdk/ranking/finishes");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].query, "rankingType=2");
    EXPECT_EQ(got[1].query, "rankingType=1");
}

TEST_F(Ranking, ArrayRepliesThatAreNoListReadAsEmptyWithALogLine) {
    struct Row {
        const char* body;
        const char* why;
    } rows[] = {{"", "empty reply"}, {R"({"id":"ev1"})", "reply is not a JSON array"}, {"oops", "reply is not a JSON array"}};
    for (auto& row : rows) {
        SCOPED_TRACE(row.body);
        engine::Log::Clear();
        Answer("/api/sdk/ranking/finishes", PublisherReply::Json(row.body));
        Answer("/api/sdk/ranking/events", PublisherReply::Json(row.body));
        Answer("/api/sdk/ranking/leaderboard/e1", PublisherReply::Json(row.body));
        std::vector<std::string> seen;
        auto error = [&](int64_t s, const std::string& m) { seen.push_back(Error(s, m)); };
        RovaEventProgress::GetFinishEvents([&](const auto& v) { seen.push_back("finished " + std::to_string(v.size())); }, error);
        RovaEventTimeline::GetActiveEventsData(1, [&](const auto& v) { seen.push_back("active " + std::to_string(v.size())); }, error);
        RovaEventTimeline::UpdateScoreAndGetLeaderBoard("e1", 1, [&](const auto& v) { seen.push_back("rows " + std::to_string(v.size())); }, error);
        kit.Settle();
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, (std::vector<std::string>{"active 0", "finished 0", "rows 0"}));
        std::string tail = std::string(": ") + row.why + ", read as an empty list";
        EXPECT_EQ(engine::Log::Count("[Rova] finished ranking events" + tail), 1u);
        EXPECT_EQ(engine::Log::Count("[Rova] active ranking events" + tail), 1u);
        EXPECT_EQ(engine::Log::Count("[Rova] ranking leaderboard" + tail), 1u);
    }
}

TEST_F(Ranking, ActiveTimelineEventsByRatingPoint) {
    Answer("/api/sdk/ranking/events", PublisherReply::Json(R"([{"id":"t1","scoreType":"stars","eventType":2,"endTime":99,
        "endClaimTime":120,"milestones":"","rewards":[{"topRange":"1|1","reward":"crown"}]}])"));
    struct Row {
        double point;
        const char* query;
    } rows[] = {{1200.0, "rankingType=1&ratingPoint=1200"}, {12.5, "rankingType=1&ratingPoint=12.5"}, {-0.25, "rankingType=1&ratingPoint=-0.25"}};
    for (auto& row : rows) {
        SCOPED_TRACE(row.query);
        kit.server.game.ClearRequests();
        std::vector<std::string> seen;
        RovaEventTimeline::GetActiveEventsData(
            row.point,
            [&](const std::vector<RovaEventTimeline::EventData>& events) {
                for (auto& e : events)
                    seen.push_back(e.id + " " + e.scoreType + " " + std::to_string(e.eventType) + " " + std::to_string(e.endTime) +
                                   " " + std::to_string(e.endClaimTime) + " " + Rewards(e.rewards));
            },
            nullptr);
        kit.Settle();
        EXPECT_EQ(seen, (std::vector<std::string>{"t1 stars 2 99 120 [1-1 crown]"}));
        auto got = Requests("/api/sdk/ranking/events");
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].query, row.query);
    }
}

TEST_F(Ranking, ATimelineScoreUpdateAnswersTheRowsAndIsNotThrottled) {
    Answer("/api/sdk/ranking/leaderboard/e%2F1", PublisherReply::Json(R"(["u1|Ann|a|50","me|Me|m|42|1"])"));
    std::vector<std::string> seen;
    for (int score : {42, 43})
        RovaEventTimeline::UpdateScoreAndGetLeaderBoard(
            "e/1", score, [&](const std::vector<RovaEventTimeline::UserData>& rows) { seen.push_back(Rows(rows)); }, nullptr);
    kit.Settle();
    EXPECT_EQ(seen, (std::vector<std::string>(2, "[u1,Ann,a,50][me,Me,m,42,self]")));
    auto got = Requests("/api/sdk/ranking/leaderboard/e%2F1");
    ASSERT_EQ(got.size(), 2u);
    std::vector<std::string> queries{got[0].query, got[1].query};
    std::sort(queries.begin(), queries.end());
    EXPECT_EQ(queries, (std::vector<std::string>{"score=42&rankingType=1", "score=43&rankingType=1"}));
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, "");
}

TEST_F(Ranking, ClaimsTakeOnlyTheTextOne) {
    struct Row {
        const char* body;
        const char* seen;
    } rows[] = {{"1", "ok"}, {"0", "error 200 "}, {"", "error 200 "}, {"true", "error 200 "}};
    for (auto& row : rows) {
        SCOPED_TRACE(row.body);
        kit.server.game.ClearRequests();
        Answer("/api/sdk/ranking/claim/e%201", PublisherReply::Text(row.body));
        std::vector<std::string> seen;
        auto error = [&](int64_t s, const std::string& m) { seen.push_back(Error(s, m)); };
        RovaEventProgress::ClaimReward("e 1", [&] { seen.push_back("ok"); }, error);
        kit.Settle();
        RovaEventTimeline::ClaimReward("e 1", [&] { seen.push_back("ok"); }, error);
        kit.Settle();
        EXPECT_EQ(seen, (std::vector<std::string>{row.seen, row.seen}));
        auto got = Requests("/api/sdk/ranking/claim/e%201");
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].method, "GET");
        EXPECT_EQ(got[0].query, "rankingType=2");
        EXPECT_EQ(got[1].query, "rankingType=1");
    }
}

TEST(RankingWithoutACore, NothingIsCalled) {
    ASSERT_EQ(Rova::Core::RovaBehaviour::GetInstance(), nullptr);
    int calls = 0;
    auto error = [&](int64_t, const std::string&) { ++calls; };
    RovaEventProgress::UpdateScore("e1", 1);
    RovaEventProgress::GetEventData("p", [&](const auto&) { ++calls; }, error);
    RovaEventProgress::GetFinishEvents([&](const auto&) { ++calls; }, error);
    RovaEventProgress::ClaimReward("e1", [&] { ++calls; }, error);
    RovaEventTimeline::GetActiveEventsData(1, [&](const auto&) { ++calls; }, error);
    RovaEventTimeline::GetFinishEvents([&](const auto&) { ++calls; }, error);
    RovaEventTimeline::UpdateScoreAndGetLeaderBoard("e1", 1, [&](const auto&) { ++calls; }, error);
    RovaEventTimeline::ClaimReward("e1", [&] { ++calls; }, error);
    EXPECT_EQ(calls, 0);
}
