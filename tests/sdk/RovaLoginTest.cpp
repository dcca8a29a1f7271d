#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/DateTime.h"
#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "sdk/Constants.h"
#include "support/RovaLoopbackKit.h"

using Rova::Core::RovaBehaviour;
using Rova::Models::LoginInfo;
using Rova::Models::LoginResponse;
using testsupport::PublisherReply;
using testsupport::PublisherRequest;
using testsupport::RovaLoopbackKit;

namespace {

class Login : public ::testing::Test {
protected:
    void FailLoginsWith(PublisherReply reply) {
        kit.server.sso.Route("/api/auth/sdk/login", [reply](const PublisherRequest&) { return reply; });
    }
    size_t LoginRequests() const {
        size_t n = 0;
        for (auto& r : kit.server.sso.Requests()) n += r.path == "/api/auth/sdk/login";
        return n;
    }
    std::string TodayFile() const { return kit.data.File("LoginData/2026-01-01.jsonl"); }
    std::vector<PublisherRequest> MainRequests(const std::string& path) const {
        std::vector<PublisherRequest> out;
        for (auto& r : kit.server.main.Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    RovaLoopbackKit kit;
};

}  // namespace

TEST_F(Login, ASuccessfulReplySetsTheSessionAndSendsTheVersionReport) {
    LoginResponse reply;
    reply.accessToken = " ab c d ";
    // The server's clock 90 s ahead of the device's (2026-01-01 12:00:00 UTC).
    reply.utcTime = engine::DateTime::FromCivil(2026, 1, 1, 12, 1, 30, engine::DateTime::Kind::Utc).Ticks();
    reply.userId = "u-42";
    reply.isNew = true;
    reply.allowTracking = true;
    reply.createdAt = engine::DateTime::FromCivil(2025, 6, 1).Ticks();
    reply.logBatchSize = 25;
    reply.delayTimeSendScore = 0;
    reply.delaySendTimePlay = 7;
    kit.server.SetLoginReply(reply);
    int successes = 0;
    auto sub = RovaBehaviour::OnLoginSuccess.Subscribe([&successes] { ++successes; });
    int scoreDelayBefore = Rova::Utilities::Constants::DelayTimeSendScore();

    kit.core->Init();
    kit.Settle();

    EXPECT_EQ(kit.core->GetAccessToken(), "abcd");
    EXPECT_DOUBLE_EQ(kit.core->GetDiffSecondWithServer(), 90.0);
    EXPECT_EQ(kit.core->UserId(), "u-42");
    EXPECT_TRUE(kit.core->IsNewUser());
    EXPECT_TRUE(kit.core->IsAllowTracking());
    ASSERT_TRUE(kit.core->GetInstallDate());
    EXPECT_EQ(kit.core->GetInstallDate()->Ticks(), engine::DateTime::FromCivil(2025, 6, 1).Ticks());
    EXPECT_EQ(Rova::Utilities::Constants::LogBatchSize(), 25);
    EXPECT_EQ(Rova::Utilities::Constants::DelayTimeSendScore(), scoreDelayBefore) << "0 leaves it";
    EXPECT_EQ(Rova::Utilities::Constants::DelaySendTimePlay(), 7);
    EXPECT_EQ(successes, 1);

    ASSERT_EQ(kit.server.Logins().size(), 1u);
    LoginInfo sent = kit.server.Logins()[0];
    EXPECT_EQ(sent.appId, "app-1");
    EXPECT_EQ(sent.countryCode, "VN");
    EXPECT_EQ(sent.os, 1);

    auto versions = MainRequests("/api/app/setSDKVersion");
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_NE(versions[0].body.find("\"rovaSdk\":\"1.2.3.9\""), std::string::npos) << versions[0].body;
    EXPECT_NE(versions[0].body.find("\"engineVersion\":\"2026.1.0\""), std::string::npos) << versions[0].body;
    EXPECT_EQ(versions[0].Header("Authorization"), "Bearer abcd");
    EXPECT_TRUE(MainRequests("/api/tester/check/appinfo").empty()) << "not a tester device";
    EXPECT_FALSE(engine::FileUtil::Exists(TodayFile()));
}

TEST_F(Login, ATesterDeviceSendsTheTesterReportAndTheVersionReportEvenIfASubscriberThrows) {
    LoginResponse reply = testsupport::PublisherServer::DefaultLoginReply();
    reply.isTest = true;
    kit.server.SetLoginReply(reply);
    auto sub = RovaBehaviour::OnLoginSuccess.Subscribe([] { throw std::runtime_error("subscriber broke"); });
    kit.core->Init();
    kit.Settle();
    // Both go out in the same frame; the server may take them in either order.
    auto tester = MainRequests("/api/tester/check/appinfo");
    ASSERT_EQ(tester.size(), 1u);
    EXPECT_NE(tester[0].body.find("\"packageName\":\"com.garden.merge\""), std::string::npos) << tester[0].body;
    EXPECT_EQ(tester[0].Header("Authorization"), "Bearer test-token");
    EXPECT_EQ(MainRequests("/api/app/setSDKVersion").size(), 1u);
    EXPECT_TRUE(kit.core->IsTest());
}

TEST_F(Login, FailuresRetryEveryTenSecondsOfGameTimeWithinTheBudget) {
    kit.core->SetLoginRetry(3);
    FailLoginsWith(PublisherReply::Error(502, "Bad Gateway", "upstream"));
    kit.core->Init();
    kit.Settle();
    EXPECT_EQ(LoginRequests(), 1u);
    ASSERT_TRUE(engine::FileUtil::Exists(TodayFile())) << "the failed record is kept for replay";
    std::string firstRecord = engine::FileUtil::ReadAllText(TodayFile());

    kit.RunGame(9.5);
    EXPECT_EQ(LoginRequests(), 1u) << "not before 10 s";
    kit.RunGame(1);
    EXPECT_EQ(LoginRequests(), 2u);
    kit.RunGame(10);
    EXPECT_EQ(LoginRequests(), 3u);
    kit.RunGame(30);
    EXPECT_EQ(LoginRequests(), 3u) << "the budget of 3 is spent";
    EXPECT_EQ(engine::FileUtil::ReadAllText(TodayFile()), firstRecord) << "one file a day, the first record";
    EXPECT_FALSE(kit.core->IsLoggedIn());
}

TEST_F(Login, ABudgetOfZeroOrLessIsUnlimited) {
    for (int budget : {0, -4}) {
        kit.core->SetLoginRetry(budget);
        kit.core->Init();
        kit.Settle();
        EXPECT_EQ(kit.core->GetRetryCount(), INT_MAX - 1) << budget;
    }
}

TEST_F(Login, Status500EndsTheChainUnlessTheCodeCameFromALookup) {
    FailLoginsWith(PublisherReply::Error(500, "Internal Server Error", "no"));
    kit.core->Init();
    kit.Settle();
    kit.RunGame(30);
    EXPECT_EQ(LoginRequests(), 1u) << "the stored country code: 500 ends the attempts";

    kit.server.sso.ClearRequests();
    engine::Prefs::DeleteKey("CountryCode");  // a lookup each time (no geolocation address: empty code)
    kit.core->Init();
    kit.Settle();
    kit.RunGame(20.5);
    EXPECT_EQ(LoginRequests(), 3u) << "after a lookup 500 does not end them";
    EXPECT_EQ(kit.server.Logins().size(), 0u);
    EXPECT_EQ(engine::Prefs::GetString("CountryCode", "unset"), "") << "an empty result is stored too";
    EXPECT_EQ(engine::Log::Count("GetCountryCode Error: no geolocation address is set"), 1u) << "said once";
}

TEST_F(Login, AServerClockBeyondReasonIsRefusedAndTheDeviceClockIsUsed) {
    // The device clock stands at 2026-01-01 12:00:00 UTC.
    const engine::DateTime now = engine::DateTime::FromCivil(2026, 1, 1, 12, 0, 0, engine::DateTime::Kind::Utc);
    struct Row {
        const char* name;
        int64_t utcTime;
        double diff;
    } rows[] = {
        {"a year ahead", engine::DateTime::FromCivil(2027, 1, 1, 12, 0, 0).Ticks(), 365 * 86400.0},
        {"the lowest time", INT64_MIN, 0},
        {"the highest time", INT64_MAX, 0},
        {"ten years ahead", engine::DateTime::FromCivil(2036, 1, 1, 12, 0, 0).Ticks(), 0},
        {"ten years behind", engine::DateTime::FromCivil(2016, 1, 1, 12, 0, 0).Ticks(), 0},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Log::Clear();
        LoginResponse reply = testsupport::PublisherServer::DefaultLoginReply();
        reply.utcTime = row.utcTime;
        kit.server.SetLoginReply(reply);
        kit.core->SetDiffSecondWithServer(77);
        kit.core->Init();
        kit.Settle();
        ASSERT_TRUE(kit.core->IsLoggedIn());
        EXPECT_DOUBLE_EQ(kit.core->GetDiffSecondWithServer(), row.diff);
        EXPECT_EQ(kit.core->GetServerUtcTime().Ticks(), now.AddSeconds(row.diff).Ticks());
        EXPECT_EQ(engine::Log::Count("s off the device clock: ignored, the device clock is used"), row.diff == 0 ? 1u : 0u);
    }
    // An offset set from outside beyond reason never moves the stamps either.
    kit.core->SetDiffSecondWithServer(1e300);
    EXPECT_EQ(kit.core->GetServerUtcTime().Ticks(), now.Ticks());
}

TEST_F(Login, ALookedUpCountryCodeIsSavedAtOnce) {
    engine::Prefs::DeleteKey("CountryCode");
    engine::Prefs::Save();
    kit.server.main.Route("/geo", [](const PublisherRequest&) { return PublisherReply::Json(R"({"country":"DE"})"); });
    kit.core->SetGeoLocationUrl(kit.server.main.Url("/geo"));
    kit.core->Init();
    kit.Settle();
    ASSERT_EQ(kit.server.Logins().size(), 1u);
    EXPECT_EQ(kit.server.Logins()[0].countryCode, "DE");
    engine::Prefs::Reload();  // what a kill leaves: the file on disk
    EXPECT_EQ(engine::Prefs::GetString("CountryCode", "unset"), "DE");
}

TEST_F(Login, A500CutOffAfterItsStatusLineEndsTheChainToo) {
    FailLoginsWith(PublisherReply::Cut(500, "Internal Server Error", "{\"Message\":\"n"));
    kit.core->Init();
    kit.Settle();
    kit.RunGame(30);
    EXPECT_EQ(LoginRequests(), 1u) << "a 500 whose body broke off is still the server's 500";
    EXPECT_EQ(kit.core->GetRetryCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(TodayFile())) << "the record is kept for a later run";
}

TEST_F(Login, ARecordWithoutAVersionSendsNothingAndWritesNothing) {
    engine::Device::SetVersion("");
    kit.core->Init();
    kit.Settle();
    kit.core->SetShouldRelogin(true);
    kit.RunGame(15);
    EXPECT_EQ(kit.server.sso.RequestCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(kit.data.File("LoginData")));
}

TEST_F(Login, AnUnauthorizedLoginStartsNoSecondChain) {
    FailLoginsWith(PublisherReply::Error(401, "Unauthorized", "bad app"));
    kit.core->Init();
    kit.Settle();
    EXPECT_EQ(LoginRequests(), 1u) << "no immediate second login beside the scheduled retry";
    kit.RunGame(10.5);
    EXPECT_EQ(LoginRequests(), 2u);
    kit.RunGame(10);
    EXPECT_EQ(LoginRequests(), 3u) << "one attempt every 10 s, not two";
}

TEST_F(Login, ReloginAnswersTheBackgroundCallAndFailingOnesWaitTheRetryDelay) {
    kit.core->Init();
    kit.core->Init();  // a second Init keeps one relogin check
    kit.Settle();
    ASSERT_TRUE(kit.core->IsLoggedIn());
    kit.server.sso.ClearRequests();

    FailLoginsWith(PublisherReply::HangUp());
    kit.core->SetShouldRelogin(true);
    kit.eng->Tick(0.2);
    kit.Settle();
    EXPECT_EQ(LoginRequests(), 1u);
    EXPECT_TRUE(kit.core->ShouldRelogin()) << "a failed relogin keeps the flag";
    kit.RunGame(9);
    EXPECT_EQ(LoginRequests(), 1u);
    kit.RunGame(2);
    EXPECT_EQ(LoginRequests(), 2u);

    kit.server.sso.Route("/api/auth/sdk/login", [](const PublisherRequest&) {
        return PublisherReply::MessagePack(
            MessagePack::MessagePackSerializer::Serialize(testsupport::PublisherServer::DefaultLoginReply()));
    });
    kit.RunGame(11);
    EXPECT_EQ(LoginRequests(), 3u);
    EXPECT_FALSE(kit.core->ShouldRelogin());
    EXPECT_TRUE(kit.core->IsLoggedIn());
    kit.RunGame(5);
    EXPECT_EQ(LoginRequests(), 3u) << "nothing more once logged in";
    EXPECT_FALSE(std::filesystem::exists(kit.data.File("LoginData"))) << "relogins keep no file";
}

TEST_F(Login, TheTokenNeverReachesTheLog) {
    kit.core->SetLogRuntime(true);
    LoginResponse reply = testsupport::PublisherServer::DefaultLoginReply();
    reply.accessToken = "secret-token-123";
    kit.server.SetLoginReply(reply);
    kit.core->Init();
    kit.Settle();
    ASSERT_TRUE(kit.core->IsLoggedIn());
    EXPECT_TRUE(engine::Log::Contains("Rova login succeeded"));
    EXPECT_FALSE(engine::Log::Contains("secret-token-123"));
}

TEST_F(Login, AnUnreadableReplyRetriesWithoutAFile) {
    FailLoginsWith(PublisherReply::MessagePack({0xc1, 0x00}));
    kit.core->SetLogRuntime(true);
    kit.core->Init();
    kit.Settle();
    kit.RunGame(10.5);
    EXPECT_EQ(LoginRequests(), 2u);
    EXPECT_FALSE(kit.core->IsLoggedIn());
    EXPECT_FALSE(engine::FileUtil::Exists(TodayFile()));
}
