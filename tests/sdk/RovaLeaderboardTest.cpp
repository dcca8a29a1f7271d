#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "sdk/RovaLeaderboard.h"
#include "support/RovaLoopbackKit.h"

using Rova::Events::RovaLeaderboard;
using Rova::Models::LeaderboardInfo;
using testsupport::PublisherReply;
using testsupport::PublisherRequest;
using testsupport::RovaLoopbackKit;

namespace {

class Leaderboard : public ::testing::Test {
protected:
    void SetUp() override { kit.core->SetAccessToken("t0k"); }
    void Answer(const std::string& path, PublisherReply reply) {
        kit.server.game.Route(path, [reply](const PublisherRequest&) { return reply; });
    }
    static std::string Error(int64_t status, const std::string& text) { return "error " + std::to_string(status) + " " + text; }
    // One board read; what its callbacks saw.
    std::vector<std::string> Read() {
        std::vector<std::string> seen;
        RovaLeaderboard::GetLeaderBoardGlobal(
            [&](const LeaderboardInfo& b) {
                std::string line = b.username + " " + b.avatar + " " + b.countryCode + " " + b.countryName + " " +
                                   std::to_string(b.score) + " " + std::to_string(b.rank) + " " + std::to_string(b.limit);
                for (auto& r : b.leaderboard)
                    line += " [" + r.countryCode + "," + r.country + "," + r.userId + "," + r.userName + "," + r.avatar + "," +
                            std::to_string(r.score) + (r.isSelf ? ",self" : "") + "]";
                seen.push_back(line);
            },
            [&](int64_t s, const std::string& m) { seen.push_back(Error(s, m)); });
        kit.Settle();
        return seen;
    }

    RovaLoopbackKit kit;
};

}  // namespace

TEST_F(Leaderboard, TheBoardWithTheCallersEntryAndItsRows) {
    Answer("/api/leaderboard/global", PublisherReply::Json(R"({"username":"Me","avatar":"m.png","countryCode":"VN",
        "countryName":"Viet Nam","score":9000000000,"rank":4,"limit":50,"leaderboard":[
        "VN|Viet Nam|u1|Ann|a.png|9000000000|0",
        "US|United States|u2|Bo|b.png|70|1",
        "JP|Japan|u3|Cy|c.png|x",
        "FR|France|u4|Di|d.png|12|0|extra",
        "DE|Germany|u5|Ed"]})"));
    EXPECT_EQ(Read(), (std::vector<std::string>{
                          "Me m.png VN Viet Nam 9000000000 4 50 [VN,Viet Nam,u1,Ann,a.png,9000000000,self]"
                          " [US,United States,u2,Bo,b.png,70] [JP,Japan,u3,Cy,c.png,0] [FR,France,u4,Di,d.png,12,self]"}));
    EXPECT_EQ(engine::Log::Count("[Rova] leaderboard row \"DE|Germany|u5|Ed\" has 4 parts, not 6: skipped"), 1u);
    auto got = kit.server.game.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].path, "/api/leaderboard/global");
    EXPECT_EQ(got[0].Header("Authorization"), "Bearer t0k");
}

TEST_F(Leaderboard, RepliesWithoutRowsAndRepliesThatAreNoBoard) {
    struct Row {
        const char* name;
        PublisherReply reply;
        std::string seen;
    } rows[] = {
        {"no rows", PublisherReply::Json(R"({"username":"Me","rank":1,"leaderboard":[]})"), "Me    0 1 0"},
        {"rows not a list", PublisherReply::Json(R"({"username":"Me","leaderboard":"VN|x"})"), "Me    0 0 0"},
        {"empty", PublisherReply::Text(""), Error(200, "empty reply")},
        {"not JSON", PublisherReply::Text("<html>"), "error 200 "},
        {"server error", PublisherReply::Error(500, "Internal Server Error", "down"), Error(500, "down")},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Log::Clear();
        Answer("/api/leaderboard/global", row.reply);
        auto seen = Read();
        ASSERT_EQ(seen.size(), 1u);
        if (row.seen == "error 200 ") {
            EXPECT_EQ(seen[0].rfind("error 200 ", 0), 0u) << seen[0];
            EXPECT_EQ(engine::Log::Count("[Rova] leaderboard: " + seen[0].substr(10)), 1u);
        } else {
            EXPECT_EQ(seen[0], row.seen);
        }
    }
}

TEST_F(Leaderboard, AScoreUpdateTakesOnlyTheTextOne) {
    struct Row {
        const char* body;
        const char* seen;
    } rows[] = {{"1", "ok"}, {"0", "error 200 "}, {"", "error 200 "}};
    for (auto& row : rows) {
        SCOPED_TRACE(row.body);
        kit.server.game.ClearRequests();
        Answer("/api/leaderboard/update", PublisherReply::Text(row.body));
        std::vector<std::string> seen;
        RovaLeaderboard::UpdateScore(
            9000000001, [&] { seen.push_back("ok"); }, [&](int64_t s, const std::string& m) { seen.push_back(Error(s, m)); });
        kit.Settle();
        EXPECT_EQ(seen, (std::vector<std::string>{row.seen}));
        auto got = kit.server.game.Requests();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].method, "POST");
        EXPECT_EQ(got[0].body, R"({"score":9000000001})");
        EXPECT_EQ(got[0].Header("Content-Type"), "application/json");
    }
}

TEST(LeaderboardWithoutACore, NothingIsCalled) {
    ASSERT_EQ(Rova::Core::RovaBehaviour::GetInstance(), nullptr);
    int calls = 0;
    RovaLeaderboard::GetLeaderBoardGlobal([&](const LeaderboardInfo&) { ++calls; }, [&](int64_t, const std::string&) { ++calls; });
    RovaLeaderboard::UpdateScore(1, [&] { ++calls; }, [&](int64_t, const std::string&) { ++calls; });
    EXPECT_EQ(calls, 0);
}
