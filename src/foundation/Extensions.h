#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/Vec3.h"

// Time, text, random and hashing helpers shared by the whole game.
//
// Time stamps are seconds (with fraction) since 2000-01-01 00:00 of the device's local wall clock:
// the date passed in is taken as it stands, never converted to UTC. Saved stamps rely on this, so
// only differences between two stamps of the same device mean anything.
class Extensions {
public:
    Extensions() = delete;

    // Where a pooled object is parked while it waits in its pool.
    static constexpr engine::Vec3 VecDis{9999, 9999, 9999};

    // ---- time stamps
    static double ConvertToUnixTime(const engine::DateTime& date);
    // The date `seconds` after 2000-01-01 00:00 (marked UTC, as saved stamps were always read back).
    // A non-finite or out-of-range count logs and gives 2000-01-01.
    static engine::DateTime ConvertFromUnixTime(double seconds);
    // Stamp of the local wall clock now (engine::WallClock::Current().Now()).
    static double NowStamp();

    // ---- clock parts of a count of seconds (truncated toward zero; NaN gives 0)
    static int GetHours(double totalSeconds);
    static int GetMinutes(double totalSeconds);
    static int GetSeconds(double totalSeconds);

    // Minutes as "H:MM:00" from an hour up (or down from minus an hour), else "MM:00".
    static std::string FormatTime(int timeMinute);
    // Seconds as "H:MM:SS" from an hour up (or down from minus an hour), else "MM:SS".
    static std::string FormatTimeSecond(int timeSecond);

    // ---- text
    // A number as "0.##": at most two decimals, no trailing zeros (non-finite reads as 0).
    static std::string TwoDecimals(double v);
    // XOR of each 16-bit text unit with the key's unit at the same index modulo the key length;
    // applying it twice with the same key gives the input back. An empty key logs and returns
    // the input unchanged.
    static std::u16string XOROperator(std::u16string_view input, std::u16string_view key);
    // The same on UTF-8 text: converted to 16-bit units and back. Units that end up as lone
    // surrogates are written as their 3-byte form (and read back the same way), so the round
    // trip through a UTF-8 file loses nothing.
    static std::string XOROperator(std::string_view input, std::string_view key);
    // The same text written over `out` (its capacity is reused); `out` must not hold `input`.
    static void XOROperatorInto(std::string_view input, std::string_view key, std::string& out);

    // UTF-8 to 16-bit units; a 3-byte lone surrogate is accepted, other malformed bytes become
    // U+FFFD with one log line per call.
    static std::u16string Utf8ToUtf16(std::string_view text);
    // 16-bit units to UTF-8; lone surrogates are kept as their 3-byte form.
    static std::string Utf16ToUtf8(std::u16string_view text);

    // SHA-256 of the UTF-8 bytes, as 64 lower-case hexadecimal digits ("" with a log line if the
    // digest fails).
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
    // `length` characters from "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._"
    // drawn from a cryptographically strong source. A length of 0 or below logs
    // "Expected nonce to have positive length" and gives nothing; so does a failing source.
    static std::optional<std::string> GenerateRandomString(int length);
    static constexpr std::string_view NonceCharset = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

    // ---- percent rolls (engine::Random)
    // True when percent >= maxPercent, else when percent >= r for r drawn from 0 .. maxPercent - 1:
    // the chance is (percent + 1) / maxPercent, so 0 still wins one roll in maxPercent.
    static bool OnCheckRandom(int percent, int maxPercent);
    // True when percent >= maxPercent, else when percent >= r for r drawn from [0, maxPercent].
    static bool OnCheckRandom(float percent, float maxPercent);
};
