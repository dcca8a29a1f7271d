/*
 * Sends background requests through the core to a loopback publisher and checks what the caller
 * gets back when the request is refused before sending, answered, broken off, or answered with
 * 401. Each test sets up the network state, token or reply first, then calls Send, which pumps the
 * kit for the completion callback and gathers what the callbacks reported into one Result.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/Device.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "sdk/RequestInfo.h"
#include "support/RovaLoopbackKit.h"

using testsupport::PublisherReply;
using testsupport::PublisherRequest;
using testsupport::RovaLoopbackKit;

namespace {

// One background request to the main host's "/t": its result, how often the error action ran,
// and what the reply-text callback read.
class BackgroundRequest : public ::testing::Test {
protected:
    struct Result {
        bool ok = false;
        int status = 0;
        int errors = 0;
        std::optional<std::string> text;
    };
    // The callbacks write to locals of this call through references, so the request has to
    // complete inside Pump. Without a completion, ok stays false and status stays 0, which no test
    // expects.
    Result Send(bool forceLogin, bool withTextCallback = false) {
        Result r;
        std::optional<std::pair<bool, int>> done;
        std::function<void(const std::string&)> read;
        if (withTextCallback) read = [&r](const std::string& t) { r.text = t; };
        Rova::Models::RequestInfo req(kit.server.main.Url("/t"), "POST", read);
        kit.core->SendRequestAsync(req, [&r] { ++r.errors; }, forceLogin,
                                   [&done](bool ok, int status) { done = std::make_pair(ok, status); });
        kit.Pump([&done] { return done.has_value(); });
        if (done) std::tie(r.ok, r.status) = *done;
        return r;
    }
    void Answer(PublisherReply reply) {
        kit.server.main.Route("/t", [reply](const PublisherRequest&) { return reply; });
    }

    RovaLoopbackKit kit;
};

}  // namespace

TEST_F(BackgroundRequest, OfflineOrWithoutARequiredTokenNothingIsSent) {
    struct Row {
        const char* what;
        bool online;
        bool force;
        // Being offline wins over a missing token: with both, the status is 502, not 401. The
        // online row comes last, so the loop leaves the device reachable.
        int status;
    } rows[] = {{"offline", false, false, 502}, {"offline, token required", false, true, 502}, {"no token", true, true, 401}};
    for (auto& row : rows) {
        SCOPED_TRACE(row.what);
        engine::Device::SetInternetReachability(row.online ? engine::Device::Reachability::Any
                                                           : engine::Device::Reachability::None);
        Result r = Send(row.force);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, row.status);
        EXPECT_EQ(r.errors, 1);
    }
    EXPECT_EQ(kit.server.main.RequestCount(), 0u);
    EXPECT_FALSE(kit.core->ShouldRelogin()) << "a missing token is not a 401 reply";
}

TEST_F(BackgroundRequest, EachReplyHasItsOutcome) {
    struct Row {
        const char* what;
        PublisherReply reply;
        bool callback;
        bool ok;
        // A hang-up and a time-out bring no HTTP status, and the core reports both as 500.
        int status;
        int errors;
        // Stays nullopt for the 503 although that row passes a reader, because a failed reply is
        // not handed to it.
        std::optional<std::string> text;
        const char* errorLine;
    } rows[] = {
        {"ok with a reader", PublisherReply::Text("1"), true, true, 200, 0, "1", nullptr},
        {"204 without a reader", PublisherReply::Status(204, "No Content"), false, true, 204, 0, std::nullopt, nullptr},
        {"503", PublisherReply::Status(503, "Service Unavailable"), true, false, 503, 1, std::nullopt,
         "Service Unavailable"},
        {"hang-up", PublisherReply::HangUp(), false, false, 500, 1, std::nullopt, nullptr},
        {"stall past the time-out", PublisherReply::Stall(5), false, false, 500, 1, std::nullopt, nullptr},
    };
    // Send(true) requires a token; without one each row would end in a 401 before reaching the
    // server.
    kit.core->SetAccessToken("tok");
    for (auto& row : rows) {
        SCOPED_TRACE(row.what);
        engine::Log::Clear();
        Answer(row.reply);
        Result r = Send(true, row.callback);
        EXPECT_EQ(r.ok, row.ok);
        EXPECT_EQ(r.status, row.status);
        EXPECT_EQ(r.errors, row.errors);
        EXPECT_EQ(r.text, row.text);
        if (row.errorLine) {
            EXPECT_TRUE(engine::Log::Contains(row.errorLine));
        }
        EXPECT_TRUE(kit.core->IsLoggedIn()) << "the background request never clears the token";
    }
}

TEST_F(BackgroundRequest, A401RaisesTheReloginFlagAtMostOnceInFiveSeconds) {
    kit.core->SetAccessToken("tok");
    Answer(PublisherReply::Status(401, "Unauthorized"));
    // The requests fall at 0, 3 and 6 s. The one at 6 s raises the flag again although a 401 came
    // only 3 s before it, so the window runs from the last raise and a suppressed 401 does not
    // extend it.
    struct Step {
        double after;  // seconds on the local clock since the step before
        bool raised;
    } steps[] = {{0, true}, {3, false}, {3, true}};
    for (auto& s : steps) {
        kit.clock->Advance(s.after);
        // Cleared so that a raised flag can only come from this step's request.
        kit.core->SetShouldRelogin(false);
        Result r = Send(true);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, 401);
        EXPECT_EQ(kit.core->ShouldRelogin(), s.raised) << s.after;
    }
    EXPECT_TRUE(kit.core->IsLoggedIn());
}
