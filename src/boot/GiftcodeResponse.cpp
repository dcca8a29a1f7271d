#include "boot/GiftcodeResponse.h"

#include <nlohmann/json.hpp>

// Both fields are checked before `out` is written, which keeps it untouched on failure. Code 1 is
// accepted, but "1", 1.0 and 2 are refused; a null "result" counts as absent.
bool GiftcodeResponse::FromJson(const std::string& body, GiftcodeResponse& out) {
    auto json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) return false;
    auto code = json.find("code");
    if (code == json.end() || !code->is_number_integer()) return false;
    auto value = code->get<long long>();
    if (value != 0 && value != 1) return false;
    std::string result;
    if (auto r = json.find("result"); r != json.end() && !r->is_null()) {
        if (!r->is_string()) return false;
        result = r->get<std::string>();
    }
    out.code = value == 0 ? GiftcodeResponseType::Success : GiftcodeResponseType::Fail;
    out.result = std::move(result);
    return true;
}
