/*
 * Pins the exact results of the Extensions helpers: time stamps, clock texts, XOR on text, UTF-8
 * decoding, SHA-256 and random values. The XOR tests work on UTF-16 units behind a UTF-8
 * interface, so a result must survive the trip through bytes before a second pass can restore the
 * input. Bad input is expected to give a fixed fallback, mostly with a log line. Clock, log and
 * random seed are shared state, which a test sets up itself where it depends on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "foundation/Extensions.h"

using engine::DateTime;
using engine::Log;

TEST(Extensions, StampsCountSecondsSince2000) {
    EXPECT_EQ(Extensions::ConvertToUnixTime(DateTime::FromCivil(2000, 1, 1)), 0.0);
    EXPECT_EQ(Extensions::ConvertToUnixTime(DateTime::FromCivil(2000, 1, 2)), 86400.0);
    // Stamps before 2000 are negative and keep their fraction: this moment is half a second short
    // of zero.
    EXPECT_DOUBLE_EQ(Extensions::ConvertToUnixTime(DateTime::FromCivil(1999, 12, 31, 23, 59, 59.5)), -0.5);
    DateTime back = Extensions::ConvertFromUnixTime(86400.25);
    EXPECT_EQ(back, DateTime::FromCivil(2000, 1, 2, 0, 0, 0.25));
}

TEST(Extensions, NowStampReadsTheLocalClockUnconverted) {
    // The 3600-second offset keeps UTC and local time apart; with no offset the test could not
    // tell which of them was read.
    auto clock = std::make_shared<engine::ManualWallClock>(DateTime::FromCivil(2000, 1, 1, 0, 0, 0, DateTime::Kind::Utc),
                                                           3600.0);
    engine::WallClock::Install(clock);
    EXPECT_DOUBLE_EQ(Extensions::NowStamp(), 3600.0);  // local 01:00, not UTC midnight
    clock->Advance(10);
    EXPECT_DOUBLE_EQ(Extensions::NowStamp(), 3610.0);
    // The clock was installed for the whole process, not just for this test, hence the second
    // Install.
    engine::WallClock::Install(nullptr);
}

TEST(Extensions, BrokenStampLogsAndFallsBackTo2000) {
    // The last two values are finite but far too large for a 64-bit integer, so a check for NaN
    // and infinity alone would let them through.
    for (double bad : {double(NAN), double(INFINITY), 1e300, -1e300}) {
        Log::Clear();
        EXPECT_EQ(Extensions::ConvertFromUnixTime(bad), DateTime(DateTime::Epoch2000Ticks)) << bad;
        EXPECT_TRUE(Log::Contains("out of range")) << bad;
    }
}

TEST(Extensions, ClockPartsAndTexts) {
    // 3725.5 is 1 * 3600 + 2 * 60 + 5.5; the half second is dropped.
    EXPECT_EQ(Extensions::GetHours(3725.5), 1);
    EXPECT_EQ(Extensions::GetMinutes(3725.5), 2);
    EXPECT_EQ(Extensions::GetSeconds(3725.5), 5);
    EXPECT_EQ(Extensions::GetHours(NAN), 0);

    // FormatTime reads the value as minutes, FormatTimeSecond as seconds: 61 gives 1:01:00 and
    // 01:01. The hour part appears from 60 minutes on, has no padding and does not roll over into
    // days. For -61 both the quotient and the remainder by 60 are -1, so each part carries its own
    // sign.
    struct Case { int value; const char* minutes; const char* seconds; };
    const Case cases[] = {
        {0, "00:00", "00:00"},     {59, "59:00", "00:59"},       {60, "1:00:00", "01:00"},
        {61, "1:01:00", "01:01"},  {3600, "60:00:00", "1:00:00"}, {3661, "61:01:00", "1:01:01"},
        {-61, "-1:-01:00", "-01:-01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Extensions::FormatTime(c.value), c.minutes) << c.value;
        EXPECT_EQ(Extensions::FormatTimeSecond(c.value), c.seconds) << c.value;
    }
}

TEST(Extensions, XorTwiceGivesTheInputBack) {
    const std::string key = "K3yK3yK3yK3y12";
    // The texts cover two-byte and surrogate-pair characters, a text longer than the key (100
    // units are seven rounds of 14 and two more) and no text at all.
    for (std::string text : {std::string("{\"Gold\":1200,\"Name\":\"Rosé 🌱\"}"), std::string(100, 'x'),
                             std::string("")}) {
        std::string once = Extensions::XOROperator(text, key);
        if (!text.empty()) {
            EXPECT_NE(once, text);
        }
        EXPECT_EQ(Extensions::XOROperator(once, key), text);
    }
    // The single key unit is used again for the second character: 0x61 ^ 1 = 0x60 and 0x62 ^ 1 =
    // 0x63.
    EXPECT_EQ(Extensions::XOROperator(std::u16string_view(u"ab"), std::u16string_view(u"\x01")), u"\x60\x63");
}

TEST(Extensions, XorResultWithLoneSurrogateSurvivesUtf8) {
    // U+1800 ^ U+C000 = U+D800, a lone high surrogate once written as text.
    const std::string text = "\u1800abc", key = "\uC000";
    // Strict UTF-8 has no form for a surrogate. If it were written as U+FFFD instead of these
    // three bytes, the second pass could not bring U+1800 back.
    std::string once = Extensions::XOROperator(text, key);
    EXPECT_EQ(once.substr(0, 3), "\xED\xA0\x80");
    EXPECT_EQ(Extensions::XOROperator(once, key), text);
}

TEST(Extensions, XorIntoAKeptBufferWritesItOver) {
    struct Case {
        std::string text, key, expected;
        size_t logLines;
    };
    // The key index moves by UTF-16 unit, not by character. In the row with the pair, D83C DF31
    // meets 'B' then 'A' and becomes D87E DF70, which is U+2FB70; the final 'b' then meets 'B' and
    // gives a space.
    const Case cases[] = {
        {"ab", "\x01", "`c", 0},
        {"abc", "AB", "  \"", 0},                                       // the key starts again
        {"\u1800\u1C00", "\uC000", "\xF0\x90\x80\x80", 0},            // two units become a pair: U+10000
        {"\U0001F331", "\x01", "\xF0\x9F\x9C\xB0", 0},                 // a pair stays a pair: U+1F730
        {"\u1800", "\uC000", "\xED\xA0\x80", 0},                        // a lone surrogate
        {"\xFF", "\x01", "\xEF\xBF\xBC", 1},                            // U+FFFD ^ 1
        {"", "key", "", 0},
        {"a", "\xFF", "\xEF\xBE\x9C", 1},                                // 'a' ^ U+FFFD: the key's bad byte
        {"", "\xFF", "", 1},                                              // the key is read even for no text
        // A plain key over plain bytes and a pair: the key goes on unit by unit through the pair.
        {"a\U0001F331b", "AB", " \xF0\xAF\xAD\xB0 ", 0},             // ' ', U+2FB70, ' '
        {"\xFF" "a", "AB", "\xEF\xBE\xBC#", 1},                          // U+FFFD ^ 'A', 'a' ^ 'B'
    };
    // Never cleared between cases, so a tail left from a longer earlier text would show up in the
    // comparison.
    std::string out = "left over from the last text, longer than any of these";
    for (const auto& c : cases) {
        Log::Clear();
        Extensions::XOROperatorInto(c.text, c.key, out);
        EXPECT_EQ(out, c.expected) << c.text;
        // Counts every line, so an unexpected message fails the case as well as a missing one.
        EXPECT_EQ(Log::Lines().size(), c.logLines) << c.text;
        EXPECT_EQ(Extensions::XOROperator(c.text, c.key), c.expected) << c.text;
    }
}

TEST(Extensions, XorWithEmptyKeyLogsAndKeepsInput) {
    Log::Clear();
    // An empty key has no unit to repeat, so the text comes back unchanged.
    EXPECT_EQ(Extensions::XOROperator(std::string("save"), std::string()), "save");
    EXPECT_TRUE(Log::Contains("non-empty key"));
}

TEST(Extensions, MalformedUtf8BecomesReplacementWithOneLogLine) {
    Log::Clear();
    // FF and C0 can never start a sequence and 80 has no lead byte, so each becomes its own
    // U+FFFD, yet the call logs once. Decoding goes on afterwards, which keeps the z.
    std::u16string u = Extensions::Utf8ToUtf16("a\xFF\xC0\x80z");
    EXPECT_EQ(u, u"a\uFFFD\uFFFD\uFFFDz");
    EXPECT_EQ(Log::Count("malformed UTF-8"), 1u);
}

TEST(Extensions, Sha256IsLowerCaseHex) {
    // Both digests are the well-known SHA-256 values for these inputs, so the helper is held to
    // the standard and not to its own output.
    EXPECT_EQ(Extensions::GenerateSHA256NonceFromRawNonce(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Extensions::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Extensions, RandomStringHasTheLengthAndAlphabet) {
    for (int len : {1, 10, 1000}) {
        auto s = Extensions::GenerateRandomString(len);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->size(), size_t(len));
        EXPECT_EQ(s->find_first_not_of(Extensions::NonceCharset), std::string::npos);
        // In 1000 draws from 64 characters a W would almost surely turn up if the alphabet had
        // one.
        EXPECT_EQ(s->find('W'), std::string::npos);
    }
    EXPECT_EQ(Extensions::NonceCharset.size(), 64u);
}

TEST(Extensions, RandomStringRefusesNonPositiveLength) {
    for (int len : {0, -3}) {
        Log::Clear();
        EXPECT_FALSE(Extensions::GenerateRandomString(len).has_value());
        EXPECT_TRUE(Log::Contains("Expected nonce to have positive length"));
    }
}

TEST(Extensions, PercentRollKeepsItsOffByOneChance) {
    // A fixed seed makes the counts repeatable, so the bounds below cannot fail by chance from run
    // to run.
    engine::Random::Seed(7);
    int wins = 0;
    // The roll is 0 to 99 and wins when it is at most the chance, so a chance of 0 still wins on a
    // roll of 0.
    for (int i = 0; i < 20000; ++i) wins += Extensions::OnCheckRandom(0, 100);
    EXPECT_GT(wins, 120);  // about 1 in 100, i.e. ~200
    EXPECT_LT(wins, 290);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(Extensions::OnCheckRandom(100, 100));
        ASSERT_TRUE(Extensions::OnCheckRandom(99, 100));  // r is at most 99
        ASSERT_TRUE(Extensions::OnCheckRandom(5.f, 5.f));
    }
    int floatWins = 0;
    for (int i = 0; i < 10000; ++i) floatWins += Extensions::OnCheckRandom(50.f, 100.f);
    EXPECT_NEAR(floatWins, 5000, 300);
}
