#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "sdk/RovaApp.h"
#include "sdk/RovaTester.h"
#include "support/RovaLoopbackKit.h"

using Rova::Apps::RovaApp;
using Rova::Apps::RovaTester;
using Rova::Models::SDKVersion;
using Rova::Models::UpdateInfo;
using testsupport::PublisherReply;
using testsupport::PublisherRequest;
using testsupport::RovaLoopbackKit;

namespace {

class UpdateCheck : public ::testing::Test {
protected:
    void SetUp() override { kit.core->GetLoginInfo(); }  // the record the configuration request makes
    void Answer(const std::string& path, PublisherReply reply) {
        kit.server.main.Route(path, [reply](const PublisherRequest&) { return reply; });
    }
    // One check; what its callbacks saw.
    std::vector<std::string> Check(const std::string& lang = "en",
                                   std::function<void(const UpdateInfo&)> onSuccess = nullptr) {
        std::vector<std::string> seen;
        if (!onSuccess)
            onSuccess = [&seen](const UpdateInfo& u) {
                seen.push_back("update " + std::to_string(u.forceUpdate) + " " + u.version.value_or("<none>") + " " +
                               u.message.value_or("<none>") + " " + u.link.value_or("<none>"));
            };
        RovaApp::GetUpdate(
            lang, [&](const UpdateInfo& u) { onSuccess(u); }, [&seen] { seen.push_back("nothing"); },
            [&seen](int64_t s, const std::string& m) { seen.push_back("error " + std::to_string(s) + " " + m); });
        kit.Settle();
        return seen;
    }

    RovaLoopbackKit kit;
};

}  // namespace

TEST_F(UpdateCheck, RepliesAndTheirOutcomes) {
    struct Row {
        const char* name;
        PublisherReply reply;
        std::string seen;
    } rows[] = {
        {"empty: nothing to update", PublisherReply::Text(""), "nothing"},
        {"empty object", PublisherReply::Json("{}"), "update 0 <none> <none> <none>"},
        {"forced", PublisherReply::Json(R"({"forceUpdate":1,"version":"2.0","message":"Please update","link":"https://store/x"})"),
         "update 1 2.0 Please update https://store/x"},
        {"offered", PublisherReply::Json(R"({"forceUpdate":0,"version":"1.1"})"), "update 0 1.1 <none> <none>"},
        {"unreadable", PublisherReply::Text("oops"), "error 200 "},
        {"server error", PublisherReply::Error(500, "Internal Server Error", "down"), "error 500 down"},
        {"no reply", PublisherReply::HangUp(), "error 502 Connection Error"},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        Answer("/api/app/getUpdate", row.reply);
        auto seen = Check();
        ASSERT_EQ(seen.size(), 1u);
        if (row.seen == "error 200 ")
            EXPECT_EQ(seen[0].rfind("error 200 ", 0), 0u) << seen[0] << " (the reader's message)";
        else
            EXPECT_EQ(seen[0], row.seen);
    }
}

TEST_F(UpdateCheck, SendsTheLoginRecordsFactsAndTheLanguageAsGiven) {
    Check("pt-BR ");
    auto got = kit.server.main.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/api/app/getUpdate");
    EXPECT_EQ(got[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(got[0].body, R"({"appId":"app-1","os":1,"version":"1.0.0","lang":"pt-BR ","sdkVersion":"1.2.3.9"})");
    EXPECT_FALSE(got[0].HasHeader("Authorization")) << "no login needed";
}

TEST_F(UpdateCheck, AnOnSuccessThatThrowsReachesTheSameCallsErrorCallback) {
    Answer("/api/app/getUpdate", PublisherReply::Json("{}"));
    auto seen = Check("en", [](const UpdateInfo&) { throw std::runtime_error("prompt broke"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"error 200 prompt broke"}));
}

TEST(UpdateCheckWithoutLogin, NoLoginRecordMeansNoCallback) {
    RovaLoopbackKit kit;
    int calls = 0;
    RovaApp::GetUpdate("en", [&](const UpdateInfo&) { ++calls; }, [&] { ++calls; }, [&](int64_t, const std::string&) { ++calls; });
    RovaApp::SetSDKVersion(SDKVersion{}, [&] { ++calls; }, [&](int64_t, const std::string&) { ++calls; });
    kit.Settle();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::Log::Count("LoginInfo is null"), 2u);
    EXPECT_EQ(kit.server.main.RequestCount(), 0u);
}

TEST_F(UpdateCheck, TheVersionReportTakesOnlyTheTextOne) {
    struct Row {
        const char* body;
        const char* seen;
    } rows[] = {{"1", "ok"}, {"true", "error 200 "}, {"01", "error 200 "}, {"", "error 200 "}};
    SDKVersion version;
    version.rovaSdk = "1.2.3.9";
    version.maxSdk = "12.1";
    for (auto& row : rows) {
        SCOPED_TRACE(row.body);
        Answer("/api/app/setSDKVersion", PublisherReply::Text(row.body));
        std::vector<std::string> seen;
        RovaApp::SetSDKVersion(version, [&] { seen.push_back("ok"); },
                               [&](int64_t s, const std::string& m) { seen.push_back("error " + std::to_string(s) + " " + m); });
        kit.Settle();
        EXPECT_EQ(seen, (std::vector<std::string>{row.seen}));
    }
    EXPECT_EQ(kit.server.main.Requests().back().body,
              R"({"rovaSdk":"1.2.3.9","adjustSdk":null,"ironSourceSdk":null,"maxSdk":"12.1","admobSdk":null,)"
              R"("firebaseSdk":null,"facebookSdk":null,"engineVersion":"2026.1.0"})");
}

TEST_F(UpdateCheck, TheTesterReportNeedsALogin) {
    RovaTester::SendAppInfo(kit.core->GetAppInfo());
    kit.Settle();
    EXPECT_EQ(kit.server.main.RequestCount(), 0u) << "refused without a token";
    kit.core->SetAccessToken("tok");
    RovaTester::SendAppInfo(kit.core->GetAppInfo());
    kit.Settle();
    ASSERT_EQ(kit.server.main.RequestCount(), 1u);
    EXPECT_EQ(kit.server.main.Requests()[0].path, "/api/tester/check/appinfo");
}

TEST(SdkVersionRecord, EqualWhenEveryFieldIs) {
    SDKVersion a, b;
    a.rovaSdk = b.rovaSdk = "1.2.3.9";
    a.engineVersion = "1";
    b.engineVersion = "2";
    EXPECT_FALSE(a.Equals(b));
    b.engineVersion = "1";
    EXPECT_TRUE(a.Equals(b));
    b.maxSdk = "";
    EXPECT_FALSE(a.Equals(b)) << "absent differs from empty";
}

TEST(TesterReport, WithoutALoginRecordTheAppsOwnPackageNameIsSent) {
    RovaLoopbackKit kit;
    kit.core->SetAccessToken("tok");
    ASSERT_FALSE(kit.core->HasLoginInfo());
    RovaTester::SendAppInfo(kit.core->GetAppInfo());
    kit.Settle();
    auto got = kit.server.main.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(got[0].body.find("\"packageName\":\"com.garden.merge\""), std::string::npos) << got[0].body;
}
