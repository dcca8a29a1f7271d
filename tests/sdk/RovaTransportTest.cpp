#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Log.h"
#include "sdk/RequestInfo.h"
#include "support/RovaLoopbackKit.h"

using Rova::Core::RovaBehaviour;
using Rova::Models::RequestInfo;
using testsupport::PublisherReply;
using testsupport::RovaLoopbackKit;

namespace {

// What the caller of one foreground request saw, in order.
struct Outcome {
    std::vector<std::string> seen;  // "api 504 ...", "error 504 ...", "success ...", "maintain ..."
    bool done() const { return !seen.empty(); }
};

class ForegroundRequest : public ::testing::Test {
protected:
    void SetUp() override {
        apiErrors_ = RovaBehaviour::OnApiError.Subscribe([this](const std::string& url, int64_t status, const std::string& m) {
            out_.seen.push_back("api " + std::to_string(status) + " " + m + " @" + url);
        });
        maintain_ = RovaBehaviour::OnMaintain.Subscribe([this](const std::string& m) { out_.seen.push_back("maintain " + m); });
    }

    // Sends one request to the main host's "/t" and waits for the network to settle.
    void Send(bool forceAuthen, std::function<void(std::optional<std::string>)> success = nullptr, int callerTimeout = 5) {
        RequestInfo req(kit.server.main.Url("/t"), "GET");
        req.SetTimeout(callerTimeout);
        if (!success)
            success = [this](std::optional<std::string> text) { out_.seen.push_back("success " + text.value_or("<none>")); };
        kit.core->StartCoroutine(kit.core->SendRequest<std::string>(
            req, std::move(success),
            [this](int64_t status, const std::string& m) { out_.seen.push_back("error " + std::to_string(status) + " " + m); },
            forceAuthen));
        kit.Settle();
    }
    std::string Url() const { return kit.server.main.Url("/t"); }

    RovaLoopbackKit kit;
    Outcome out_;
    engine::Subscription apiErrors_, maintain_;
};

struct StatusRow {
    const char* name;
    PublisherReply reply;
    std::vector<std::string> seen;  // expected, without the address of the api line
};

}  // namespace

TEST_F(ForegroundRequest, OfflineAndMissingTokenSendNothing) {
    struct Row {
        bool online;
        bool force;
        const char* status;
    } rows[] = {{false, false, "504 Network is not available"},
                {false, true, "504 Network is not available"},  // offline wins over the login check
                {true, true, "403 Rova is not Init"}};
    for (auto& row : rows) {
        SCOPED_TRACE(row.status);
        out_.seen.clear();
        engine::Device::SetInternetReachability(row.online ? engine::Device::Reachability::Any
                                                           : engine::Device::Reachability::None);
        Send(row.force);
        EXPECT_EQ(out_.seen, (std::vector<std::string>{std::string("api ") + row.status + " @" + Url(),
                                                       std::string("error ") + row.status}));
    }
    EXPECT_EQ(kit.server.main.RequestCount(), 0u);
}

TEST_F(ForegroundRequest, EachReplyStatusHasItsOwnOutcome) {
    StatusRow rows[] = {
        {"ok", PublisherReply::Text("hello"), {"success hello"}},
        {"redirect is an answer", PublisherReply::Status(302, "Found", "moved"), {"success moved"}},
        {"hang-up", PublisherReply::HangUp(), {"api 502 Connection Error", "error 502 Connection Error"}},
        {"garbage", PublisherReply::Garbage(), {"api 502 Connection Error", "error 502 Connection Error"}},
        {"server error with a message", PublisherReply::Error(500, "Internal Server Error", "db down"),
         {"api 500 db down", "error 500 db down"}},
        {"html 404", PublisherReply::Status(404, "Not Found", "<html>nope</html>"),
         {"api 404 HTTP/1.1 404 Not Found", "error 404 HTTP/1.1 404 Not Found"}},
        {"json without Message", PublisherReply::Status(409, "Conflict", "{\"Other\":1}"), {"api 409 ", "error 409 "}},
        {"maintenance", PublisherReply::Maintenance("back at noon"),
         {"maintain back at noon", "api 600 back at noon", "error 600 back at noon"}},
        {"maintenance without body", PublisherReply::Status(600, "Under Maintenance"),
         {"maintain ", "api 600 ", "error 600 "}},
        // A reply cut off after its status line is still a reply: its status decides.
        {"server error cut off in its body", PublisherReply::Cut(500, "Internal Server Error", "{\"Message\":\"db down\"}"),
         {"api 500 db down", "error 500 db down"}},
        {"maintenance cut off in its body", PublisherReply::Cut(600, "Under Maintenance", "{\"Message\":\"back at noon\"}"),
         {"maintain back at noon", "api 600 back at noon", "error 600 back at noon"}},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        out_.seen.clear();
        engine::Log::Clear();
        kit.core->SetAccessToken("tok");
        kit.server.main.Route("/t", [&row](const testsupport::PublisherRequest&) { return row.reply; });
        Send(false);
        std::vector<std::string> expected;
        for (auto& s : row.seen) expected.push_back(s.rfind("api ", 0) == 0 ? s + " @" + Url() : s);
        EXPECT_EQ(out_.seen, expected);
        bool maintenance = row.seen[0].rfind("maintain", 0) == 0;
        EXPECT_EQ(kit.core->IsLoggedIn(), !maintenance) << "only maintenance clears the token here";
        if (row.seen.back() == "error 500 db down") {
            EXPECT_TRUE(engine::Log::Contains("db down"));
        }
        if (row.seen.back().rfind("error 404", 0) == 0) {
            EXPECT_TRUE(engine::Log::Contains("HTTP/1.1 404 Not Found"));
        }
    }
    EXPECT_EQ(kit.server.sso.RequestCount(), 0u) << "no status above starts a login";
}

TEST_F(ForegroundRequest, AStallEndsAtTheSdkTimeOutNotTheCallers) {
    kit.server.main.Route("/t", [](const testsupport::PublisherRequest&) { return PublisherReply::Stall(5); });
    auto start = std::chrono::steady_clock::now();
    Send(false, nullptr, 30);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(out_.seen.back(), "error 502 Connection Error");
    EXPECT_LT(took, 4.0) << "the core's 1 s time-out, not the caller's 30 s";
}

TEST_F(ForegroundRequest, Unauthorized_ClearsTheTokenAndLogsInAgain) {
    kit.core->Init();  // a logged-in core
    kit.Settle();
    ASSERT_TRUE(kit.core->IsLoggedIn());
    // Whole, and cut off after its status line: a 401 either way.
    for (const PublisherReply& reply : {PublisherReply::Error(401, "Unauthorized", "expired"),
                                        PublisherReply::Cut(401, "Unauthorized", "{\"Mess")}) {
        SCOPED_TRACE(reply.mode == PublisherReply::Mode::Cut ? "cut off" : "whole");
        out_.seen.clear();
        kit.server.sso.ClearRequests();
        kit.server.main.Route("/t", [reply](const testsupport::PublisherRequest&) { return reply; });
        Send(false);
        ASSERT_EQ(out_.seen.size(), 2u);
        EXPECT_EQ(out_.seen[0], "api 401 Unauthorized @" + Url());
        EXPECT_EQ(out_.seen[1], "error 401 Unauthorized");
        EXPECT_EQ(kit.server.sso.RequestCount(), 1u) << "a new login went out at once";
        EXPECT_TRUE(kit.core->IsLoggedIn()) << "and its reply logged the core in again";
    }
}

TEST_F(ForegroundRequest, TheRequestCarriesTheSdkHeaders) {
    kit.server.main.Route("/t", [](const testsupport::PublisherRequest&) { return PublisherReply::Text("1"); });
    Send(false);
    kit.core->SetAccessToken("tok-2");
    Send(false);
    auto got = kit.server.main.Requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].Header("Content-Type"), "application/json");
    EXPECT_TRUE(got[0].HasHeader("PackageName"));
    EXPECT_FALSE(got[0].HasHeader("Authorization"));
    EXPECT_EQ(got[1].Header("Authorization"), "Bearer tok-2");
    EXPECT_TRUE(got[0].body.empty());
}

TEST_F(ForegroundRequest, RedirectsAreNeverFollowed) {
    for (std::string location : {kit.server.game.Url("/t"), std::string("ftp://127.0.0.1/t"), std::string("file:///etc/passwd")}) {
        SCOPED_TRACE(location);
        out_.seen.clear();
        kit.server.main.Route("/t", [location](const testsupport::PublisherRequest&) {
            return PublisherReply::Redirect(302, location, "moved");
        });
        Send(false);
        EXPECT_EQ(out_.seen, (std::vector<std::string>{"success moved"}));
    }
    EXPECT_EQ(kit.server.game.RequestCount(), 0u);
}

TEST_F(ForegroundRequest, ASuccessCallbackThatThrowsIsReportedAs500) {
    kit.server.main.Route("/t", [](const testsupport::PublisherRequest&) { return PublisherReply::Text("x"); });
    Send(false, [this](std::optional<std::string>) {
        out_.seen.push_back("success ran");
        throw std::runtime_error("callback broke");
    });
    EXPECT_EQ(out_.seen, (std::vector<std::string>{"success ran", "api 500 callback broke @" + Url(),
                                                   "error 500 callback broke"}));
}

TEST_F(ForegroundRequest, WithoutASuccessCallbackTheReplyIsNotDecoded) {
    kit.server.main.Route("/t", [](const testsupport::PublisherRequest&) { return PublisherReply::Text("not json"); });
    RequestInfo req(Url(), "GET");
    int errors = 0;
    kit.core->StartCoroutine(kit.core->SendRequest<Rova::Models::LoginResponse>(
        req, nullptr, [&errors](int64_t, const std::string&) { ++errors; }, false));
    kit.Settle();
    EXPECT_EQ(kit.server.main.RequestCount(), 1u);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(engine::Log::Contains("Deserialize"));
}

TEST_F(ForegroundRequest, AnAddressOutsideTheRuleIsNeverContacted) {
    engine::AddressCheck::SetLoopbackHttpAllowed(false);  // plain http to 127.0.0.1 is now refused
    Send(false);
    EXPECT_EQ(out_.seen.back(), "error 502 Connection Error");
    EXPECT_EQ(kit.server.main.RequestCount(), 0u);
    EXPECT_TRUE(engine::Log::Contains("request refused"));
}

TEST(MultipartUpload, OutcomesDifferFromTheForegroundRoutine) {
    RovaLoopbackKit kit;
    std::vector<std::string> seen;
    auto send = [&](bool force) {
        RequestInfo req(kit.server.main.Url("/upload"), "GET");
        std::vector<engine::HttpRequest::Part> form{{"name", "garden", "", ""}, {"file", "abc", "a.txt", "text/plain"}};
        kit.core->StartCoroutine(kit.core->SendMultiPartFormData<std::string>(
            form, req, force, [&](std::optional<std::string> t) { seen.push_back("success " + t.value_or("")); },
            [&](int64_t s, const std::string& m) { seen.push_back("error " + std::to_string(s) + " " + m); }));
        kit.Settle();
    };
    send(true);
    EXPECT_EQ(seen.back(), "error 403 Not Logged");

    kit.server.main.Route("/upload", [](const testsupport::PublisherRequest& r) {
        return PublisherReply::Text(r.Header("Content-Type").rfind("multipart/form-data", 0) == 0 &&
                                            r.body.find("garden") != std::string::npos
                                        ? "ok"
                                        : "bad");
    });
    kit.core->SetAccessToken("tok");
    send(true);
    EXPECT_EQ(seen.back(), "success ok");
    auto last = kit.server.main.Requests().back();
    EXPECT_EQ(last.method, "POST");
    EXPECT_EQ(last.Header("Authorization"), "Bearer tok");
    EXPECT_FALSE(last.HasHeader("PackageName"));

    kit.server.main.Route("/upload", [](const testsupport::PublisherRequest&) { return PublisherReply::Maintenance("later"); });
    send(false);
    EXPECT_EQ(seen.back(), "error 600 later") << "no maintenance handling here";
    EXPECT_TRUE(kit.core->IsLoggedIn());

    size_t before = seen.size();
    kit.server.main.Route("/upload", [](const testsupport::PublisherRequest&) {
        return PublisherReply::Error(401, "Unauthorized", "x");
    });
    send(false);
    EXPECT_EQ(seen.size(), before) << "a 401 reports nothing";
    EXPECT_FALSE(kit.core->IsLoggedIn());

    kit.server.main.Route("/upload", [](const testsupport::PublisherRequest&) { return PublisherReply::HangUp(); });
    send(false);
    EXPECT_EQ(seen.back().rfind("error 0 ", 0), 0u) << seen.back();
}
