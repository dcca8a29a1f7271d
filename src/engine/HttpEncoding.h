#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/HttpRequest.h"

namespace engine {

// Percent-encoding (RFC 3986) for values put into URLs and form bodies.
class HttpEncoding {
public:
    HttpEncoding() = delete;

    // Everything but the unreserved characters (A-Z a-z 0-9 - . _ ~) as %XX, upper-case hex.
    static std::string Encode(std::string_view value);
    // A value for a query string: "a b&c=d" -> "a%20b%26c%3Dd".
    static std::string EncodeQueryValue(std::string_view value) { return Encode(value); }
    // One path segment; '/' is encoded too, so a value cannot add segments.
    static std::string EncodePathSegment(std::string_view value) { return Encode(value); }
    // "name=value&..." in the given order, names and values encoded.
    static std::string EncodeForm(const std::vector<HttpRequest::Field>& fields);
    // Undoes %XX (and '+' as a blank when `plusIsSpace`); a broken escape is kept as it is.
    static std::string Decode(std::string_view value, bool plusIsSpace = false);
};

}  // namespace engine
