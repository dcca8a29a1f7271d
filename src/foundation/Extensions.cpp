#include "foundation/Extensions.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WallClock.h"

using engine::DateTime;
using engine::Log;

namespace {

constexpr int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

// Truncation toward zero that cannot overflow an int.
int TruncToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(v);
}

// "00" number format: at least two digits, the sign in front.
std::string Pad2(long long v) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// UTF-8 text as 16-bit units, one at a time: a 3-byte lone surrogate is one unit, other
// malformed bytes read as U+FFFD each.
struct Utf8Units {
    std::string_view text;
    size_t i = 0;
    char16_t low = 0;  // the second unit of a pair, still to give
    bool malformed = false;

    bool Next(char16_t& unit) {
        if (low) {
            unit = low;
            low = 0;
            return true;
        }
        const size_t n = text.size();
        if (i >= n) return false;
        auto cont = [&](size_t k) { return k < n && (uint8_t(text[k]) & 0xC0) == 0x80; };
        uint8_t b = uint8_t(text[i]);
        uint32_t cp = 0;
        size_t len = 0;
        if (b < 0x80) { cp = b; len = 1; }
        else if (b >= 0xC2 && b < 0xE0 && cont(i + 1)) {
            cp = (uint32_t(b & 0x1F) << 6) | (uint8_t(text[i + 1]) & 0x3F);
            len = 2;
        } else if (b >= 0xE0 && b < 0xF0 && cont(i + 1) && cont(i + 2)) {
            cp = (uint32_t(b & 0x0F) << 12) | (uint32_t(uint8_t(text[i + 1]) & 0x3F) << 6) | (uint8_t(text[i + 2]) & 0x3F);
            len = cp >= 0x800 ? 3 : 0;  // overlong forms are malformed
        } else if (b >= 0xF0 && b < 0xF5 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            cp = (uint32_t(b & 0x07) << 18) | (uint32_t(uint8_t(text[i + 1]) & 0x3F) << 12) |
                 (uint32_t(uint8_t(text[i + 2]) & 0x3F) << 6) | (uint8_t(text[i + 3]) & 0x3F);
            len = (cp >= 0x10000 && cp <= 0x10FFFF) ? 4 : 0;
        }
        if (len == 0) {
            malformed = true;
            unit = char16_t(0xFFFD);
            ++i;
            return true;
        }
        i += len;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit = char16_t(0xD800 + (cp >> 10));
            low = char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            unit = char16_t(cp);  // a lone surrogate in 3-byte form stays a lone unit
        }
        return true;
    }
};

// 16-bit units to UTF-8, one at a time: a surrogate pair becomes one code point, lone surrogates
// keep their 3-byte form.
struct Utf8Out {
    std::string& out;
    char16_t high = 0;  // a high surrogate waiting for its pair

    void Put(char16_t u) {
        if (high) {
            if (u >= 0xDC00 && u < 0xE000) {
                AppendUtf8(out, 0x10000 + ((uint32_t(high) - 0xD800) << 10) + (uint32_t(u) - 0xDC00));
                high = 0;
                return;
            }
            AppendUtf8(out, high);
            high = 0;
        }
        if (u >= 0xD800 && u < 0xDC00) high = u;
        else AppendUtf8(out, u);
    }
    void Finish() {
        if (high) AppendUtf8(out, high);
        high = 0;
    }
};

constexpr std::string_view kMalformedUtf8 = "[Extensions] malformed UTF-8 text; bad bytes read as U+FFFD";

}  // namespace

double Extensions::ConvertToUnixTime(const DateTime& date) {
    return double(date.Ticks() - DateTime::Epoch2000Ticks) / double(DateTime::TicksPerSecond);
}

DateTime Extensions::ConvertFromUnixTime(double seconds) {
    const double minSeconds = -double(DateTime::Epoch2000Ticks) / DateTime::TicksPerSecond;
    const double maxSeconds = double(kMaxTicks - DateTime::Epoch2000Ticks) / DateTime::TicksPerSecond;
    if (!std::isfinite(seconds) || seconds < minSeconds || seconds > maxSeconds) {
        Log::Warning("[Extensions] time stamp " + std::to_string(seconds) + " is out of range; using 2000-01-01");
        return DateTime(DateTime::Epoch2000Ticks, DateTime::Kind::Utc);
    }
    auto ticks = int64_t(std::llround(seconds * double(DateTime::TicksPerSecond)));
    ticks = std::clamp<int64_t>(DateTime::Epoch2000Ticks + ticks, 0, kMaxTicks);
    return DateTime(ticks, DateTime::Kind::Utc);
}

double Extensions::NowStamp() { return ConvertToUnixTime(engine::WallClock::Current().Now()); }

int Extensions::GetHours(double totalSeconds) { return TruncToInt(totalSeconds / 3600.0); }
int Extensions::GetMinutes(double totalSeconds) { return TruncToInt(std::fmod(totalSeconds / 60.0, 60.0)); }
int Extensions::GetSeconds(double totalSeconds) { return TruncToInt(std::fmod(totalSeconds, 60.0)); }

std::string Extensions::FormatTime(int timeMinute) {
    if (timeMinute >= 60 || timeMinute <= -60)
        return std::to_string(timeMinute / 60) + ":" + Pad2(timeMinute % 60) + ":00";
    return Pad2(timeMinute % 60) + ":00";
}

std::string Extensions::FormatTimeSecond(int timeSecond) {
    int m = timeSecond / 60 - (timeSecond / 3600) * 60;
    if (timeSecond >= 3600 || timeSecond <= -3600)
        return std::to_string(timeSecond / 3600) + ":" + Pad2(m) + ":" + Pad2(timeSecond % 60);
    return Pad2(m) + ":" + Pad2(timeSecond % 60);
}

std::u16string Extensions::XOROperator(std::u16string_view input, std::u16string_view key) {
    if (key.empty()) {
        Log::Error("[Extensions] XOROperator needs a non-empty key; text left unchanged");
        return std::u16string(input);
    }
    std::u16string out(input.size(), u'\0');
    for (size_t i = 0; i < input.size(); ++i) out[i] = char16_t(input[i] ^ key[i % key.size()]);
    return out;
}

std::string Extensions::XOROperator(std::string_view input, std::string_view key) {
    if (key.empty()) {
        Log::Error("[Extensions] XOROperator needs a non-empty key; text left unchanged");
        return std::string(input);
    }
    std::string out;
    XOROperatorInto(input, key, out);
    return out;
}

void Extensions::XOROperatorInto(std::string_view input, std::string_view key, std::string& out) {
    if (key.empty()) {
        Log::Error("[Extensions] XOROperator needs a non-empty key; text left unchanged");
        out.assign(input);
        return;
    }
    // Unit by unit, without the two 16-bit copies: the key's units are read again from its start
    // whenever they run out.
    out.clear();
    // Grown by doubling, so a text a little longer than the last one seldom needs new memory.
    if (out.capacity() < input.size()) out.reserve(std::max(input.size(), 2 * out.capacity()));
    Utf8Units in{input};
    Utf8Out writer{out};
    // A key of plain ASCII (the save's) is its own list of units; text bytes below 0x80 then stay
    // one byte each, so most of a save goes through without decoding.
    if (std::all_of(key.begin(), key.end(), [](char c) { return uint8_t(c) < 0x80; })) {
        size_t j = 0;
        char16_t unit = 0;
        while (in.i < input.size()) {
            const uint8_t b = uint8_t(input[in.i]);
            if (b < 0x80 && !writer.high && !in.low) {
                out.push_back(char(b ^ uint8_t(key[j])));
                ++in.i;
            } else {
                if (!in.Next(unit)) break;
                writer.Put(char16_t(unit ^ char16_t(uint8_t(key[j]))));
            }
            if (++j == key.size()) j = 0;
        }
        while (in.Next(unit)) {  // the second unit of a last pair
            writer.Put(char16_t(unit ^ char16_t(uint8_t(key[j]))));
            if (++j == key.size()) j = 0;
        }
        writer.Finish();
        if (in.malformed) Log::Warning(std::string(kMalformedUtf8));
        return;
    }
    Utf8Units keyUnits{key};
    bool keyMalformed = false;
    char16_t unit = 0, k = 0;
    while (in.Next(unit)) {
        if (!keyUnits.Next(k)) {
            keyMalformed = keyMalformed || keyUnits.malformed;
            keyUnits = Utf8Units{key};
            keyUnits.Next(k);
        }
        writer.Put(char16_t(unit ^ k));
    }
    writer.Finish();
    if (in.malformed) Log::Warning(std::string(kMalformedUtf8));
    // The key is looked at whole even when the text was shorter.
    if (!keyMalformed) {
        while (keyUnits.Next(k)) {
        }
        keyMalformed = keyUnits.malformed;
    }
    if (keyMalformed) Log::Warning(std::string(kMalformedUtf8));
}

std::u16string Extensions::Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    Utf8Units in{text};
    char16_t unit = 0;
    while (in.Next(unit)) out += unit;
    if (in.malformed) Log::Warning(std::string(kMalformedUtf8));
    return out;
}

std::string Extensions::Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    Utf8Out writer{out};
    for (char16_t u : text) writer.Put(u);
    writer.Finish();
    return out;
}

std::string Extensions::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int mdLen = 0;
    if (EVP_Digest(rawNonce.data(), rawNonce.size(), md, &mdLen, EVP_sha256(), nullptr) != 1) {
        Log::Error("[Extensions] SHA-256 digest failed");
        return "";
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(mdLen * 2);
    for (unsigned int i = 0; i < mdLen; ++i) {
        out += kHex[md[i] >> 4];
        out += kHex[md[i] & 0x0F];
    }
    return out;
}

std::optional<std::string> Extensions::GenerateRandomString(int length) {
    if (length <= 0) {
        Log::Error("Expected nonce to have positive length");
        return std::nullopt;
    }
    std::string out;
    out.reserve(size_t(length));
    while (out.size() < size_t(length)) {
        unsigned char bytes[16];
        if (RAND_bytes(bytes, sizeof bytes) != 1) {
            Log::Error("[Extensions] GenerateRandomString: the secure random source failed");
            return std::nullopt;
        }
        for (unsigned char b : bytes) {
            if (out.size() == size_t(length)) break;
            if (b < NonceCharset.size()) out += NonceCharset[b];
        }
    }
    return out;
}

bool Extensions::OnCheckRandom(int percent, int maxPercent) {
    if (percent >= maxPercent) return true;
    return percent >= engine::Random::Range(0, maxPercent);
}

bool Extensions::OnCheckRandom(float percent, float maxPercent) {
    if (percent >= maxPercent) return true;
    return percent >= engine::Random::Range(0.f, maxPercent);
}

std::string Extensions::TwoDecimals(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", std::isfinite(v) ? v : 0.0);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}
