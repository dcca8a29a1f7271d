#pragma once
#include <string>

namespace engine {

// The one rule for every address the game sends data to (log server, publisher hosts, addresses
// a server hands back): https to any host; plain http only to this machine, and only while the
// loopback setting is on (tests run their servers on 127.0.0.1). Addresses are parsed by
// libcurl's URL parser, so user-info, odd ports and encodings cannot disguise the real host.
class AddressCheck {
public:
    struct Parts {
        std::string scheme;  // lower case
        std::string host;    // as the parser gives it (IPv6 without brackets)
        int port = 0;        // the explicit or default port
    };

    // True when `url` may be contacted; otherwise false with the reason in `why` (when given).
    static bool IsAllowed(const std::string& url, std::string* why = nullptr);
    // Splits an absolute http(s) address; false when it is not one.
    static bool Parse(const std::string& url, Parts& out, std::string* why = nullptr);
    // 127.0.0.0/8, ::1 and "localhost".
    static bool IsLoopbackHost(const std::string& host);

    static void SetLoopbackHttpAllowed(bool allowed);
    static bool LoopbackHttpAllowed();
};

}  // namespace engine
