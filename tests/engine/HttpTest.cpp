/*
 * Drives the HTTP client end to end, mostly against small servers on the loopback address.
 * Http::Send returns an operation that normally completes while the engine runs frames, so an
 * Engine must exist first and a test must pump it, through Fetch or PumpUntil, before reading the
 * response. LoopbackServer answers through a handler and records what it received, which lets
 * tests check both ends of an exchange. RawResponder sends fixed bytes, for replies that need an
 * exact or malformed status line. The last test covers percent-encoding alone and needs neither
 * engine nor server.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/HttpEncoding.h"
#include "engine/Log.h"
#include "support/LoopbackServer.h"
#include "support/RawResponder.h"

using namespace engine;
using testsupport::LoopbackServer;
using testsupport::RawResponder;
using testsupport::RecordedRequest;
using testsupport::Reply;

namespace {

using Clock = std::chrono::steady_clock;

// The network runs on real time: pump frames (quickly) until `done`, under a wall-clock guard.
bool PumpUntil(Engine& eng, const std::function<bool()>& done, double wallSeconds = 5) {
    auto start = Clock::now();
    // The loop ends on success or on the wall clock, and the second done() call tells which. As
    // done runs many times and once more at the end, it must have no side effects.
    eng.RunUntil([&] { return done() || Clock::now() - start > std::chrono::duration<double>(wallSeconds); }, 1e9);
    return done();
}

HttpResponse Fetch(Engine& eng, HttpRequest req) {
    auto op = Http::Send(std::move(req));
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a time-out the test is marked failed but carries on with whatever the response holds.
    EXPECT_TRUE(PumpUntil(eng, [&] { return op->IsDone(); }));
    return op->Response();
}

struct Awaiter : Component {
    std::vector<std::string> steps;
    // The url is taken by value so that the coroutine frame owns it; a reference could dangle once
    // the routine has been suspended.
    Routine Get(std::string url) {
        steps.push_back("sent");
        auto op = Http::Send(HttpRequest::Get(url));
        co_await WaitOperation(op);
        steps.push_back(std::to_string(op->Response().status) + " " + op->Response().body);
    }
};

}  // namespace

TEST(HttpClient, StatusesReasonPhrasesAndKinds) {
    Engine eng;
    LoopbackServer server([](const RecordedRequest& r) {
        // The target picks the status: "/404" gives status 404 and the body {"Message":"m404"}, so
        // each case can predict its own reply.
        return Reply::With(std::stoi(r.target.substr(1)), "{\"Message\":\"m" + r.target.substr(1) + "\"}");
    });
    // Content-Length must equal the body, {"Message":"m600"}, which is 18 bytes; change one and
    // the other has to follow.
    RawResponder maintenance("HTTP/1.1 600 Under Maintenance\r\nContent-Length: 18\r\nConnection: close\r\n\r\n{\"Message\":\"m600\"}");
    struct Case {
        int status;
        const char* reason;
        HttpResponse::Kind kind;
        std::string url;
    } cases[] = {
        {200, "OK", HttpResponse::Kind::Success, server.Url("/200")},
        {404, "Not Found", HttpResponse::Kind::ProtocolError, server.Url("/404")},
        {500, "Internal Server Error", HttpResponse::Kind::ProtocolError, server.Url("/500")},
        {600, "Under Maintenance", HttpResponse::Kind::ProtocolError, maintenance.Url("/600")},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto r = Fetch(eng, HttpRequest::Get(c.url));
        EXPECT_EQ(r.kind, c.kind) << HttpResponse::KindName(r.kind) << " " << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.reason, c.reason);
        EXPECT_EQ(r.body, "{\"Message\":\"m" + std::to_string(c.status) + "\"}");  // error bodies are kept
        // A complete reply with a failing status leaves error empty; kind and status alone tell
        // the caller about it.
        EXPECT_TRUE(r.error.empty());
    }
}

TEST(HttpClient, SendsMethodHeadersAndBinaryBodyAndReadsReplyHeaders) {
    Engine eng;
    LoopbackServer server([](const RecordedRequest&) {
        Reply r = Reply::With(201, std::string("a\0b", 3));
        r.headers = {{"X-Reply", "one"}, {"Content-Type", "application/x-msgpack"}};
        return r;
    });
    HttpRequest req;
    req.method = "PUT";
    req.url = server.Url("/api/v1/item?id=7");
    req.SetHeader("Authorization", "Bearer tok").SetHeader("Content-Type", "application/json").SetHeader("PackageName", "com.x");
    // The body is 7 bytes with a NUL as the sixth, so the length must be given, and the client
    // must send by size and not up to the first zero.
    req.body = std::string("{\"k\":\0}", 7);
    auto r = Fetch(eng, req);

    EXPECT_EQ(r.kind, HttpResponse::Kind::Success);
    EXPECT_EQ(r.body, std::string("a\0b", 3));
    // The server sent "X-Reply"; finding it as "x-reply" shows that lookup ignores case.
    EXPECT_EQ(r.Header("x-reply"), "one");
    EXPECT_EQ(r.Header("Content-Type"), "application/x-msgpack");
    ASSERT_EQ(server.RequestCount(), 1u);
    auto got = server.Requests()[0];
    EXPECT_EQ(got.method, "PUT");
    EXPECT_EQ(got.target, "/api/v1/item?id=7");
    EXPECT_EQ(got.body, req.body);
    EXPECT_EQ(got.Header("Authorization"), "Bearer tok");
    EXPECT_EQ(got.Header("Content-Type"), "application/json");
    EXPECT_EQ(got.Header("PackageName"), "com.x");
    // libcurl can add "Expect: 100-continue" to uploads and then wait for an interim reply, so the
    // client has to suppress that header.
    EXPECT_FALSE(got.HasHeader("Expect"));
}

TEST(HttpClient, RawBodyWithoutTypeGetsNoMadeUpContentType) {
    Engine eng;
    LoopbackServer server;
    // The empty third argument means no content type. libcurl labels a POST body as form data by
    // default, so the client must actively remove that header.
    HttpRequest req = HttpRequest::Post(server.Url("/raw"), "bytes", "");
    Fetch(eng, req);
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_FALSE(server.Requests()[0].HasHeader("Content-Type"));
    EXPECT_EQ(server.Requests()[0].body, "bytes");
}

TEST(HttpClient, FormPostKeepsFieldOrderAndEncodesValues) {
    Engine eng;
    LoopbackServer server;
    auto r = Fetch(eng, HttpRequest::PostForm(server.Url("/api/giftcode/check"),
                                              {{"appId", "app 1"}, {"deviceId", "d&v=1"}, {"isTest", "1"}, {"code", "ÄB/+"}}));
    EXPECT_EQ(r.kind, HttpResponse::Kind::Success);
    ASSERT_EQ(server.RequestCount(), 1u);
    auto got = server.Requests()[0];
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.Header("Content-Type"), "application/x-www-form-urlencoded");
    // A space becomes %20, and & and = inside a value are escaped so they cannot split the field.
    // Ä is two UTF-8 bytes, hence %C3%84, and + becomes %2B because form decoders read a bare plus
    // as a space.
    EXPECT_EQ(got.body, "appId=app%201&deviceId=d%26v%3D1&isTest=1&code=%C3%84B%2F%2B");
}

TEST(HttpClient, MultipartFormCarriesPartsInOrder) {
    Engine eng;
    LoopbackServer server;
    // Each part is given as name, content, file name and content type; the first leaves the last
    // two empty, which makes it a plain field.
    auto req = HttpRequest::PostMultipart(server.Url("/upload"),
                                          {{"first", "1", "", ""}, {"file", "PNGDATA", "a.png", "image/png"}});
    req.SetHeader("Authorization", "Bearer t");
    EXPECT_EQ(Fetch(eng, req).kind, HttpResponse::Kind::Success);
    ASSERT_EQ(server.RequestCount(), 1u);
    auto got = server.Requests()[0];
    // rfind with position 0 is a starts-with test. The boundary value itself is left open, and the
    // header added above must not displace this one.
    EXPECT_EQ(got.Header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    EXPECT_EQ(got.Header("Authorization"), "Bearer t");
    ASSERT_EQ(got.parts.size(), 2u);
    EXPECT_EQ(got.parts[0].name, "first");
    EXPECT_EQ(got.parts[0].content, "1");
    EXPECT_EQ(got.parts[0].filename, "");
    EXPECT_EQ(got.parts[1].name, "file");
    EXPECT_EQ(got.parts[1].filename, "a.png");
    EXPECT_EQ(got.parts[1].contentType, "image/png");
    EXPECT_EQ(got.parts[1].content, "PNGDATA");
}

TEST(HttpClient, ConnectionFailuresAreConnectionErrors) {
    Engine eng;
    Log::Clear();
    auto refused = Fetch(eng, HttpRequest::Get("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/x?token=secret"));
    EXPECT_EQ(refused.kind, HttpResponse::Kind::ConnectionError);
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());
    // The path is followed directly by "failed", so this matches only if the query was cut before
    // logging.
    EXPECT_TRUE(Log::Contains("/x failed"));
    EXPECT_FALSE(Log::Contains("secret"));  // queries may hold tokens

    // This server sends no bytes at all. Without a status line there is no status to report, so it
    // stays 0 as for a refused connection.
    RawResponder hangsUp("");
    auto noReply = Fetch(eng, HttpRequest::Get(hangsUp.Url("/")));
    EXPECT_EQ(noReply.kind, HttpResponse::Kind::ConnectionError);
    EXPECT_EQ(noReply.status, 0);

    LoopbackServer plainText;  // https to a server that cannot do TLS never gets a reply
    auto tls = Fetch(eng, HttpRequest::Get("https://127.0.0.1:" + std::to_string(plainText.Port()) + "/"));
    EXPECT_EQ(tls.kind, HttpResponse::Kind::ConnectionError);
}

TEST(HttpClient, TimeOutRunsOnWallClock) {
    Engine eng;
    // The three times must stay in this order: the request gives up at 1 s, the pump at 2.5 s and
    // the server answers at 3 s. An operation that is done within the pump's limit was therefore
    // ended by its own time-out and not by the late reply.
    LoopbackServer slow([](const RecordedRequest&) {
        Reply r = Reply::With(200, "late");
        r.delaySeconds = 3;
        return r;
    });
    auto req = HttpRequest::Get(slow.Url("/slow"));
    req.timeoutSeconds = 1;
    auto start = Clock::now();
    auto op = Http::Send(req);
    ASSERT_TRUE(PumpUntil(eng, [&] { return op->IsDone(); }, 2.5));
    double took = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_EQ(op->Response().kind, HttpResponse::Kind::ConnectionError);
    EXPECT_NE(op->Response().error.find("timed out"), std::string::npos) << op->Response().error;
    // Frames are pumped faster than real time, so a time-out counted in engine time would end far
    // too early. The 0.9 leaves a little room below the nominal second.
    EXPECT_GE(took, 0.9);
}

TEST(HttpClient, OnlyHttpAndHttpsAreSpoken) {
    Engine eng;
    LoopbackServer server;
    std::string hostPort = "127.0.0.1:" + std::to_string(server.Port());
    for (const std::string& url : std::vector<std::string>{"file:///etc/passwd", "ftp://" + hostPort + "/", "gopher://" + hostPort + "/", "dict://" + hostPort + "/",
                            "no-scheme", "//" + hostPort + "/",
                            // plain http that would leave this machine
                            "http://example.com/", "http://127.0.0.1@example.invalid:" + std::to_string(server.Port()) + "/",
                            "http://localhost.example.invalid/"}) {
        SCOPED_TRACE(url);
        bool called = false;
        auto op = Http::Send(HttpRequest::Get(url), [&](const HttpResponse&) { called = true; });
        EXPECT_FALSE(op->IsDone());  // completes from the frame loop, like any other request
        ASSERT_TRUE(PumpUntil(eng, [&] { return op->IsDone(); }));
        EXPECT_TRUE(called);
        EXPECT_EQ(op->Response().kind, HttpResponse::Kind::ConnectionError);
    }
    // Several of the addresses name this server's port, so a count of zero shows they were refused
    // before any request was sent.
    EXPECT_EQ(server.RequestCount(), 0u);
    // Upper-case schemes are still http.
    EXPECT_EQ(Fetch(eng, HttpRequest::Get("HTTP://" + hostPort + "/")).kind, HttpResponse::Kind::Success);
}

TEST(HttpClient, RejectsHeaderInjection) {
    Engine eng;
    LoopbackServer server;
    auto req = HttpRequest::Get(server.Url("/"));
    // Sent as it stands, the line break would end X-Id and turn X-Evil into a header of its own.
    // The whole request is refused instead of being trimmed, so the server sees nothing.
    req.SetHeader("X-Id", "1\r\nX-Evil: 1");
    auto r = Fetch(eng, req);
    EXPECT_EQ(r.kind, HttpResponse::Kind::ConnectionError);
    EXPECT_EQ(r.error, "Invalid header");
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST(HttpClient, RedirectsAreNotFollowedUnlessAskedAndAuthorizationStaysHome) {
    Engine eng;
    // Declared before home because home's handler refers to it; locals are destroyed in reverse
    // order, so it outlives that handler.
    LoopbackServer other;
    // "/same" ends a chain with 200. "/local" redirects to it on this server, and any other target
    // redirects to the other server.
    LoopbackServer home([&](const RecordedRequest& r) {
        if (r.target == "/same") return Reply::With(200, "home");
        Reply rep = Reply::With(302);
        rep.headers = {{"Location", r.target == "/local" ? "/same" : other.Url("/elsewhere")}};
        return rep;
    });
    auto plain = HttpRequest::Get(home.Url("/away"));
    plain.SetHeader("Authorization", "Bearer secret");
    auto r = Fetch(eng, plain);
    // An unfollowed redirect is reported like a failing status, with Location left for the caller
    // to read.
    EXPECT_EQ(r.kind, HttpResponse::Kind::ProtocolError);
    EXPECT_EQ(r.status, 302);
    EXPECT_EQ(r.Header("Location"), other.Url("/elsewhere"));
    EXPECT_EQ(other.RequestCount(), 0u);

    plain.followRedirects = true;
    r = Fetch(eng, plain);
    EXPECT_EQ(r.kind, HttpResponse::Kind::Success);
    EXPECT_EQ(r.status, 200);
    // After a followed redirect, url holds the final address and not the one that was asked for.
    EXPECT_EQ(r.url, other.Url("/elsewhere"));
    ASSERT_EQ(other.RequestCount(), 1u);
    // The redirect left the home server, so the token must not travel with it.
    EXPECT_FALSE(other.Requests()[0].HasHeader("Authorization"));

    auto local = HttpRequest::Get(home.Url("/local"));
    local.SetHeader("Authorization", "Bearer secret");
    local.followRedirects = true;
    EXPECT_EQ(Fetch(eng, local).body, "home");
    // The last request home recorded is the redirected "/same", not "/local", so this proves the
    // token is kept when the redirect stays on one server.
    EXPECT_EQ(home.Requests().back().Header("Authorization"), "Bearer secret");
}

TEST(HttpClient, BrokenBodyEncodingIsDataProcessingError) {
    Engine eng;
    LoopbackServer server([](const RecordedRequest&) {
        Reply r = Reply::With(200, "definitely not gzip");
        r.headers = {{"Content-Encoding", "gzip"}};
        return r;
    });
    auto r = Fetch(eng, HttpRequest::Get(server.Url("/")));
    EXPECT_EQ(r.kind, HttpResponse::Kind::DataProcessingError);
    // The status arrived before decoding failed and is kept. Callers must therefore check kind, as
    // 200 alone does not mean the body is usable.
    EXPECT_EQ(r.status, 200);
}

TEST(HttpClient, ReadLimitKeepsOnlyTheFirstBytes) {
    Engine eng;
    LoopbackServer server([](const RecordedRequest& r) { return Reply::With(200, std::string(r.target == "/big" ? 5000 : 10, 'x')); });
    auto big = HttpRequest::Get(server.Url("/big"));
    // readLimit cuts the body and still succeeds: 5000 bytes become 80 with truncated set.
    // maxReplyBytes, tested further down, fails the request instead.
    big.readLimit = 80;
    auto r = Fetch(eng, big);
    EXPECT_EQ(r.kind, HttpResponse::Kind::Success);
    EXPECT_EQ(r.body.size(), 80u);
    EXPECT_TRUE(r.truncated);
    auto small = HttpRequest::Get(server.Url("/small"));
    small.readLimit = 80;
    r = Fetch(eng, small);
    EXPECT_EQ(r.body.size(), 10u);
    EXPECT_FALSE(r.truncated);
}

// 300000 bytes of 'x', gzip-compressed to 325 bytes: a small reply that inflates far past a limit.
std::string InflatingBody() {
    const char head[] = "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xed\xc1\x01\x0d\x00\x00\x00\xc2\xa0\xda\x8f\x6f\x0f\x07\x14";
    const char tail[] = "\xfc\x18\xcd\x2a\xc8\xb3\xe0\x93\x04\x00";
    // Both literals hold NUL bytes, so their lengths come from sizeof, less one for the
    // terminator. That gives 25 + 290 + 10 = 325 bytes.
    return std::string(head, sizeof head - 1) + std::string(290, '\0') + std::string(tail, sizeof tail - 1);
}

TEST(HttpClient, HostileRepliesNeverCountAsSuccess) {
    Engine eng;
    // "/default" answers with one byte more than the default limit. "/at" gives 4096 bytes and
    // "/over" 4097, to sit on either side of the 4096 that their cases set.
    LoopbackServer server([](const RecordedRequest& r) {
        if (r.target == "/inflates") {
            Reply reply = Reply::With(200, InflatingBody());
            reply.headers = {{"Content-Encoding", "gzip"}};
            return reply;
        }
        if (r.target == "/default") return Reply::With(200, std::string(HttpRequest::kDefaultMaxReplyBytes + 1, 'x'));
        return Reply::With(200, std::string(r.target == "/at" ? 4096 : 4097, 'x'));
    });
    // In the raw replies with a Content-Length, the 2 matches "{}", so the status line is the only
    // thing wrong with them. Where it is unreadable the body is still delivered, which is why
    // those cases expect 2 bytes and status 0.
    RawResponder garbledVersion("HTTP/x 600 Under Maintenance\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    RawResponder versionOnly("HTTP/t\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    RawResponder noCode("HTTP/1.1 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    RawResponder mixedCaseGarbled("HtTP/x\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    RawResponder lowerCaseName("http/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    RawResponder longCode("HTTP/1.1 2000 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    // With no declared length the body runs until the connection closes, so the limit has to be
    // enforced on bytes as they arrive and not on a header.
    RawResponder noLength("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(5000, 'y'));
    // Over a limit, the status is kept but the body is dropped completely, hence 200 with size 0.
    // The limit counts decoded bytes: the gzip reply is 325 bytes on the wire yet fails at 4096,
    // and passes at exactly 300000 because the limit itself is still allowed.
    struct Case {
        const char* name;
        std::string url;
        size_t maxReplyBytes;
        HttpResponse::Kind kind;
        int status;
        size_t bodySize;
        const char* error;  // nullptr: the transport's own text
    } cases[] = {
        {"garbled version", garbledVersion.Url("/"), HttpRequest::kDefaultMaxReplyBytes, HttpResponse::Kind::ProtocolError, 0, 2, "Unreadable status line"},
        {"version alone", versionOnly.Url("/"), HttpRequest::kDefaultMaxReplyBytes, HttpResponse::Kind::ProtocolError, 0, 2, "Unreadable status line"},
        // whatever the case of its name, a status line is read by the same rule
        {"garbled, name in mixed case", mixedCaseGarbled.Url("/"), HttpRequest::kDefaultMaxReplyBytes, HttpResponse::Kind::ProtocolError, 0, 2, "Unreadable status line"},
        {"name in lower case", lowerCaseName.Url("/"), HttpRequest::kDefaultMaxReplyBytes, HttpResponse::Kind::ProtocolError, 0, 2, "Unreadable status line"},
        // libcurl refuses these itself, in its own words
        {"no code", noCode.Url("/"), HttpRequest::kDefaultMaxReplyBytes, HttpResponse::Kind::ConnectionError, 0, 0, nullptr},
        {"four-digit code", longCode.Url("/"), HttpRequest::kDefaultMaxReplyBytes, HttpResponse::Kind::ConnectionError, 0, 0, nullptr},
        {"exactly at the limit", server.Url("/at"), 4096, HttpResponse::Kind::Success, 200, 4096, ""},
        {"one byte over", server.Url("/over"), 4096, HttpResponse::Kind::DataProcessingError, 200, 0, "Reply larger than 4096 bytes"},
        {"no declared length", noLength.Url("/"), 4096, HttpResponse::Kind::DataProcessingError, 200, 0, "Reply larger than 4096 bytes"},
        {"inflates past the limit", server.Url("/inflates"), 4096, HttpResponse::Kind::DataProcessingError, 200, 0, "Reply larger than 4096 bytes"},
        {"inflates within a raised limit", server.Url("/inflates"), 300000, HttpResponse::Kind::Success, 200, 300000, ""},
        {"over the default limit", server.Url("/default"), HttpRequest::kDefaultMaxReplyBytes, HttpResponse::Kind::DataProcessingError, 200, 0, "Reply larger than 4194304 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto req = HttpRequest::Get(c.url);
        req.maxReplyBytes = c.maxReplyBytes;
        // Cleared for each case so that the count below covers one request: a failure logs one
        // line, a success none.
        Log::Clear();
        auto r = Fetch(eng, req);
        EXPECT_EQ(r.kind, c.kind) << HttpResponse::KindName(r.kind) << " " << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body.size(), c.bodySize);
        if (c.error)
            EXPECT_EQ(r.error, c.error);
        else
            EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(Log::Count("[Http]"), r.Ok() ? 0u : 1u);
    }
}

TEST(HttpClient, RoutineAwaitsAndCallbacksRunOnTheMainThread) {
    Engine eng;
    LoopbackServer server([](const RecordedRequest&) { return Reply::With(200, "hi"); });
    auto* a = eng.CreateObject("a")->AddComponent<Awaiter>();
    a->StartCoroutine(a->Get(server.Url("/")));
    // StartCoroutine runs the routine up to its first co_await before returning, so "sent" is
    // there although no frame has run.
    EXPECT_EQ(a->steps, std::vector<std::string>{"sent"});

    // A default thread id equals no running thread, so the comparison below also fails if the
    // callback never ran.
    std::thread::id where;
    auto op = Http::Send(HttpRequest::Get(server.Url("/")), [&](const HttpResponse&) { where = std::this_thread::get_id(); });
    ASSERT_TRUE(PumpUntil(eng, [&] { return a->steps.size() == 2 && op->IsDone(); }));
    EXPECT_EQ(a->steps.back(), "200 hi");
    EXPECT_EQ(where, std::this_thread::get_id());
    bool late = false;
    op->OnComplete([&](const HttpResponse& r) { late = r.Ok(); });  // already done: runs at once
    EXPECT_TRUE(late);
    // Finished transfers must leave the client's active set even while the test still holds the
    // operation.
    EXPECT_EQ(Http::ActiveCount(), 0u);
}

TEST(HttpClient, LinkedCallbackIsSkippedOnceItsObjectIsGone) {
    Engine eng;
    LoopbackServer server;
    auto* obj = eng.CreateObject("popup");
    bool called = false;
    auto op = Http::Send(HttpRequest::Get(server.Url("/")));
    // The second argument ties the callback to the object. Destroying the object drops only the
    // callback; the transfer goes on and the operation still completes.
    op->OnComplete([&](const HttpResponse&) { called = true; }, obj);
    eng.Destroy(obj);
    ASSERT_TRUE(PumpUntil(eng, [&] { return op->IsDone(); }));
    EXPECT_FALSE(called);
}

TEST(HttpClient, CancelCompletesAtOnceAndEngineTeardownDropsTransfers) {
    // The 3 second delay keeps both transfers open while the test acts on them. The server stands
    // outside the block so that it outlives the engine.
    LoopbackServer slow([](const RecordedRequest&) {
        Reply r;
        r.delaySeconds = 3;
        return r;
    });
    int calls = 0;
    // Held outside the block so that the operation can still be examined after its engine is gone.
    std::shared_ptr<HttpOperation> dropped;
    {
        Engine eng;
        auto op = Http::Send(HttpRequest::Get(slow.Url("/")), [&](const HttpResponse&) { ++calls; });
        // Waits until the server has the request, so that Cancel hits a transfer in flight and not
        // one still waiting to start.
        ASSERT_TRUE(PumpUntil(eng, [&] { return slow.RequestCount() == 1; }));
        op->Cancel();
        // No frame runs between Cancel and these checks, so Cancel itself must finish the
        // operation and call the callback.
        EXPECT_TRUE(op->IsDone());
        EXPECT_EQ(op->Response().error, "Request cancelled");
        EXPECT_EQ(calls, 1);

        dropped = Http::Send(HttpRequest::Get(slow.Url("/")), [&](const HttpResponse&) { ++calls; });
        eng.RunFrames(2);
        // The cancelled transfer no longer counts; the one active transfer is the second.
        EXPECT_EQ(Http::ActiveCount(), 1u);
    }
    EXPECT_TRUE(dropped->IsDone());
    EXPECT_EQ(dropped->Response().kind, HttpResponse::Kind::ConnectionError);
    // The single call came from Cancel. Destroying the engine marks the second operation done with
    // a connection error but does not call back.
    EXPECT_EQ(calls, 1);  // no callbacks into a torn-down engine

    Engine next;  // a new engine gets a fresh client
    LoopbackServer fast;
    EXPECT_EQ(Fetch(next, HttpRequest::Get(fast.Url("/"))).kind, HttpResponse::Kind::Success);
}

TEST(HttpClient, WithoutAnEngineFailsAtOnce) {
    Log::Clear();
    bool called = false;
    // Without an engine no frame loop could finish the request later, so Send completes it and
    // runs the callback before returning. This needs every earlier test to have destroyed its
    // engine.
    auto op = Http::Send(HttpRequest::Get("http://127.0.0.1:1/"), [&](const HttpResponse&) { called = true; });
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(called);
    EXPECT_EQ(op->Response().kind, HttpResponse::Kind::ConnectionError);
    EXPECT_TRUE(Log::Contains("No engine is running"));
}

TEST(HttpEncodingTest, PercentEncodesPerRfc3986) {
    // Each row is checked both ways. Letters, digits and - . _ ~ pass unchanged, and everything
    // else becomes one escape per byte, so é, two bytes in UTF-8, gives %C3%A9. The slash is
    // escaped too, which keeps "../x/y?#" a single path segment.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b&c=d", "a%2Bb%26c%3Dd"},
        {"../x/y?#", "..%2Fx%2Fy%3F%23"},
        {"é", "%C3%A9"},
        {"100%", "100%25"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(HttpEncoding::EncodeQueryValue(c.in), c.out) << c.in;
        EXPECT_EQ(HttpEncoding::EncodePathSegment(c.in), c.out) << c.in;
        EXPECT_EQ(HttpEncoding::Decode(c.out), c.in) << c.out;
    }
    // "%2" lacks its second hex digit, so it is copied as it stands. The plus also stays, because
    // only the true flag in the next check turns it into a space.
    EXPECT_EQ(HttpEncoding::Decode("a+b%2"), "a+b%2");  // broken escape kept
    EXPECT_EQ(HttpEncoding::Decode("a+b", true), "a b");
    // The expected value is one NUL byte, so both strings are built with explicit lengths; without
    // one it would be empty.
    EXPECT_EQ(HttpEncoding::Decode(std::string("%00", 3)), std::string("\0", 1));
}
