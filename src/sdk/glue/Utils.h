#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

namespace Rova::Glue {

// Time, text and nonce helpers of the game's SDK glue; each one is the game's own helper of
// the same name (Extensions), so there is one copy of every rule.
class Utils {
public:
    Utils() = delete;
    static double ConvertToUnixTime(const engine::DateTime& date);
    static engine::DateTime ConvertFromUnixTime(double seconds);
    static int GetHours(double totalSeconds);
    static int GetMinutes(double totalSeconds);
    static int GetSeconds(double totalSeconds);
    static std::string FormatTime(int timeMinute);
    static std::string FormatTimeSecond(int timeSecond);
    static std::string XOROperator(std::string_view input, std::string_view key);
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
    // nullopt, with "Expected nonce to have positive length" logged, for a length of 0 or below.
    static std::optional<std::string> GenerateRandomString(int length);
};

}  // namespace Rova::Glue
