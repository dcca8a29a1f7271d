/*
 * Turns numbers, durations and page replies into short display text, and holds a few small lookups
 * and an object reset. The number formatters that show decimals end in FixedDecimals, so its
 * rounding rule decides what they print. FormatDouble picks a suffix by comparing with the
 * Divisors table, whose index matches TextFormat; the two tables must change together. FormatLong
 * and FormatMultiplier use fixed steps up to " T" and then Scientific. GetHtmlFromUri hands its
 * reply to HtmlText, which can also be called directly on a response.
 */
#include "foundation/ToolHelper.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/WallClock.h"

namespace Tallwick::Tools {

namespace {

// 10^(3i) as the double nearest the exact power, so 10^15 lands in " a" and not in " T".
const std::array<double, ToolHelper::SuffixCount + 1>& Divisors() {
    // One entry more than there are suffixes, so that the last suffix, index 56, still has an
    // upper bound to compare with, 10^171.
    static const auto table = [] {
        std::array<double, ToolHelper::SuffixCount + 1> t{};
        for (size_t i = 0; i < t.size(); ++i) t[i] = std::strtod(("1e" + std::to_string(3 * i)).c_str(), nullptr);
        return t;
    }();
    return table;
}

std::string Scientific(double number) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2e", number);
    std::string s(buf);
    auto e = s.find('e');
    if (e == std::string::npos) return s;
    // Rebuilds the exponent without plus sign or leading zeros: "1.00e+15" becomes "1.00e15".
    return s.substr(0, e) + "e" + std::to_string(std::atoi(s.c_str() + e + 1));
}

std::string WithSuffix(double number, double divisor, const char* suffix) {
    return ToolHelper::FixedDecimals(number / divisor, 2) + suffix;
}

// Drops a trailing, incomplete UTF-8 sequence left by a cut-off read.
void TrimBrokenUtf8(std::string& s) {
    // Steps back over continuation bytes to the lead byte and compares the length it announces
    // with the bytes present. For 'a', E2, 82 the lead E2 needs 3 bytes but only 2 are there, so
    // the text is cut to "a". A complete character stays.
    size_t i = s.size(), back = 0;
    while (i > 0 && back < 4 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80) --i, ++back;
    if (i == 0) return;
    auto lead = static_cast<unsigned char>(s[i - 1]);
    size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (need > 1 && back + 1 < need) s.resize(i - 1);
}

}  // namespace

const std::array<std::string, ToolHelper::SuffixCount>& ToolHelper::TextFormat() {
    static const auto table = [] {
        std::array<std::string, SuffixCount> t;
        t[0] = " ";
        const char* big[] = {" K", " M", " B", " T"};
        for (int i = 0; i < 4; ++i) t[1 + i] = big[i];
        for (int i = 0; i < 26; ++i) {
            // Indexes 5 to 30 hold the single letters and 31 to 56 the pairs, which fills the
            // table exactly.
            t[5 + i] = std::string(" ") + char('a' + i);
            t[31 + i] = std::string(" a") + char('a' + i);
        }
        return t;
    }();
    return table;
}

std::string ToolHelper::FixedDecimals(double number, int decimals) {
    if (!std::isfinite(number)) return "0";
    // The cap keeps the rounding digit well inside the forty decimals written below.
    decimals = std::max(0, std::min(decimals, 15));
    // Forty exact digits (printf's "%.40f", written by to_chars, which is several times faster)
    // decide the rounding digit; they alone would round ties to even. Worked in a buffer on the
    // stack: damage numbers are formatted every hit.
    char buf[400];  // a carry digit, up to 309 integer digits, the point and forty decimals
    // Room for a carry out of the top digit: 9.996 at two decimals turns "09.99" into "10.00".
    // Without a carry this zero is skipped when the text is copied out.
    buf[0] = '0';
    const auto written = std::to_chars(buf + 1, buf + sizeof buf - 1, std::fabs(number), std::chars_format::fixed, 40);
    if (written.ec != std::errc()) return "0";
    *written.ptr = '\0';
    char* dot = std::strchr(buf + 1, '.');
    if (!dot) return "0";
    char* last = dot + decimals;  // the last place kept (the point itself for none)
    // The stored value decides, not the typed one: 0.125 is exact and gives "0.13", while 1.005 is
    // stored slightly below itself and gives "1.00".
    if (last[1] >= '5')
        for (char* p = last;; --p) {  // buf[0] is a '0', so the carry always stops
            if (*p == '.') continue;
            if (*p != '9') {
                ++*p;
                break;
            }
            *p = '0';
        }
    const char* first = buf[0] == '0' ? buf + 1 : buf;
    // With no decimals the text ends before the point, so "3." cannot appear.
    const char* end = decimals > 0 ? last + 1 : dot;
    // Checked after rounding, so that -0.001 at two decimals reads "0.00" and not "-0.00".
    const bool zero = std::all_of(first, end, [](char c) { return c == '0' || c == '.'; });
    std::string out;
    if (std::signbit(number) && !zero) out += '-';
    out.append(first, end);
    return out;
}

std::string ToolHelper::FormatDouble(double number) {
    if (!std::isfinite(number)) return "0";
    if (number < 1000) {
        // The whole part in 64 bits; past that range a cast would print a wrong number, so the
        // positive form is mirrored.
        if (number >= -9223372036854775808.0) return std::to_string(static_cast<int64_t>(number));
        std::string s = FormatDouble(-number);
        // The mirrored text is empty from 10^171 on and stays empty, rather than becoming a lone
        // minus sign.
        return s.empty() ? s : "-" + s;
    }
    const auto& div = Divisors();
    // Starts at " K", since smaller numbers have returned already. For 1,234,567 the loop passes
    // 10^6, stops before 10^9 with i = 2, and the text becomes "1.23 M".
    int i = 1;
    while (i < SuffixCount && number >= div[size_t(i) + 1]) ++i;
    if (i >= SuffixCount) return "";  // 10^171 and more
    std::string text = FixedDecimals(number / div[size_t(i)], 2) + TextFormat()[size_t(i)];
    // "1.00 K" -> "1 K"
    size_t blank = text.find(' ');
    std::string first = text.substr(0, blank);
    size_t dot = first.find('.');
    if (dot != std::string::npos && first.substr(dot + 1) == "00")
        return first.substr(0, dot) + " " + text.substr(blank + 1);
    return text;
}

std::string ToolHelper::FormatDouble2(double number) {
    if (!std::isfinite(number) || number == 0) return "0";
    if (number > 0.001 && number < 1000) return std::to_string(static_cast<int64_t>(number));
    return FormatDouble(number);
}

std::string ToolHelper::FormatFloat(double number) {
    std::string s = FixedDecimals(number, 2);
    // A non-finite number comes back as plain "0"; without this check the loop would strip that
    // zero and then call back() on an empty string.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

std::string ToolHelper::FormatLong(int64_t number) {
    // Negative numbers also leave here, so they are written in full without a suffix: -5000 gives
    // "-5000".
    if (number < 1000) return std::to_string(number);
    if (number < 1'000'000) return WithSuffix(double(number), 1e3, " K");
    if (number < 1'000'000'000) return WithSuffix(double(number), 1e6, " M");
    if (number < 1'000'000'000'000) return WithSuffix(double(number), 1e9, " B");
    if (number <= 999'999'999'999'999) return WithSuffix(double(number), 1e12, " T");
    return Scientific(double(number));
}

std::string ToolHelper::FormatMultiplier(double number) {
    if (!std::isfinite(number)) return "0";
    // Negative values of any size stop here too and keep two decimals with no suffix.
    if (number < 1000) return FixedDecimals(number, 2);
    if (number < 1e6) return WithSuffix(number, 1e3, " K");
    if (number < 1e9) return WithSuffix(number, 1e6, " M");
    if (number < 1e12) return WithSuffix(number, 1e9, " B");
    if (number < 1e15) return WithSuffix(number, 1e12, " T");
    return Scientific(number);
}

double ToolHelper::ConvertToUnixTimeNow() {
    return engine::WallClock::Current().Now().UnixSeconds();
}

std::string ToolHelper::GetTextTime(double sec, bool isOfflineReward) {
    // Beyond what a duration holds (about 29,000 years) there is nothing sensible to show.
    if (!std::isfinite(sec) || std::fabs(sec) > 9.0e11) {
        engine::Log::Warning("[ToolHelper] GetTextTime got an unusable duration; showing 00:00:00");
        sec = 0;
    }
    // Whole milliseconds, as a duration made from seconds would hold them.
    auto ms = static_cast<int64_t>(std::round(sec * 1000));
    // For 90,061.5 seconds, ms is 90,061,500: 25 hours leave 1 after the day is dropped, 1501
    // minutes leave 1 and 90,061 seconds leave 1, so the text is "01:01:01".
    int64_t h = (ms / 3'600'000) % 24, m = (ms / 60'000) % 60, s = (ms / 1000) % 60;
    // Minutes and seconds are ignored here: an offline reward of 23,400 seconds, six and a half
    // hours, also reads "06:00:00".
    if (h == 6 && isOfflineReward) return "06:00:00";
    auto two = [](int64_t v) {
        char b[8];
        // Division and % keep the sign, so a negative duration yields parts such as -5, which are
        // shown as "00".
        std::snprintf(b, sizeof b, "%02d", int(v > 0 ? v : 0));
        return std::string(b);
    };
    return two(h) + ":" + two(m) + ":" + two(s);
}

std::shared_ptr<engine::HttpOperation> ToolHelper::GetHtmlFromUri(const std::string& resource,
                                                                  std::function<void(const std::string&)> onText,
                                                                  int timeoutSeconds) {
    auto req = engine::HttpRequest::Get(resource);
    req.readLimit = HtmlReadLimit;
    req.timeoutSeconds = timeoutSeconds;
    // The callback owns `onText` because the reply arrives after this function has returned. It is
    // called for failed replies as well, so a caller waiting for text hears of the failure as "".
    return engine::Http::Send(std::move(req), [onText = std::move(onText)](const engine::HttpResponse& r) {
        if (r.kind == engine::HttpResponse::Kind::ProtocolError)
            engine::Log::Warning("[ToolHelper] GetHtmlFromUri got status " + std::to_string(r.status));
        if (onText) onText(HtmlText(r));
    });
}

std::string ToolHelper::HtmlText(const engine::HttpResponse& response) {
    if (!response.Ok()) return {};
    // The limit counts bytes, so the cut can fall inside a multi-byte character; the trim then
    // removes the partial one.
    std::string text = response.body.substr(0, HtmlReadLimit);
    TrimBrokenUtf8(text);
    return text;
}

void ToolHelper::SetDefaultTransform(engine::Object* transform) {
    // A null object is ignored. Rotation is not reset below.
    if (!transform) return;
    transform->SetActive(true);
    transform->SetLocalPosition(engine::Vec3(0, 0, 0));
    transform->SetLocalScale(engine::Vec3(1, 1, 1));
}

int ToolHelper::WorkerString2Int(std::string_view wk) {
    // The match is case-sensitive, unlike the guard lookup: "Worker2" falls through to 1.
    if (wk == "worker1") return 1;
    if (wk == "worker2") return 2;
    if (wk == "worker3") return 3;
    if (wk == "worker4") return 4;
    return 1;
}

int ToolHelper::GuardString2Int(std::string_view wk) {
    std::string lower(wk);
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "guard2") return 2;
    return 1;  // "guard1" and anything else
}

}  // namespace Tallwick::Tools
