/*
 * Turns bytes into percent-escaped text and back, one byte at a time, so a multi-byte UTF-8
 * character becomes several escapes.
 */
#include "engine/HttpEncoding.h"

namespace engine {

namespace {
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}
// Returns -1 for anything but a hex digit, which Decode tests to spot a broken escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string HttpEncoding::Encode(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        // Where char is signed, bytes from 0x80 up would be negative and so would the table index
        // from the shift below.
        auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string HttpEncoding::EncodeForm(const std::vector<HttpRequest::Field>& fields) {
    std::string out;
    for (auto& f : fields) {
        // Every field appends at least '=', so an empty result means the first field even when
        // names and values are empty.
        if (!out.empty()) out += '&';
        out += Encode(f.name);
        out += '=';
        out += Encode(f.value);
    }
    return out;
}

std::string HttpEncoding::Decode(std::string_view value, bool plusIsSpace) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        // Both digits must lie inside the view: "%41" has i + 2 = 2 below size 3 and gives 'A',
        // while "%4" is copied unchanged.
        if (c == '%' && i + 2 < value.size()) {
            int hi = HexValue(value[i + 1]), lo = HexValue(value[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                // With the loop's own step this skips the whole escape, and output is not decoded
                // again: "%2541" gives "%41".
                i += 2;
                continue;
            }
        }
        out += (plusIsSpace && c == '+') ? ' ' : c;
    }
    return out;
}

}  // namespace engine
