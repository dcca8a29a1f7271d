/*
 * Decides whether a web address may be contacted. IsAllowed lets Parse split the text through
 * libcurl and then judges only the resulting scheme and host, not the raw string. Plain http also
 * depends on one process-wide flag, which SetLoopbackHttpAllowed changes. A refusal leaves its
 * reason with callers that passed a string for it.
 */
#include "engine/AddressCheck.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>

namespace engine {
namespace {

// Atomic, so one thread may switch it while others check addresses. It starts off, which refuses
// plain http to loopback hosts until it is set.
std::atomic<bool> g_loopbackHttp{false};

struct UrlFree {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// libcurl allocates the text, so it is copied and then released with curl_free. On failure out is
// left as it was.
bool GetPart(CURLU* u, CURLUPart part, std::string& out, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(u, part, &text, flags) != CURLUE_OK || !text) return false;
    out = text;
    curl_free(text);
    return true;
}

void Say(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

}  // namespace

// Fills a local Parts and moves it to out at the end, so a failed parse leaves out untouched.
bool AddressCheck::Parse(const std::string& url, Parts& out, std::string* why) {
    std::unique_ptr<CURLU, UrlFree> u(curl_url());
    if (!u) {
        Say(why, "no URL parser");
        return false;
    }
    // No guessing of a missing scheme: only absolute addresses are taken.
    if (curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        Say(why, "not an absolute address");
        return false;
    }
    Parts p;
    if (!GetPart(u.get(), CURLUPART_SCHEME, p.scheme)) {
        Say(why, "no scheme");
        return false;
    }
    // The scheme test below compares with lower-case text. The cast to unsigned char matters
    // because tolower is undefined for negative char values.
    std::transform(p.scheme.begin(), p.scheme.end(), p.scheme.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (p.scheme != "http" && p.scheme != "https") {
        Say(why, "scheme \"" + p.scheme + "\" is not http or https");
        return false;
    }
    if (!GetPart(u.get(), CURLUPART_HOST, p.host) || p.host.empty()) {
        Say(why, "no host");
        return false;
    }
    // Turns "[::1]" into "::1", the form IsLoopbackHost compares with.
    if (p.host.size() > 2 && p.host.front() == '[' && p.host.back() == ']') p.host = p.host.substr(1, p.host.size() - 2);
    std::transform(p.host.begin(), p.host.end(), p.host.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    std::string port;
    // The flag makes libcurl supply the scheme's own port when none is written, 443 for https;
    // port stays 0 if the lookup fails.
    if (GetPart(u.get(), CURLUPART_PORT, port, CURLU_DEFAULT_PORT)) p.port = std::atoi(port.c_str());
    out = std::move(p);
    return true;
}

bool AddressCheck::IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    // 127.x.y.z in dotted decimal, as the parser normalises IPv4 hosts.
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.') ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    // Four number groups have three dots; a name that starts with "127." but contains a letter was
    // already turned down in the loop.
    return dots == 3;
}

bool AddressCheck::IsAllowed(const std::string& url, std::string* why) {
    Parts p;
    if (!Parse(url, p, why)) return false;
    if (p.scheme == "https") return true;
    // Tested before the flag, so turning the flag on never opens plain http to another host.
    if (!IsLoopbackHost(p.host)) {
        Say(why, "plain http to \"" + p.host + "\"; only https leaves this machine");
        return false;
    }
    if (!LoopbackHttpAllowed()) {
        Say(why, "plain http to this machine is for tests only");
        return false;
    }
    return true;
}

void AddressCheck::SetLoopbackHttpAllowed(bool allowed) { g_loopbackHttp = allowed; }
bool AddressCheck::LoopbackHttpAllowed() { return g_loopbackHttp; }

}  // namespace engine
