/*
 * Serves canned HTTP replies over loopback sockets and keeps the requests it parsed for the test
 * to inspect. Each host owns an accept thread and starts one worker thread per connection; the
 * worker parses one request, records it, picks a handler under the host's mutex, runs it unlocked,
 * writes the reply and closes. The server object joins eight such hosts and installs handlers that
 * decode login records and event batches into lists shared between hosts, guarded by a second
 * mutex of its own. Handlers therefore run on worker threads, and test code should go through the
 * locking accessors once requests can arrive.
 */
#pragma once
// The publisher's servers for SDK tests, on 127.0.0.1: one listener per host (configuration,
// login, main, development, game, ads, event log, session time), so a test sees which host a
// request went to. Each host answers its routes, by path, with whatever the test says: any status
// with any reason phrase (600 "Under Maintenance" included), a stall until the client gives up,
// a hang-up without a reply, or garbage. Every request is recorded as it came.
//
// Out of the box the hosts speak the SDK's endpoints: the configuration host answers the default
// configuration as JSON, the login host decodes the MessagePack login record and answers a
// MessagePack login reply, the event-log host decodes MessagePack event batches and answers "1".
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sdk/DomainConfig.h"
#include "sdk/EventItem.h"
#include "sdk/LoginInfo.h"
#include "sdk/LoginResponse.h"
#include "sdk/RovaCore.h"
#include "sdk/msgpack/MessagePackSerializer.h"

namespace testsupport {

struct PublisherRequest {
    std::string host;  // the listener's name
    std::string method;
    std::string target;  // path and query, as sent
    std::string path;
    std::string query;
    // Names keep the case the client used, values lose their leading spaces, and repeated headers
    // stay as separate entries.
    std::vector<std::pair<std::string, std::string>> headers;  // in the order sent
    // Exactly Content-Length bytes, possibly binary; empty when the request carried no such
    // header.
    std::string body;

    // The name is matched without regard to case and the first match wins. An absent header and an
    // empty one both give an empty string; HasHeader tells them apart.
    std::string Header(const std::string& name) const {
        for (auto& [n, v] : headers)
            if (Same(n, name)) return v;
        return {};
    }
    bool HasHeader(const std::string& name) const {
        return std::any_of(headers.begin(), headers.end(), [&](auto& h) { return Same(h.first, name); });
    }
    // A view into body, so it is valid only while this request lives and body is unchanged.
    std::span<const uint8_t> Bytes() const { return {reinterpret_cast<const uint8_t*>(body.data()), body.size()}; }
    static bool Same(const std::string& a, const std::string& b) {
        // The casts matter: tolower is undefined for negative values, which a plain char can hold
        // for bytes above 127.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }
};

// What a handler returns. Serve looks at mode first: status, reason, contentType, headers and body
// count for Answer and Cut, stallSeconds for Stall, and HangUp and Garbage use none of them.
struct PublisherReply {
    enum class Mode { Answer, Stall, HangUp, Garbage, Cut };
    Mode mode = Mode::Answer;
    int status = 200;
    std::string reason = "OK";
    std::string contentType = "application/json";
    std::string body;
    double stallSeconds = 30;  // Stall: wait this long (cut short when the server stops), then hang up
    std::vector<std::pair<std::string, std::string>> headers;  // more reply headers (a redirect's Location)

    static PublisherReply Redirect(int status, std::string location, std::string body = {}) {
        // The reason phrase is "Found" whatever the status, so Redirect(307, ...) sends "307
        // Found".
        PublisherReply r = Status(status, "Found", std::move(body));
        r.headers.emplace_back("Location", std::move(location));
        return r;
    }

    static PublisherReply Status(int status, std::string reason, std::string body = {}) {
        PublisherReply r;
        r.status = status;
        r.reason = std::move(reason);
        r.body = std::move(body);
        return r;
    }
    static PublisherReply Json(std::string body) { return Status(200, "OK", std::move(body)); }
    static PublisherReply Text(std::string body) {
        PublisherReply r = Status(200, "OK", std::move(body));
        r.contentType = "text/plain; charset=utf-8";
        return r;
    }
    static PublisherReply MessagePack(const std::vector<uint8_t>& bytes) {
        PublisherReply r = Status(200, "OK", std::string(bytes.begin(), bytes.end()));
        r.contentType = "application/x-msgpack";
        return r;
    }
    // An error reply of the publisher: {"Message": message}.
    static PublisherReply Error(int status, std::string reason, const std::string& message) {
        // The message is inserted verbatim, with no JSON escaping.
        return Status(status, std::move(reason), "{\"Message\":\"" + message + "\"}");
    }
    static PublisherReply Maintenance(const std::string& message = "Server is under maintenance") {
        return Error(600, "Under Maintenance", message);
    }
    static PublisherReply Stall(double seconds = 30) {
        PublisherReply r;
        r.mode = Mode::Stall;
        r.stallSeconds = seconds;
        return r;
    }
    static PublisherReply HangUp() {
        PublisherReply r;
        r.mode = Mode::HangUp;
        return r;
    }
    static PublisherReply Garbage() {
        PublisherReply r;
        r.mode = Mode::Garbage;
        return r;
    }
    // The status line and headers of a reply whose body promises more than `body`, then a hang-up.
    static PublisherReply Cut(int status, std::string reason, std::string body) {
        PublisherReply r = Status(status, std::move(reason), std::move(body));
        r.mode = Mode::Cut;
        return r;
    }
};

// One host: a listener on a port the system picks.
class PublisherHost {
public:
    using Handler = std::function<PublisherReply(const PublisherRequest&)>;

    // Binding with port 0 lets the system choose a free port, which getsockname then reads back.
    // If bind or listen fails, port_ stays 0 and no accept thread starts, so a test can check
    // Listening() before relying on the host.
    explicit PublisherHost(std::string name) : name_(std::move(name)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0) return;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        accept_ = std::thread([this] { AcceptLoop(); });
    }
    ~PublisherHost() { Stop(); }
    PublisherHost(const PublisherHost&) = delete;
    PublisherHost& operator=(const PublisherHost&) = delete;

    const std::string& Name() const { return name_; }
    int Port() const { return port_; }
    // Reports whether construction got a port; Stop does not reset port_, so this does not tell
    // whether the host is still running.
    bool Listening() const { return port_ != 0; }
    // "http://127.0.0.1:port": what the build's host setting points at in tests.
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The target is appended as is, so it has to begin with a slash.
    std::string Url(const std::string& target) const { return BaseUrl() + target; }

    // Answers requests for `path` (without the query); the latest route for a path wins.
    void Route(const std::string& path, Handler handler) {
        // Takes effect from the next lookup; a request whose handler was already picked finishes
        // with the old one.
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(handler);
    }
    // Answers every path: takes precedence over the routes until cleared with nullptr.
    void Override(Handler handler) {
        std::lock_guard lock(mutex_);
        // A nullptr becomes an empty function, which Serve treats as no override, so the routes
        // apply again.
        override_ = std::move(handler);
    }
    std::vector<PublisherRequest> Requests() const {
        // Returns a copy, because workers may append to the list as soon as the lock is released.
        std::lock_guard lock(mutex_);
        return requests_;
    }
    size_t RequestCount() const {
        std::lock_guard lock(mutex_);
        return requests_.size();
    }
    void ClearRequests() {
        std::lock_guard lock(mutex_);
        requests_.clear();
    }

    // Ends the host in a fixed order: flag, open connections, stalls, accept thread, workers,
    // listener. A repeated call returns at once, so the destructor may follow an explicit Stop. It
    // must not be called from a handler, since it would then try to join the thread it runs on.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            stopping_ = true;
            // Shutting the connections down makes a worker blocked in recv or send return now
            // instead of running into its timeout.
            for (int c : open_) ::shutdown(c, SHUT_RDWR);
        }
        wake_.notify_all();
        // Makes the blocked accept4 fail, which is how AcceptLoop ends.
        if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
        // The accept thread goes first: once it has ended, nothing can add to workers_ any more.
        if (accept_.joinable()) accept_.join();
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            // The threads are moved out so they can be joined without the mutex. Serve needs that
            // mutex to finish, so joining while holding it would deadlock.
            workers.swap(workers_);
        }
        for (auto& t : workers) t.join();
        // Closed last, so the descriptor number cannot be reused while the accept thread still
        // passes it to accept4.
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    void AcceptLoop() {
        for (;;) {
            int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) return;
            std::lock_guard lock(mutex_);
            // Checked under the same lock that Stop holds when it sets the flag and walks open_. A
            // connection is thus either in open_ and gets shut down, or is closed here; none slips
            // in between.
            if (stopping_) {
                ::close(c);
                return;
            }
            open_.push_back(c);
            workers_.emplace_back([this, c] { Serve(c); });
        }
    }

    // Reads one request and splits it up. False means a timeout, a hang-up or a malformed request
    // line; Serve then records nothing and closes without a reply.
    static bool ReadRequest(int c, PublisherRequest& req) {
        // Five seconds for each recv, not for the whole request, so a client that connects and
        // goes silent cannot hold a worker forever.
        timeval limit{5, 0};
        ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        std::string data;
        char buf[4096];
        size_t headEnd;
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return false;
            data.append(buf, size_t(n));
        }
        std::string head = data.substr(0, headEnd);
        // The last recv of the head may already have brought part of the body, which the body loop
        // below continues from.
        std::string rest = data.substr(headEnd + 4);
        size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        // The target lies between the first and the last space. For "GET /a?b=1 HTTP/1.1" these
        // are at 3 and 10, giving target "/a?b=1", path "/a" and query "b=1". A line with a single
        // space has both at the same place and is rejected.
        size_t sp1 = first.find(' '), sp2 = first.rfind(' ');
        if (sp1 == std::string::npos || sp2 <= sp1) return false;
        req.method = first.substr(0, sp1);
        req.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
        size_t q = req.target.find('?');
        req.path = req.target.substr(0, q);
        req.query = q == std::string::npos ? std::string() : req.target.substr(q + 1);
        size_t length = 0;
        // Here at is the position of the line break before the next header, hence the step of 2.
        // It moves on before the colon check, so a line without a colon is skipped rather than
        // visited again. With no headers lineEnd is npos and the loop does not run.
        for (size_t at = lineEnd; at != std::string::npos && at < head.size();) {
            size_t from = at + 2, to = head.find("\r\n", from);
            std::string line = head.substr(from, to == std::string::npos ? std::string::npos : to - from);
            at = to;
            size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string name = line.substr(0, colon), value = line.substr(colon + 1);
            // For a blank value find_first_not_of gives npos, and the erase then empties the
            // string.
            value.erase(0, value.find_first_not_of(' '));
            if (PublisherRequest::Same(name, "Content-Length")) length = std::stoul(value);
            req.headers.emplace_back(std::move(name), std::move(value));
        }
        while (rest.size() < length) {
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return false;
            rest.append(buf, size_t(n));
        }
        // Drops whatever came after the declared length; a connection serves one request.
        req.body = rest.substr(0, length);
        return true;
    }

    // Runs on its own thread for one connection and owns the descriptor until it closes it.
    void Serve(int c) {
        PublisherRequest req;
        req.host = name_;
        if (ReadRequest(c, req)) {
            Handler handler;
            {
                std::lock_guard lock(mutex_);
                // Recorded before the handler runs, so a client that has its reply can already
                // find the request in Requests().
                requests_.push_back(req);
                // The handler is copied under the lock and called after it is released. It can
                // therefore take its time, or call Route or Requests on this host, without
                // blocking other connections or deadlocking.
                if (override_) handler = override_;
                else if (auto it = routes_.find(req.path); it != routes_.end()) handler = it->second;
            }
            PublisherReply reply = handler ? handler(req) : PublisherReply::Error(404, "Not Found", "no route " + req.path);
            std::string out;
            switch (reply.mode) {
                case PublisherReply::Mode::Stall: {
                    std::unique_lock lock(mutex_);
                    // Waiting releases the mutex, so other connections go on. The predicate also
                    // covers a Stop that came before the wait began. Afterwards out is still
                    // empty, so the client sees a hang-up.
                    wake_.wait_for(lock, std::chrono::duration<double>(reply.stallSeconds), [this] { return stopping_; });
                    break;
                }
                case PublisherReply::Mode::HangUp: break;
                case PublisherReply::Mode::Garbage: out = "\x16\x03\x01 not http at all\r\n\xff\xfe\r\n\r\n"; break;
                case PublisherReply::Mode::Answer:
                case PublisherReply::Mode::Cut: {
                    out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
                    if (!reply.contentType.empty()) out += "Content-Type: " + reply.contentType + "\r\n";
                    for (auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
                    // Cut announces 100 bytes more than it sends: a 20-byte body goes out under
                    // Content-Length 120, and the client meets the end of the stream while still
                    // expecting data.
                    const size_t promised = reply.body.size() + (reply.mode == PublisherReply::Mode::Cut ? 100 : 0);
                    out += "Content-Length: " + std::to_string(promised) + "\r\nConnection: close\r\n\r\n" + reply.body;
                    break;
                }
            }
            for (size_t sent = 0; sent < out.size();) {
                // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
                // that has gone away into an error return instead of a SIGPIPE that would end the
                // test process.
                ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += size_t(n);
            }
        }
        ::shutdown(c, SHUT_WR);
        {
            std::lock_guard lock(mutex_);
            // Removed before the close. Otherwise Stop could shut down a descriptor number that
            // the system had meanwhile given to another socket.
            std::erase(open_, c);
        }
        ::close(c);
    }

    std::string name_;
    int fd_ = -1;
    int port_ = 0;
    std::thread accept_;
    // Finished threads stay here too, until Stop joins them.
    std::vector<std::thread> workers_;
    std::vector<int> open_;
    std::map<std::string, Handler> routes_;
    Handler override_;
    std::vector<PublisherRequest> requests_;
    // Guards workers_, open_, routes_, override_, requests_ and stopping_; wake_ waits on it as
    // well.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

// All of the publisher's hosts, with the SDK's endpoints answered as the servers do.
class PublisherServer {
public:
    // The hosts listen as soon as they are constructed, before the constructor body adds routes.
    // The game, ads and sessionTime hosts get no routes here and answer 404 until a test adds
    // some.
    PublisherHost config{"config"}, sso{"sso"}, main{"main"}, dev{"dev"}, game{"game"}, ads{"ads"}, analytic{"analytic"},
        sessionTime{"sessionTime"};

    // What the configuration host answers (JSON) and the login host answers (MessagePack).
    std::string configJson = R"({"environment":0,"enableLogError":false,"backgroundInterval":2000,"backgroundIntervalMax":5000})";
    Rova::Models::LoginResponse loginReply = DefaultLoginReply();

    PublisherServer() {
        Rova::Core::RovaCore::Initialize();  // the fixture reads and writes the SDK's records
        // The text is read afresh for each request, so SetConfigJson affects the next one.
        config.Route("/api/config", [this](const PublisherRequest&) {
            std::lock_guard lock(mutex_);
            return PublisherReply::Json(configJson);
        });
        // Shared by the login and development hosts, so logins_ mixes both; each host's Requests()
        // shows where a login went. A record is stored only once it has decoded.
        auto login = [this](const PublisherRequest& r) {
            std::lock_guard lock(mutex_);
            // Decoding errors become a 400 reply, because an exception leaving a worker thread
            // would terminate the process.
            try {
                auto info = MessagePack::MessagePackSerializer::Deserialize<Rova::Models::LoginInfo>(r.Bytes());
                if (!info) return PublisherReply::Error(400, "Bad Request", "empty login record");
                logins_.push_back(*info);
            } catch (const std::exception& ex) {
                return PublisherReply::Error(400, "Bad Request", std::string("unreadable login record: ") + ex.what());
            }
            return PublisherReply::MessagePack(MessagePack::MessagePackSerializer::Serialize(loginReply));
        };
        for (PublisherHost* h : {&sso, &dev}) h->Route("/api/auth/sdk/login", login);
        auto events = [this](const PublisherRequest& r) {
            std::lock_guard lock(mutex_);
            try {
                auto batch = MessagePack::MessagePackSerializer::Deserialize<std::vector<Rova::Models::EventItem>>(r.Bytes());
                if (!batch) return PublisherReply::Error(400, "Bad Request", "empty batch");
                // One entry per request, so a test can check how events were grouped as well as
                // which ones came.
                batches_.push_back(*batch);
            } catch (const std::exception& ex) {
                return PublisherReply::Error(400, "Bad Request", std::string("unreadable batch: ") + ex.what());
            }
            return PublisherReply::Text("1");
        };
        for (PublisherHost* h : {&analytic, &dev}) h->Route("/api/analytic/log/event/batch", events);
        // The main host's app services: nothing to update, reports taken.
        for (PublisherHost* h : {&main, &dev}) {
            h->Route("/api/app/getUpdate", [](const PublisherRequest&) { return PublisherReply::Text(""); });
            h->Route("/api/app/setSDKVersion", [](const PublisherRequest&) { return PublisherReply::Text("1"); });
            h->Route("/api/tester/check/appinfo", [](const PublisherRequest&) { return PublisherReply::Text("1"); });
        }
    }

    // The build's host settings pointing at these listeners.
    Rova::Models::DomainConfig Domains() const {
        // The configuration host is not assigned to any field here; a test takes its address from
        // config.
        Rova::Models::DomainConfig d;
        d.game = game.BaseUrl();
        d.rovaProd = main.BaseUrl();
        d.rovaDev = dev.BaseUrl();
        d.sso = sso.BaseUrl();
        d.ads = ads.BaseUrl();
        d.rovaAnalytic = analytic.BaseUrl();
        d.rovaSessionTime = sessionTime.BaseUrl();
        return d;
    }

    // Static, so it can initialise loginReply; a test can also take this reply, change a field and
    // pass it to SetLoginReply.
    static Rova::Models::LoginResponse DefaultLoginReply() {
        Rova::Models::LoginResponse r;
        r.accessToken = "test-token";
        r.userId = "user-1";
        r.utcTime = 0;
        return r;
    }
    void SetLoginReply(const Rova::Models::LoginResponse& reply) {
        std::lock_guard lock(mutex_);
        loginReply = reply;
    }
    void SetConfigJson(std::string json) {
        std::lock_guard lock(mutex_);
        configJson = std::move(json);
    }
    // The login records and event batches that arrived, decoded.
    std::vector<Rova::Models::LoginInfo> Logins() const {
        std::lock_guard lock(mutex_);
        return logins_;
    }
    std::vector<std::vector<Rova::Models::EventItem>> Batches() const {
        std::lock_guard lock(mutex_);
        return batches_;
    }
    // The pointers refer to members of this object and must not outlive it.
    std::vector<PublisherHost*> Hosts() { return {&config, &sso, &main, &dev, &game, &ads, &analytic, &sessionTime}; }

private:
    // Separate from the hosts' own mutexes. One lock for all the handlers is needed because
    // workers of different hosts reach the same lists and replies.
    mutable std::mutex mutex_;
    std::vector<Rova::Models::LoginInfo> logins_;
    std::vector<std::vector<Rova::Models::EventItem>> batches_;
};

}  // namespace testsupport
