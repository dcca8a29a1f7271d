/*
 * Sends the tracking reports over real HTTP to a server on the loopback address and compares what
 * arrives, down to the exact JSON text. The requests run on real time while the engine runs on
 * frames, so each test starts a report and then pumps frames until a log line or the server's
 * request count shows that it is through. The log server's address and the app id are static
 * settings that the fixture saves and restores. The push-token tests go through GamePlayResource,
 * which decides whether a token is reported at all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "analytics/TrackingController.h"
#include "data/GamePlayResource.h"
#include "engine/AddressCheck.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/GiftcodeSettings.h"
#include "support/LoopbackServer.h"
#include "support/TempDataFolder.h"

using engine::Device;
using engine::Log;
using testsupport::LoopbackServer;
using testsupport::RecordedRequest;
using testsupport::Reply;

namespace {

using Clock = std::chrono::steady_clock;

struct LogServer : ::testing::Test {
    TempDataFolder folder;
    engine::Engine eng;
    TrackingController* tracking = nullptr;
    GamePlayResource* holder = nullptr;
    // Copied when the fixture is constructed, before SetUp or a test overwrites the statics, so
    // TearDown can restore the real values.
    std::string savedBase = GiftcodeSettings::LogServerBaseUrl;
    std::string savedApp = GiftcodeSettings::AppId;

    void SetUp() override {
        Device::Reset();
        Device::SetPlatform(Device::Platform::Android);
        Device::SetName("Lan's phone");
        Device::SetVersion("3.1.0");
        engine::AddressCheck::SetLoopbackHttpAllowed(true);  // the test server speaks plain http on 127.0.0.1
        GiftcodeSettings::AppId = "0123456789abcdef01234567";
        tracking = eng.CreateObject("Tracking")->AddComponent<TrackingController>();
        holder = eng.CreateObject("GamePlayResource")->AddComponent<GamePlayResource>();
        // The component is driven by direct calls from the tests, so its own frame updates are not
        // wanted.
        holder->SetEnabled(false);
        Log::Clear();
    }
    void TearDown() override {
        // Requests still under way are dropped before the settings change back and the engine is
        // destroyed, so none can report into a finished test.
        engine::Http::CancelAll();
        GiftcodeSettings::LogServerBaseUrl = savedBase;
        GiftcodeSettings::AppId = savedApp;
        engine::AddressCheck::SetLoopbackHttpAllowed(false);
        Device::Reset();
    }
    // The network runs on real time: pump frames until `done`, under a wall-clock guard.
    bool PumpUntil(const std::function<bool()>& done, double wallSeconds = 5) {
        auto start = Clock::now();
        // The engine's own limit is set so high that the wall-clock guard is what ends a hopeless
        // wait. The condition is evaluated once more afterwards, so running out of time gives
        // false.
        eng.RunUntil([&] { return done() || Clock::now() - start > std::chrono::duration<double>(wallSeconds); },
                     1e9);
        return done();
    }
    // Success and failure each leave one of these lines. A line from an earlier request also
    // matches, so a test that waits this way twice has to clear the log in between.
    bool Ended() const { return Log::Contains("Form upload complete!") || Log::Contains("Error : "); }
};

}  // namespace

TEST_F(LogServer, TheTokenReportIsCompactJsonInItsKeyOrderWithTheTextNulls) {
    LoopbackServer server;
    GiftcodeSettings::LogServerBaseUrl = server.BaseUrl();
    tracking->TrackFCMToken("tok-1");
    ASSERT_TRUE(PumpUntil([&] { return Ended(); }));
    ASSERT_EQ(server.RequestCount(), 1u);
    const RecordedRequest req = server.Requests()[0];
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.target, "/api/user/saveinfo");
    EXPECT_EQ(req.Header("Content-Type"), "application/json");
    // The comparison is on raw text, so key order and spacing count. Android is sent as the text
    // 1, the apostrophe stays unescaped, and the two unknown ids are the word null in quotes, not
    // a JSON null.
    EXPECT_EQ(req.body, R"({"appId":"0123456789abcdef01234567","deviceId":")" + Device::UniqueId() +
                            R"(","os":"1","fcmToken":"tok-1","version":"3.1.0","deviceName":"Lan's phone",)"
                            R"("facebookId":"null","firebaseId":"null"})");
    EXPECT_TRUE(Log::Contains("Form upload complete!"));
}

TEST_F(LogServer, ALogLineAndAGiftCodeGoToTheirPathsAndAnotherSystemIsTwo) {
    Device::SetPlatform(Device::Platform::IPhone);
    LoopbackServer server;
    GiftcodeSettings::LogServerBaseUrl = server.BaseUrl();
    tracking->TrackLog("boot", "line \"one\"");
    // Waits on the server's count because the log is not cleared here: the first report's success
    // line would end a second wait too early. Waiting between the two sends also fixes their order
    // in the list.
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 1; }));
    tracking->SendGiftcodeRequest("ABC");
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 2; }));
    const auto got = server.Requests();
    EXPECT_EQ(got[0].target, "/api/user/log");
    EXPECT_EQ(got[0].body, R"({"appId":"0123456789abcdef01234567","deviceId":")" + Device::UniqueId() +
                               R"(","os":"2","name":"boot","log":"line \"one\"","version":"3.1.0"})");
    EXPECT_EQ(got[1].target, "/api/giftcode/check");
    // This body carries neither the system nor the version, and its test flag is a number, unlike
    // the quoted system value in the log report.
    EXPECT_EQ(got[1].body, R"({"appId":"0123456789abcdef01234567","deviceId":")" + Device::UniqueId() +
                               R"(","code":"ABC","isTest":1})");
}

TEST_F(LogServer, FailuresAreOneErrorLineAndNothingIsSentLater) {
    struct Row {
        const char* name;
        // A function, so the address is worked out when its row runs; the closed port is looked up
        // right before it is used.
        std::function<std::string()> base;  // the log server's address
        const char* line;
    };
    // Lives outside the loop, because the first row refers to it and its request count is checked
    // after all rows.
    LoopbackServer failing([](const RecordedRequest&) { return Reply::With(500, "down"); });
    const Row rows[] = {
        {"server error", [&] { return failing.BaseUrl(); }, "Error : HTTP/1.1 500"},
        {"nobody listening", [] { return "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()); },
         "Error : "},
        {"plain http elsewhere", [] { return std::string("http://example.com"); }, "must be https"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Log::Clear();
        GiftcodeSettings::LogServerBaseUrl = r.base();
        // Starts as true, so ending up false proves that the callback ran and reported the
        // failure.
        bool sent = true;
        tracking->TrackFCMToken("tok", [&](bool ok) { sent = ok; });
        ASSERT_TRUE(PumpUntil([&] { return Ended(); }));
        // Extra frames give a retry the chance to show up as a second error line.
        eng.RunFrames(5);
        EXPECT_FALSE(sent);
        EXPECT_EQ(Log::Count("Error : "), 1u);
        EXPECT_TRUE(Log::Contains(r.line));
    }
    // One request, from the first row. The other two rows go elsewhere, and the loopback exception
    // does not extend to plain http for an outside host.
    EXPECT_EQ(failing.RequestCount(), 1u);
}

TEST_F(LogServer, ANewPushTokenIsStoredAsItIsReportedSoAFailedReportIsNotRepeated) {
    // The handler reads this variable at each request, so changing it changes the next reply. It
    // is declared before the server and therefore outlives it.
    int status = 500;
    LoopbackServer server([&](const RecordedRequest&) { return Reply::With(status, "ok"); });
    GiftcodeSettings::LogServerBaseUrl = server.BaseUrl();
    // A token left in the preferences could match the first one here and suppress its report.
    engine::Prefs::DeleteKey(GamePlayResource::kFcmTokenKey);

    holder->OnTokenReceived("tok-A");  // the server fails: the token is kept all the same
    // Checked before any frame is pumped: the token is stored during the call, without waiting for
    // the server's answer.
    EXPECT_EQ(engine::Prefs::GetString(GamePlayResource::kFcmTokenKey), "tok-A");
    ASSERT_TRUE(PumpUntil([&] { return Ended(); }));
    EXPECT_EQ(server.RequestCount(), 1u);

    status = 200;
    holder->OnTokenReceived("tok-A");  // the same token again: not reported again
    eng.RunFrames(10);
    EXPECT_EQ(server.RequestCount(), 1u);

    // Needed because the first report's error line would otherwise satisfy the wait at once.
    Log::Clear();
    holder->OnTokenReceived("tok-B");  // a new token is
    ASSERT_TRUE(PumpUntil([&] { return Ended(); }));
    EXPECT_EQ(engine::Prefs::GetString(GamePlayResource::kFcmTokenKey), "tok-B");
    EXPECT_EQ(server.RequestCount(), 2u);
}
