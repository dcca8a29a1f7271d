#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One web request as the game builds it. Plain data: Http::Send copies it.
struct HttpRequest {
    struct Field {
        std::string name;
        std::string value;
        bool operator==(const Field&) const = default;
    };
    // One part of a multipart form; a file name turns it into a file part.
    struct Part {
        std::string name;
        std::string data;
        std::string fileName;
        std::string contentType;
    };

    std::string method = "GET";
    std::string url;              // absolute, http or https
    std::vector<Field> headers;   // sent in this order
    std::string body;             // raw bytes
    std::vector<Part> parts;      // when not empty, sent as multipart/form-data instead of `body`
    int timeoutSeconds = 0;       // whole request, wall-clock; 0 = none
    bool followRedirects = false;
    int maxRedirects = 5;
    size_t readLimit = 0;         // reply bytes kept at most, the rest is not read; 0 = all
    // Decoded reply bytes past which the transfer stops as a DataProcessingError, so a huge or
    // inflating body cannot eat the memory. The default fits every game and publisher endpoint;
    // large downloads (ad creatives) raise it per request.
    size_t maxReplyBytes = kDefaultMaxReplyBytes;

    static constexpr size_t kDefaultMaxReplyBytes = size_t(4) << 20;  // 4 MiB

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    // An "application/x-www-form-urlencoded" body with the fields in the given order.
    static HttpRequest PostForm(std::string url, const std::vector<Field>& fields);
    // The transport writes the boundary and the Content-Type.
    static HttpRequest PostMultipart(std::string url, std::vector<Part> parts);

    // Replaces the first header of that name (any case) or adds one at the end.
    HttpRequest& SetHeader(std::string name, std::string value);
    // Value of the first header of that name (any case), or empty.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

}  // namespace engine
