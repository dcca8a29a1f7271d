#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/HttpOperation.h"
#include "engine/HttpResponse.h"
#include "engine/Object.h"

namespace Tallwick::Tools {

// Text and time helpers. FormatDouble writes every gold amount: gold is a double that grows far
// past what a counter holds, so large values get a short mantissa and a suffix.
class ToolHelper {
public:
    ToolHelper() = delete;

    static constexpr int SuffixCount = 57;
    static constexpr size_t HtmlReadLimit = 80;
    static constexpr int HtmlTimeoutSeconds = 10;

    // " ", " K", " M", " B", " T", " a".." z", " aa".." az"; entry i divides by 10^(3i).
    static const std::array<std::string, SuffixCount>& TextFormat();

    // Below 1,000 the whole part ("999", "-5", "-1500"); then two decimals and a suffix ("1.23 K"),
    // with ".00" dropped ("1 K"); "" from 10^171 on. Amounts below the 64-bit range mirror positive
    // ones (-1e20 gives "-100 b"); NaN and infinities give "0".
    static std::string FormatDouble(double number);
    // "0" for 0; the whole part for 0.001 < number < 1,000; otherwise FormatDouble.
    static std::string FormatDouble2(double number);
    // At most two decimals, trailing zeros dropped: 1.5 -> "1.5", 2 -> "2".
    static std::string FormatFloat(double number);
    // "999", "1.50 K", "2.00 M", ... up to 999,999,999,999,999 in " T", then "1.00e15".
    static std::string FormatLong(int64_t number);
    // "1.50" below 1,000, then like FormatLong (" K" .. " T"), from 10^15 on "1.00e15".
    static std::string FormatMultiplier(double number);

    // Seconds since 1970-01-01 of the local wall clock counted as if it were UTC (so shifted by
    // the zone offset). Compare only with other readings of this function.
    static double ConvertToUnixTimeNow();
    // "HH:MM:SS" of the hours, minutes and seconds of `sec` (days dropped; negative parts "00");
    // an offline reward with an hours part of exactly 6 reads "06:00:00".
    static std::string GetTextTime(double sec, bool isOfflineReward);

    // Fetches the start of a page without blocking: `onText` gets at most 80 characters of a 2xx
    // reply, or "" on any failure. The operation can be awaited; HtmlText reads its answer.
    static std::shared_ptr<engine::HttpOperation> GetHtmlFromUri(const std::string& resource,
                                                                 std::function<void(const std::string&)> onText = {},
                                                                 int timeoutSeconds = HtmlTimeoutSeconds);
    static std::string HtmlText(const engine::HttpResponse& response);

    // Shows the object, local position 0, local scale 1.
    static void SetDefaultTransform(engine::Object* transform);
    // "worker1".."worker4" -> 1..4, anything else 1.
    static int WorkerString2Int(std::string_view wk);
    // "guard1", "guard2" (any case) -> 1, 2, anything else 1.
    static int GuardString2Int(std::string_view wk);

    // `number` rounded half away from zero to `decimals` places, always with that many ("F2").
    static std::string FixedDecimals(double number, int decimals);
};

}  // namespace Tallwick::Tools
