#include "sdk/glue/Utils.h"

#include "foundation/Extensions.h"

namespace Rova::Glue {

double Utils::ConvertToUnixTime(const engine::DateTime& date) { return Extensions::ConvertToUnixTime(date); }
engine::DateTime Utils::ConvertFromUnixTime(double seconds) { return Extensions::ConvertFromUnixTime(seconds); }
int Utils::GetHours(double totalSeconds) { return Extensions::GetHours(totalSeconds); }
int Utils::GetMinutes(double totalSeconds) { return Extensions::GetMinutes(totalSeconds); }
int Utils::GetSeconds(double totalSeconds) { return Extensions::GetSeconds(totalSeconds); }
std::string Utils::FormatTime(int timeMinute) { return Extensions::FormatTime(timeMinute); }
std::string Utils::FormatTimeSecond(int timeSecond) { return Extensions::FormatTimeSecond(timeSecond); }
std::string Utils::XOROperator(std::string_view input, std::string_view key) { return Extensions::XOROperator(input, key); }
std::string Utils::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return Extensions::GenerateSHA256NonceFromRawNonce(rawNonce);
}
std::optional<std::string> Utils::GenerateRandomString(int length) { return Extensions::GenerateRandomString(length); }

}  // namespace Rova::Glue
