#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for network tests. It listens on a port the system picks,
// serves each connection on its own thread, records every request and answers with whatever the
// test's handler says: any status and reason phrase (600 included), headers, body, a delay, or an
// abrupt close. One request per connection ("Connection: close").
//
// Written on plain sockets: the packaged cpp-httplib is a split build whose library the test
// executables do not link, and its server cannot send a chosen reason phrase.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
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

struct RecordedRequest {
    std::string method;
    std::string target;  // raw, as sent: path and query
    std::string version;
    std::vector<std::pair<std::string, std::string>> headers;  // in the order received
    std::string body;
    int listenerPort = 0;  // which server took it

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
    std::string reason = "OK";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double delaySeconds = 0;         // wait before answering (cut short when the server stops)
    bool closeWithoutReply = false;  // read the request, then hang up
    bool sendContentLength = true;

    static Reply Status(int status, std::string reason, std::string body = {}) {
        Reply r;
        r.status = status;
        r.reason = std::move(reason);
        r.body = std::move(body);
        return r;
    }
};

class LoopbackServer {
public:
    using Handler = std::function<Reply(const RecordedRequest&)>;

    explicit LoopbackServer(Handler handler = [](const RecordedRequest&) { return Reply::Status(200, "OK", "ok"); })
        : handler_(std::move(handler)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 16) != 0) {
            ::close(listen_);
            listen_ = -1;
            return;
        }
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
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
        if (acceptor_.joinable()) acceptor_.join();
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            workers = std::move(workers_);
        }
        for (auto& w : workers) w.join();
        if (listen_ >= 0) ::close(listen_);
        listen_ = -1;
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
    bool Stopping() const {
        std::lock_guard lock(mutex_);
        return stopping_;
    }

    void AcceptLoop() {
        while (!Stopping()) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::lock_guard lock(mutex_);
            workers_.emplace_back([this, fd] {
                Serve(fd);
                ::close(fd);
            });
        }
    }

    // Reads into `buf` until it holds `want` bytes or the peer/stop ends it.
    bool ReadMore(int fd, std::string& buf) {
        char chunk[4096];
        while (!Stopping()) {
            pollfd p{fd, POLLIN, 0};
            int r = ::poll(&p, 1, 20);
            if (r < 0) return false;
            if (r == 0) continue;
            ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) return false;
            buf.append(chunk, size_t(n));
            return true;
        }
        return false;
    }

    void Serve(int fd) {
        std::string buf;
        size_t end;
        while ((end = buf.find("\r\n\r\n")) == std::string::npos) {
            if (!ReadMore(fd, buf)) return;
            if (!std::isupper(static_cast<unsigned char>(buf[0]))) return;  // not HTTP (e.g. a TLS hello): hang up
        }
        RecordedRequest req;
        req.listenerPort = port_;
        std::string head = buf.substr(0, end);
        buf.erase(0, end + 4);
        size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        size_t a = first.find(' '), b = first.rfind(' ');
        if (a == std::string::npos || b == a) return;
        req.method = first.substr(0, a);
        req.target = first.substr(a + 1, b - a - 1);
        req.version = first.substr(b + 1);
        size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            size_t e = head.find("\r\n", pos);
            if (e == std::string::npos) e = head.size();
            std::string line = head.substr(pos, e - pos);
            pos = e + 2;
            size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(" \t"));
            req.headers.emplace_back(line.substr(0, colon), value);
        }
        if (auto cl = req.Header("Content-Length"); !cl.empty()) {
            size_t want = std::stoul(cl);
            while (buf.size() < want)
                if (!ReadMore(fd, buf)) return;
            req.body = buf.substr(0, want);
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
            if (stopping_) return;
        }
        if (reply.closeWithoutReply) return;
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + (reply.reason.empty() ? "" : " " + reply.reason) + "\r\n";
        bool hasLength = false;
        for (auto& [n, v] : reply.headers) {
            out += n + ": " + v + "\r\n";
            hasLength = hasLength || RecordedRequest::Same(n, "Content-Length");
        }
        if (!hasLength && reply.sendContentLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        if (req.method != "HEAD") out += reply.body;
        size_t sent = 0;
        while (sent < out.size()) {
            ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += size_t(n);
        }
        ::shutdown(fd, SHUT_WR);
        // Let the client read to the end before the socket closes.
        std::string rest;
        while (ReadMore(fd, rest) && rest.size() < (1u << 20)) {
        }
    }

    Handler handler_;
    int listen_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    std::vector<std::thread> workers_;
    std::vector<RecordedRequest> requests_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

}  // namespace testsupport
