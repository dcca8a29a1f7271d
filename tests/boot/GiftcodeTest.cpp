/*
 * Runs the gift code client against small HTTP servers on this machine and checks the form it
 * sends, how replies become a success or a failure, what is logged and which server addresses are
 * refused. A test points GiftcodeSettings::LogServerBaseUrl at its server, then sends a code
 * through Check(), which captures the callback, or through SendGiftcodeRequest(), whose outcome
 * shows in the log. Network replies arrive in real time while coroutines advance by frames, so
 * PumpUntil() ties the two together. The base address and the permission for plain http are
 * global, and the fixture puts both back after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "boot/Giftcode.h"
#include "boot/GiftcodeResponse.h"
#include "foundation/GiftcodeSettings.h"
#include "engine/AddressCheck.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include <nlohmann/json.hpp>
#include "support/LoopbackServer.h"
#include "support/RawResponder.h"
#include "support/TempDataFolder.h"

using engine::Log;
using testsupport::LoopbackServer;
using testsupport::RawResponder;
using testsupport::RecordedRequest;
using testsupport::Reply;

namespace {

using Clock = std::chrono::steady_clock;

struct GiftcodeTest : ::testing::Test {
    TempDataFolder folder;
    // Taken when the fixture is built, before a test can change the setting; TearDown() writes it
    // back.
    std::string savedBase = GiftcodeSettings::LogServerBaseUrl;
    engine::Engine eng;
    Giftcode* gift = nullptr;

    void SetUp() override {
        engine::AddressCheck::SetLoopbackHttpAllowed(true);  // the test servers speak plain http on 127.0.0.1
        gift = eng.CreateObject("Giftcode")->AddComponent<Giftcode>();
        // Cleared after the setup, so that the checks on log lines see what the test itself
        // caused.
        Log::Clear();
    }
    void TearDown() override {
        GiftcodeSettings::LogServerBaseUrl = savedBase;
        engine::AddressCheck::SetLoopbackHttpAllowed(false);
    }

    // The network runs on real time: pump frames until `done`, under a wall-clock guard.
    bool PumpUntil(const std::function<bool()>& done, double wallSeconds = 5) {
        auto start = Clock::now();
        // The engine's own limit is set out of reach at 1e9 and the wall clock ends the wait
        // instead. The condition is asked again after the loop, so a timeout gives false; it must
        // therefore bear being called repeatedly.
        eng.RunUntil([&] { return done() || Clock::now() - start > std::chrono::duration<double>(wallSeconds); },
                     1e9);
        return done();
    }
    // Runs the request coroutine with a callback that keeps the reply. Empty when no answer came
    // within the five seconds of PumpUntil(), so callers assert has_value() first.
    std::optional<GiftcodeResponse> Check(const std::string& code) {
        std::optional<GiftcodeResponse> got;
        int calls = 0;
        gift->StartCoroutine(gift->SendPostCoroutine(code, [&](const GiftcodeResponse& r) {
            got = r;
            ++calls;
        }));
        PumpUntil([&] { return got.has_value(); });
        // A few more frames after the first answer, so that a wrongly repeated callback would be
        // counted. Zero calls pass here, since the empty result already tells the caller.
        eng.RunFrames(3);
        EXPECT_LE(calls, 1);
        return got;
    }
};

TEST_F(GiftcodeTest, PostsTheFourFieldsAsAFormToTheCheckPath) {
    // The device id is read from this file in the data folder; writing it first makes the form
    // body below predictable to the last character.
    ASSERT_TRUE(engine::FileUtil::WriteAllText(folder.File("device_id"), "0123456789abcdef0123456789abcdef"));
    ASSERT_EQ(engine::Device::UniqueId(), "0123456789abcdef0123456789abcdef");
    LoopbackServer server([](const RecordedRequest&) { return Reply::With(200, R"({"code":0,"result":"ok"})"); });
    GiftcodeSettings::LogServerBaseUrl = server.BaseUrl();
    // An unescaped ampersand would end the code field and start another, cutting the code down to
    // \"GARDEN 2024\".
    auto reply = Check("GARDEN 2024&1");
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->code, GiftcodeResponseType::Success);
    EXPECT_EQ(reply->result, "ok");

    ASSERT_EQ(server.RequestCount(), 1u);
    RecordedRequest req = server.Requests()[0];
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.target, "/api/giftcode/check");
    // Searched for instead of compared, so parameters after the media type do not matter.
    EXPECT_NE(req.Header("Content-Type").find("application/x-www-form-urlencoded"), std::string::npos);
    // The app id, this device, the test flag and the code, in that order; the space and the
    // ampersand of the code escaped.
    EXPECT_EQ(req.body,
              "appId=000000000000000000000000&deviceId=0123456789abcdef0123456789abcdef&isTest=1"
              "&code=GARDEN%202024%261");
}

TEST_F(GiftcodeTest, OutcomesReachTheCallback) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        GiftcodeResponseType code;
        std::string result;
        std::string raw = {};  // when set, the whole reply as written on the wire
    };
    // Exactly 24 bytes, the Content-Length of the two raw replies below, so that their broken
    // status line is the one thing wrong with them.
    const std::string accepted = R"({"code":0,"result":"ok"})";
    // Several bodies would pass if read alone: the 404 carries code 0, so the status has to be
    // judged before the body. The huge body is the accepted reply followed by 5 << 20 = 5242880
    // spaces, still valid JSON, so its size alone must refuse it.
    const Case cases[] = {
        {"success", 200, R"({"code":0,"result":"{\"message\":\"hi\"}"})", GiftcodeResponseType::Success,
         R"({"message":"hi"})"},
        {"refused code", 200, R"({"code":1,"result":"Code expired"})", GiftcodeResponseType::Fail, "Code expired"},
        {"server error", 500, "oops", GiftcodeResponseType::Fail, "Internet problem"},
        {"not found", 404, R"({"code":0})", GiftcodeResponseType::Fail, "Internet problem"},
        {"garbage", 200, "<html>busy</html>", GiftcodeResponseType::Fail, "Unreadable reply"},
        {"no code field", 200, R"({"result":"ok"})", GiftcodeResponseType::Fail, "Unreadable reply"},
        {"unknown code", 200, R"({"code":7,"result":"ok"})", GiftcodeResponseType::Fail, "Unreadable reply"},
        {"empty body", 200, "", GiftcodeResponseType::Fail, "Unreadable reply"},
        // hostile replies: an accepted code behind a status line nobody can read, or a body past
        // the reply limit, is never a success
        {"garbled status line", 0, "", GiftcodeResponseType::Fail, "Internet problem",
         "HTTP/x 600 Under Maintenance\r\nContent-Length: 24\r\nConnection: close\r\n\r\n" + accepted},
        {"version alone", 0, "", GiftcodeResponseType::Fail, "Internet problem",
         "HTTP/t\r\nContent-Length: 24\r\nConnection: close\r\n\r\n" + accepted},
        {"huge body", 200, accepted + std::string(5 << 20, ' '), GiftcodeResponseType::Fail, "Unreadable reply"},
    };
    for (const Case& c : cases) {
        LoopbackServer server([&](const RecordedRequest&) { return Reply::With(c.status, c.body); });
        RawResponder raw(c.raw);
        // Both responders exist in every case, but just one is addressed: the raw one when the
        // case spells out its whole reply, otherwise the server with status and body.
        GiftcodeSettings::LogServerBaseUrl = c.raw.empty() ? server.BaseUrl() : raw.Url("");
        Log::Clear();
        auto reply = Check("CODE");
        ASSERT_TRUE(reply.has_value()) << c.name;
        EXPECT_EQ(reply->code, c.code) << c.name;
        EXPECT_EQ(reply->result, c.result) << c.name;
        // A refused code is left out because it is a readable answer from the server and no
        // breakdown in reaching or reading it.
        if (c.code == GiftcodeResponseType::Fail && c.result != "Code expired") {
            EXPECT_GE(Log::Lines().size(), 1u) << c.name;  // every failure is logged
        }
    }
}

TEST_F(GiftcodeTest, NoNetworkFailsWithoutSending) {
    LoopbackServer server;
    GiftcodeSettings::LogServerBaseUrl = server.BaseUrl();
    engine::Device::SetInternetReachability(engine::Device::Reachability::None);
    // No callback is passed on this route; the built-in handler takes the result, and the test
    // reads it from the log as \"Failed \" followed by the reason.
    gift->SendGiftcodeRequest("CODE");
    eng.RunFrames(3);
    EXPECT_TRUE(Log::Contains("Failed Internet problem"));
    // A server was listening at the address, so a count of zero shows that the request stopped
    // before it was sent.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(GiftcodeTest, UnreachableServerFailsAsAnInternetProblem) {
    // A port with nobody listening makes the connection itself fail, in contrast to the cases
    // where a server answers with an error.
    GiftcodeSettings::LogServerBaseUrl = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort());
    auto reply = Check("CODE");
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->code, GiftcodeResponseType::Fail);
    EXPECT_EQ(reply->result, "Internet problem");
}

TEST_F(GiftcodeTest, HandlerLogsFailuresOnly) {
    // The handler is static and needs neither a component nor a network, so both outcomes are
    // passed in directly.
    Giftcode::HandleGiftcodeResponse({GiftcodeResponseType::Success, "anything"});
    EXPECT_TRUE(Log::Lines().empty());
    Giftcode::HandleGiftcodeResponse({GiftcodeResponseType::Fail, "Code used"});
    EXPECT_TRUE(Log::Contains("Failed Code used"));
}

// The results are chosen to look like failure messages or to be empty: success has to be decided
// by the code alone, never by the wording.
TEST_F(GiftcodeTest, AcceptedCodeLogsNothingWhateverItsResult) {
    for (const char* result : {"", "Internet problem", "Failed", "{\"message\":\"Code used\"}"}) {
        // nlohmann reads a list of pairs that start with strings as an object, and dump() escapes
        // the quotes in the last result.
        nlohmann::json reply = {{"code", 0}, {"result", result}};
        LoopbackServer server([&](const RecordedRequest&) { return Reply::With(200, reply.dump()); });
        GiftcodeSettings::LogServerBaseUrl = server.BaseUrl();
        Log::Clear();
        gift->SendGiftcodeRequest("CODE");
        // There is no callback to wait for here, so the end is recognised by the server having its
        // request and no transfer being active; the frames after it let the coroutine handle the
        // reply.
        PumpUntil([&] { return server.RequestCount() == 1 && engine::Http::ActiveCount() == 0; });
        eng.RunFrames(3);
        EXPECT_EQ(server.RequestCount(), 1u) << result;
        EXPECT_TRUE(Log::Lines().empty()) << result << ": " << (Log::Lines().empty() ? "" : Log::Lines()[0].text);
    }
}

TEST_F(GiftcodeTest, PlainHttpIsRefusedOutsideThisMachine) {
    LoopbackServer server([](const RecordedRequest&) { return Reply::With(200, R"({"code":0,"result":"ok"})"); });
    const std::string port = std::to_string(server.Port());
    struct Case {
        std::string base;
        bool loopbackHttp;  // the tests' setting; off is the released game
    };
    const Case cases[] = {
        {"http://log.example.com", true},
        {"", true},
        {"ftp://127.0.0.1", true},
        {"http://127.0.0.1@log.example.com", true},
        // user-info that looks like this machine in front of the real host
        {"http://localhost:1@127.0.0.2:" + port, false},
        {"http://localhost:1@127.0.0.1:" + port, false},
        {server.BaseUrl(), false},
    };
    for (const Case& c : cases) {
        // Set anew for each case, overriding the permission given in SetUp().
        engine::AddressCheck::SetLoopbackHttpAllowed(c.loopbackHttp);
        GiftcodeSettings::LogServerBaseUrl = c.base;
        Log::Clear();
        auto reply = Check("CODE");
        ASSERT_TRUE(reply.has_value()) << c.base;
        EXPECT_EQ(reply->code, GiftcodeResponseType::Fail) << c.base;
        EXPECT_EQ(reply->result, "Internet problem") << c.base;
        // A failed connection would give the same result text, so this log line is what shows that
        // the address check turned the request down.
        EXPECT_TRUE(Log::Contains("must be https")) << c.base;
        EXPECT_EQ(engine::Http::ActiveCount(), 0u) << c.base;
    }
    EXPECT_EQ(server.RequestCount(), 0u);  // no form with the device id went out
}

}  // namespace
