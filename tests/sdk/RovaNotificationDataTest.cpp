#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "sdk/RovaNotificationData.h"
#include "support/RovaLoopbackKit.h"

using Rova::Users::RovaNotificationData;
using testsupport::PublisherReply;
using testsupport::PublisherRequest;
using testsupport::RovaLoopbackKit;

namespace {

class Claims : public ::testing::Test {
protected:
    void SetUp() override { kit.core->SetAccessToken("t0k"); }
    void Answer(const std::string& path, PublisherReply reply) {
        kit.server.main.Route(path, [reply](const PublisherRequest&) { return reply; });
    }
    static std::string Error(int64_t status, const std::string& text) { return "error " + std::to_string(status) + " " + text; }
    // One single claim; what its callbacks saw.
    std::vector<std::string> ClaimOne(const std::string& id) {
        std::vector<std::string> seen;
        RovaNotificationData::ClaimNotificationData(
            id, [&](const std::optional<RovaNotificationData::Item>& item) { seen.push_back(item ? "item" : "no item"); },
            [&](int64_t s, const std::string& m) { seen.push_back(Error(s, m)); });
        kit.Settle();
        return seen;
    }
    std::vector<std::string> ClaimMany(const std::vector<std::string>& ids) {
        std::vector<std::string> seen;
        RovaNotificationData::ClaimNotificationDatas(
            ids, [&](const std::vector<RovaNotificationData::Item>& items) { seen.push_back(std::to_string(items.size()) + " items"); },
            [&](int64_t s, const std::string& m) { seen.push_back(Error(s, m)); });
        kit.Settle();
        return seen;
    }

    RovaLoopbackKit kit;
};

// Starts with the reader's message: the exact text is the JSON library's.
void ExpectReaderError(const std::vector<std::string>& seen) {
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].rfind("error 200 ", 0), 0u) << seen[0];
    EXPECT_GT(seen[0].size(), std::string("error 200 ").size()) << "the reader's message";
}

}  // namespace

TEST_F(Claims, ASingleClaimGoesToItsPathAndReadsTheReply) {
    struct Row {
        const char* name;
        PublisherReply reply;
        std::string seen;
    } rows[] = {
        {"empty: claimed without an item", PublisherReply::Text(""), "no item"},
        {"an item", PublisherReply::Json(R"({"id":"n-1","gift":"gem|5"})"), "item"},
        {"server error", PublisherReply::Error(404, "Not Found", "no such notification"), Error(404, "no such notification")},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        kit.server.main.ClearRequests();
        Answer("/api/user/notification/claim/n%2F1%20a", row.reply);
        EXPECT_EQ(ClaimOne("n/1 a"), (std::vector<std::string>{row.seen}));
        auto got = kit.server.main.Requests();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].method, "GET");
        EXPECT_EQ(got[0].path, "/api/user/notification/claim/n%2F1%20a") << "the id stays one path segment";
        EXPECT_EQ(got[0].Header("Authorization"), "Bearer t0k");
    }
}

TEST_F(Claims, ASingleClaimAnsweredWithSomethingThatIsNotJsonIsTheReadersError) {
    Answer("/api/user/notification/claim/n-1", PublisherReply::Text("<html>oops</html>"));
    ExpectReaderError(ClaimOne("n-1"));
}

TEST_F(Claims, ABatchSendsTheIdsAsOneJsonArrayInOrder) {
    Answer("/api/user/notification/claims", PublisherReply::Json("[{},{}]"));
    EXPECT_EQ(ClaimMany({"b-2", "a\"1"}), (std::vector<std::string>{"2 items"}));
    EXPECT_EQ(ClaimMany({}), (std::vector<std::string>{"2 items"}));
    auto got = kit.server.main.Requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, R"(["b-2","a\"1"])");
    EXPECT_EQ(got[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(got[1].body, "[]");
}

TEST_F(Claims, ABatchReplyThatIsNoListReadsAsNoItemsWithALogLine) {
    struct Row {
        const char* body;
        const char* logged;
    } rows[] = {
        {"", "[Rova] notification claims: empty reply, read as no items"},
        {"null", "[Rova] notification claims: empty reply, read as no items"},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.body);
        engine::Log::Clear();
        Answer("/api/user/notification/claims", PublisherReply::Json(row.body));
        EXPECT_EQ(ClaimMany({"n-1"}), (std::vector<std::string>{"0 items"}));
        EXPECT_EQ(engine::Log::Count(row.logged), 1u);
    }
    Answer("/api/user/notification/claims", PublisherReply::Text("not json"));
    ExpectReaderError(ClaimMany({"n-1"}));
}

TEST_F(Claims, ABatchReplyThatIsSomethingElseThanAListIsARefusedClaim) {
    for (const char* body : {R"({"id":"n-1"})", "\"n-1\"", "7"}) {
        SCOPED_TRACE(body);
        Answer("/api/user/notification/claims", PublisherReply::Json(body));
        EXPECT_EQ(ClaimMany({"n-1"}), (std::vector<std::string>{"error 200 the notification claims reply is not a JSON array"}));
    }
}

TEST(ClaimsWithoutACore, BothAnswerAtOnce) {
    ASSERT_EQ(Rova::Core::RovaBehaviour::GetInstance(), nullptr);
    std::vector<std::string> seen;
    auto error = [&](int64_t s, const std::string& m) { seen.push_back(std::to_string(s) + " " + m); };
    RovaNotificationData::ClaimNotificationData("n-1", [&](const auto&) { seen.push_back("ok"); }, error);
    RovaNotificationData::ClaimNotificationDatas({"n-1"}, [&](const auto&) { seen.push_back("ok"); }, error);
    EXPECT_EQ(seen, (std::vector<std::string>{"200 Rova is not Init", "200 Rova is not Init"}));
}
