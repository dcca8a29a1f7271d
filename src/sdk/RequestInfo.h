#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/HttpRequest.h"

namespace Rova::Models {

// One request of the SDK: address, method, body, content type and time-out, used for one send.
// It turns itself into the engine's request for the foreground, multipart and background
// routines, each with the SDK's fixed headers.
class RequestInfo {
public:
    static constexpr const char* JsonContentType = "application/json";
    static constexpr const char* MessagePackContentType = "application/x-msgpack";

    // Throws std::invalid_argument ("Invalid URI: ...") when `apiUrl` is not an absolute address.
    RequestInfo(std::string_view apiUrl, std::string method, std::function<void(const std::string&)> callback = {});

    const std::string& uri() const { return uri_; }  // canonical text
    const std::string& method() const { return method_; }
    int timeout() const { return timeout_; }
    const std::function<void(const std::string&)>& callback() const { return callback_; }
    const std::vector<uint8_t>& bodyRaw() const { return bodyRaw_; }
    const std::string& contentType() const { return contentType_; }

    void SetBodyRaw(std::vector<uint8_t> bodyRaw) { bodyRaw_ = std::move(bodyRaw); }
    void SetBodyRaw(std::string_view text) { bodyRaw_.assign(text.begin(), text.end()); }
    void SetContentType(std::string contentType) { contentType_ = std::move(contentType); }
    void SetMessagePackContentType() { contentType_ = MessagePackContentType; }
    void SetTimeout(int secondTimeout) { timeout_ = secondTimeout; }

    std::string GetApiUrl() const { return uri_; }
    // The body as text, only for a non-empty body of exactly "application/json"; else "".
    std::string GetDataString() const;

    // Foreground: time-out, body when there is one, Authorization with a token, Content-Type
    // always, PackageName always.
    engine::HttpRequest ToWebRequest(const std::string& rovaToken) const;
    // Multipart POST: time-out and Authorization with a token; the transport writes the type.
    engine::HttpRequest ToMultiPartRequest(std::vector<engine::HttpRequest::Part> formData, const std::string& rovaToken) const;
    // Background: no time-out of its own; Content-Type only with a body.
    engine::HttpRequest ToHttpRequestMessage(const std::string& rovaToken) const;

    // "scheme://host[:port]/path?query" with scheme and host in lower case, a default port
    // dropped and an empty path written "/"; "" when the text is not an absolute address.
    static std::string Canonical(std::string_view url);

private:
    static void AddHeaderDefault(engine::HttpRequest& request);

    std::string uri_;
    std::string method_;
    std::function<void(const std::string&)> callback_;
    std::vector<uint8_t> bodyRaw_;
    std::string contentType_ = JsonContentType;
    int timeout_ = 5;
};

}  // namespace Rova::Models
