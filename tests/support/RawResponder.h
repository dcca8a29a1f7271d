#pragma once
// A bare socket on 127.0.0.1 for replies an HTTP server library will not write: it reads each
// request head, writes `reply` verbatim (an empty reply: it just hangs up) and closes. Any status
// and reason phrase ("600 Under Maintenance"), a half-written reply, or plain garbage.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace testsupport {

class RawResponder {
public:
    explicit RawResponder(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 4);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] {
            for (int c; (c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; ::close(c)) {
                timeval limit{2, 0};
                ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
                std::string head;
                char buf[1024];
                for (ssize_t n; head.find("\r\n\r\n") == std::string::npos && (n = ::recv(c, buf, sizeof buf, 0)) > 0;)
                    head.append(buf, size_t(n));
                ::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            }
        });
    }
    ~RawResponder() {
        ::shutdown(fd_, SHUT_RDWR);  // wakes the blocked accept
        thread_.join();
        ::close(fd_);
    }
    RawResponder(const RawResponder&) = delete;
    RawResponder& operator=(const RawResponder&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& target) const { return "http://127.0.0.1:" + std::to_string(port_) + target; }

private:
    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace testsupport
