/*
 * Checks and normalises the address once, then builds engine requests from the stored state.
 * Canonical reports a refused address as empty text and the constructor turns that into an
 * exception, so the builders use `uri_` without testing it. They are const and copy the body, so
 * one object can be converted more than once.
 */
#include "sdk/RequestInfo.h"

#include <cctype>
#include <stdexcept>

#include "sdk/Utils.h"

namespace Rova::Models {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters because std::tolower is undefined for negative char values, which bytes
    // above 0x7F can be.
    for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

// Splits the text into scheme, authority and tail, cleans the first two and joins them again. For
// example, scheme "HTTPS", authority "Host:0443" and tail "?a=B" become "https", "host" and
// "/?a=B"; the tail keeps its case.
std::string RequestInfo::Canonical(std::string_view url) {
    size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme = Lower(url.substr(0, colon));
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return {};
    for (char c : scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    // Spaces and control characters are refused anywhere in the text; bytes from 0x80 up pass,
    // since the loop reads them as unsigned.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return {};
    std::string_view rest = url.substr(colon + 3);
    size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    std::string_view tail = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return {};
    std::string host = Lower(authority);
    size_t portAt = host.rfind(':');
    // A ']' marks a bracketed IPv6 host, whose own colons would be mistaken for a port separator,
    // so that authority is kept whole, port included.
    if (portAt != std::string::npos && host.find(']') == std::string::npos) {
        std::string port = host.substr(portAt + 1);
        host.resize(portAt);
        if (host.empty()) return {};
        // A colon with nothing after it is accepted and simply dropped, as `host` has already been
        // cut before it.
        if (!port.empty()) {
            for (char c : port)
                if (!std::isdigit(static_cast<unsigned char>(c))) return {};
            // The length test comes first so that std::stoi cannot overflow. Writing the number
            // back also drops leading zeros: "08080" becomes 8080.
            if (port.size() > 5 || std::stoi(port) > 65535) return {};
            int p = std::stoi(port);
            bool dflt = (scheme == "http" && p == 80) || (scheme == "https" && p == 443);
            if (!dflt) host += ":" + std::to_string(p);
        }
    }
    std::string out = scheme + "://" + host;
    if (tail.empty() || tail[0] != '/') out += "/";
    out += tail;
    return out;
}

RequestInfo::RequestInfo(std::string_view apiUrl, std::string method, std::function<void(const std::string&)> callback)
    : uri_(Canonical(apiUrl)), method_(std::move(method)), callback_(std::move(callback)) {
    if (uri_.empty()) throw std::invalid_argument("Invalid URI: The format of the URI could not be determined.");
}

std::string RequestInfo::GetDataString() const {
    // The type must match exactly; one with a charset added gives an empty string.
    if (bodyRaw_.empty() || contentType_ != JsonContentType) return {};
    return std::string(bodyRaw_.begin(), bodyRaw_.end());
}

void RequestInfo::AddHeaderDefault(engine::HttpRequest& request) {
    request.SetHeader("PackageName", Utilities::Utils::GetPackageName());
}

engine::HttpRequest RequestInfo::ToWebRequest(const std::string& rovaToken) const {
    engine::HttpRequest r;
    r.method = method_;
    r.url = uri_;
    r.timeoutSeconds = timeout_;
    if (!bodyRaw_.empty()) r.body.assign(bodyRaw_.begin(), bodyRaw_.end());
    if (!rovaToken.empty()) r.SetHeader("Authorization", "Bearer " + rovaToken);
    r.SetHeader("Content-Type", contentType_);
    AddHeaderDefault(r);
    return r;
}

engine::HttpRequest RequestInfo::ToMultiPartRequest(std::vector<engine::HttpRequest::Part> formData,
                                                    const std::string& rovaToken) const {
    // The stored method, body and content type play no part here; the parts alone make up the
    // content.
    engine::HttpRequest r = engine::HttpRequest::PostMultipart(uri_, std::move(formData));
    r.timeoutSeconds = timeout_;
    if (!rovaToken.empty()) r.SetHeader("Authorization", "Bearer " + rovaToken);
    return r;
}

engine::HttpRequest RequestInfo::ToHttpRequestMessage(const std::string& rovaToken) const {
    engine::HttpRequest r;
    r.method = method_;
    r.url = uri_;
    if (!bodyRaw_.empty()) {
        r.body.assign(bodyRaw_.begin(), bodyRaw_.end());
        r.SetHeader("Content-Type", contentType_);
    }
    if (!rovaToken.empty()) r.SetHeader("Authorization", "Bearer " + rovaToken);
    AddHeaderDefault(r);
    return r;
}

}  // namespace Rova::Models
