#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/Engine.h"
#include "engine/Http.h"
#include "sdk/ErrorMessage.h"
#include "sdk/RovaRequestResolver.h"
#include "sdk/RovaResponseResolver.h"
#include "sdk/RovaSerializer.h"
#include "support/PublisherServer.h"

using engine::HttpResponse;
using Rova::Models::EventItem;
using Rova::Models::LoginInfo;
using Rova::Models::LoginResponse;
using Rova::Models::Parameter;
using Rova::Models::RequestInfo;
using testsupport::PublisherReply;
using testsupport::PublisherServer;

namespace {

using Clock = std::chrono::steady_clock;

// The SDK's own request pieces against the loopback publisher: the network runs on wall-clock
// time, so frames are pumped until the reply is in, under a guard.
class PublisherLoopback : public ::testing::Test {
protected:
    HttpResponse Send(const engine::HttpRequest& req, double wallSeconds = 5) {
        auto op = engine::Http::Send(req);
        auto start = Clock::now();
        eng.RunUntil([&] { return op->IsDone() || Clock::now() - start > std::chrono::duration<double>(wallSeconds); }, 1e9);
        EXPECT_TRUE(op->IsDone());
        return op->Response();
    }
    engine::Engine eng;
    PublisherServer server;
    Rova::Core::RovaRequestResolver requests;
    Rova::Core::RovaResponseResolver replies;
    Rova::Resolvers::ResponseResolver resolver{replies};
};

}  // namespace

TEST_F(PublisherLoopback, EveryHostListensOnItsOwnPort) {
    std::vector<int> ports;
    for (auto* h : server.Hosts()) {
        ASSERT_TRUE(h->Listening()) << h->Name();
        ports.push_back(h->Port());
    }
    std::sort(ports.begin(), ports.end());
    EXPECT_EQ(std::unique(ports.begin(), ports.end()), ports.end());
}

TEST_F(PublisherLoopback, LoginRecordGoesOutAsMessagePackAndTheReplyComesBack) {
    LoginInfo info;
    info.appId = "app-1";
    info.deviceId = "dev-1";
    info.countryCode = std::nullopt;
    RequestInfo req(server.sso.Url("/api/auth/sdk/login"), "POST");
    requests.Resolve(req, info);
    auto reply = Send(req.ToWebRequest(""));
    ASSERT_EQ(reply.status, 200);
    auto login = Rova::RovaSerializer::Deserialize<LoginResponse>(reply.body, resolver);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->accessToken, "test-token");
    EXPECT_EQ(login->userId, "user-1");

    ASSERT_EQ(server.Logins().size(), 1u);
    EXPECT_EQ(server.Logins()[0], info);
    ASSERT_EQ(server.sso.RequestCount(), 1u);
    EXPECT_EQ(server.dev.RequestCount(), 0u) << "the host that was asked, and no other";
    auto got = server.sso.Requests()[0];
    EXPECT_EQ(got.Header("Content-Type"), "application/x-msgpack");
    EXPECT_TRUE(got.HasHeader("PackageName"));
    EXPECT_FALSE(got.HasHeader("Authorization"));
}

TEST_F(PublisherLoopback, EventBatchesAreDecodedAndAnsweredWithOne) {
    std::vector<EventItem> batch{EventItem("level_log", {Parameter("level", 3), Parameter("status", "win")})};
    RequestInfo req(server.analytic.Url("/api/analytic/log/event/batch"), "POST");
    requests.Resolve(req, batch);
    auto reply = Send(req.ToHttpRequestMessage("tok"));
    EXPECT_EQ(reply.body, "1");
    ASSERT_EQ(server.Batches().size(), 1u);
    EXPECT_EQ(server.Batches()[0], batch);
    EXPECT_EQ(server.analytic.Requests()[0].Header("Authorization"), "Bearer tok");
}

TEST_F(PublisherLoopback, AnyStatusWithItsReasonPhrase) {
    const struct {
        PublisherReply reply;
        int status;
        const char* reason;
        const char* message;
    } cases[] = {
        {PublisherReply::Maintenance("back at noon"), 600, "Under Maintenance", "back at noon"},
        {PublisherReply::Error(401, "Unauthorized", "token expired"), 401, "Unauthorized", "token expired"},
        {PublisherReply::Error(500, "Internal Server Error", "oops"), 500, "Internal Server Error", "oops"},
    };
    for (auto& c : cases) {
        server.main.Override([&](const testsupport::PublisherRequest&) { return c.reply; });
        auto r = Send(RequestInfo(server.main.Url("/api/app/getUpdate?appId=a"), "GET").ToWebRequest(""));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.reason, c.reason);
        EXPECT_EQ(r.kind, HttpResponse::Kind::ProtocolError);
        auto msg = Rova::RovaSerializer::Deserialize<Rova::Models::ErrorMessage>(r.body, resolver);
        ASSERT_TRUE(msg);
        EXPECT_EQ(msg->Message, c.message);
    }
    EXPECT_EQ(server.main.Requests().back().path, "/api/app/getUpdate");
    EXPECT_EQ(server.main.Requests().back().query, "appId=a");
}

TEST_F(PublisherLoopback, StallsHangUpsAndGarbageGetNoReply) {
    server.config.Override([](const testsupport::PublisherRequest&) { return PublisherReply::Stall(); });
    RequestInfo slow(server.config.Url("/api/config"), "GET");
    slow.SetTimeout(1);
    auto r = Send(slow.ToWebRequest(""));
    EXPECT_EQ(r.kind, HttpResponse::Kind::ConnectionError) << "time-out";
    EXPECT_EQ(r.status, 0);

    for (auto reply : {PublisherReply::HangUp(), PublisherReply::Garbage()}) {
        server.config.Override([reply](const testsupport::PublisherRequest&) { return reply; });
        auto bad = Send(RequestInfo(server.config.Url("/api/config"), "GET").ToWebRequest(""));
        EXPECT_EQ(bad.kind, HttpResponse::Kind::ConnectionError);
        EXPECT_EQ(bad.status, 0);
    }
    server.config.Override(nullptr);
    auto ok = Send(RequestInfo(server.config.Url("/api/config"), "GET").ToWebRequest(""));
    EXPECT_EQ(ok.status, 200);
    EXPECT_NE(ok.body.find("\"environment\":0"), std::string::npos);
}
