#pragma once
// An HTTP/1.1 server on 127.0.0.1 for network tests, on cpp-httplib. It listens on a port the
// system picks, records every request and answers with whatever the test's handler says: any
// status (600 included), headers, body, and an optional delay.
//
// httplib always writes the standard reason phrase for a status (and a made-up one for unknown
// codes), cannot hang up without answering, and keeps request headers sorted by name rather than in
// the order sent. Tests that need any of those use a bare socket of their own.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

struct FormPart {
    std::string name;
    std::string filename;
    std::string contentType;
    std::string content;
};

struct RecordedRequest {
    std::string method;
    std::string target;  // raw, as sent: path and query
    std::string version;
    std::vector<std::pair<std::string, std::string>> headers;  // as sent, sorted by name
    std::string body;                                          // empty for multipart/form-data: see parts
    std::vector<FormPart> parts;                               // multipart/form-data, in the order sent
    int listenerPort = 0;                                      // which server took it

    std::string Header(const std::string& name) const {
        for (auto& [n, v] : headers)
            if (Same(n, name)) return v;
        return {};
    }
    bool HasHeader(const std::string& name) const {
        return std::any_of(headers.begin(), headers.end(), [&](auto& h) { return Same(h.first, name); });
    }
    static bool Same(const std::string& a, const std::string& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }
};

struct Reply {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double delaySeconds = 0;  // wait before answering (cut short when the server stops)

    static Reply With(int status, std::string body = {}) {
        Reply r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }
};

class LoopbackServer {
public:
    using Handler = std::function<Reply(const RecordedRequest&)>;

    explicit LoopbackServer(Handler handler = [](const RecordedRequest&) { return Reply::With(200, "ok"); })
        : handler_(std::move(handler)) {
        // One request per connection: an idle keep-alive client would hold up Stop for seconds.
        server_.set_keep_alive_max_count(1);
        auto plain = [this](const httplib::Request& q, httplib::Response& res) { Serve(q, res, nullptr); };
        auto withBody = [this](const httplib::Request& q, httplib::Response& res, const httplib::ContentReader& read) {
            Serve(q, res, &read);
        };
        server_.Get(".*", plain);  // HEAD too
        server_.Options(".*", plain);
        server_.Post(".*", withBody);
        server_.Put(".*", withBody);
        server_.Patch(".*", withBody);
        server_.Delete(".*", withBody);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            port_ = 0;
            return;
        }
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the loop runs would be lost and the join would hang.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            stopping_ = true;
        }
        wake_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    bool Listening() const { return port_ != 0; }
    int Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Url(const std::string& target) const { return BaseUrl() + target; }

    void SetHandler(Handler h) {
        std::lock_guard lock(mutex_);
        handler_ = std::move(h);
    }
    std::vector<RecordedRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    size_t RequestCount() const {
        std::lock_guard lock(mutex_);
        return requests_.size();
    }

    // A port on 127.0.0.1 that nothing listens on (bound once, then closed).
    static int ClosedPort() {
        int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(s);
        return ntohs(addr.sin_port);
    }

private:
    void Serve(const httplib::Request& q, httplib::Response& res, const httplib::ContentReader* read) {
        RecordedRequest req;
        req.method = q.method;
        req.target = q.target;
        req.version = q.version;
        req.listenerPort = port_;
        for (auto& [n, v] : q.headers)  // httplib files the peer's addresses among the headers
            if (n != "REMOTE_ADDR" && n != "REMOTE_PORT" && n != "LOCAL_ADDR" && n != "LOCAL_PORT") req.headers.emplace_back(n, v);
        if (!read) {
            req.body = q.body;
        } else if (q.is_multipart_form_data()) {
            (*read)(
                [&](const httplib::MultipartFormData& f) {
                    req.parts.push_back({f.name, f.filename, f.content_type, {}});
                    return true;
                },
                [&](const char* data, size_t n) {
                    req.parts.back().content.append(data, n);
                    return true;
                });
        } else {
            (*read)([&](const char* data, size_t n) {
                req.body.append(data, n);
                return true;
            });
        }

        Handler handler;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(req);
            handler = handler_;
        }
        Reply reply = handler(req);
        if (reply.delaySeconds > 0) {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return stopping_; });
        }
        res.status = reply.status;
        for (auto& [n, v] : reply.headers) res.set_header(n, v);
        res.body = std::move(reply.body);
    }

    Handler handler_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::vector<RecordedRequest> requests_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

}  // namespace testsupport
