#pragma once
#include <string>

#include "boot/GiftcodeResponseType.h"

// The log server's answer to a gift code.
struct GiftcodeResponse {
    GiftcodeResponseType code = GiftcodeResponseType::Fail;
    std::string result;

    // Reads a reply body; false when it is not a JSON object with "code" 0 or 1 and a text
    // "result" (absent counts as ""). `out` is left alone then.
    static bool FromJson(const std::string& body, GiftcodeResponse& out);
};
