/*
 * Looks up reply headers by a linear, case-insensitive scan and names the outcome kinds as text.
 */
#include "engine/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace engine {

// Returns a copy, and an empty string both for a missing header and for an empty value. The length
// check must precede std::equal, which does not bound its second range.
std::string HttpResponse::Header(std::string_view name) const {
    for (auto& h : headers)
        if (h.name.size() == name.size() &&
            std::equal(name.begin(), name.end(), h.name.begin(), [](char x, char y) {
                return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
            }))
            return h.value;
    return {};
}

const char* HttpResponse::KindName(Kind kind) {
    switch (kind) {
        case Kind::Pending: return "Pending";
        case Kind::Success: return "Success";
        case Kind::ConnectionError: return "ConnectionError";
        case Kind::ProtocolError: return "ProtocolError";
        case Kind::DataProcessingError: return "DataProcessingError";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

}  // namespace engine
