#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/HttpRequest.h"

namespace engine {

// What came back from one request.
struct HttpResponse {
    enum class Kind {
        Pending,              // not finished yet
        Success,              // a 2xx reply
        ConnectionError,      // never got a reply: refused, DNS, time-out, no HTTP answer, refused URL
        ProtocolError,        // a reply with any status outside 200..299 (600 included), or no readable status
        DataProcessingError,  // a reply whose body could not be read (broken encoding, over the size limit)
    };

    Kind kind = Kind::Pending;
    int status = 0;        // 0 without a reply
    std::string reason;    // reason phrase of the status line (empty over HTTP/2)
    std::string body;
    std::vector<HttpRequest::Field> headers;  // of the final reply, in order
    std::string error;     // transport's error text; empty on a reply
    bool truncated = false;  // the body stopped at the request's read limit
    std::string url;       // where the reply came from (after redirects)

    bool Ok() const { return kind == Kind::Success; }
    std::string Header(std::string_view name) const;  // first of that name, any case
    static const char* KindName(Kind kind);
};

}  // namespace engine
