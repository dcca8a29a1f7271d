/*
 * Checks the Constants helpers that are mostly plain calculation: trail colours, number and time
 * texts, number conversion and time stamps. Most tests are small tables of input and expected
 * result, chosen around limits, halves, negative numbers and NaN. Where a helper falls back to a
 * default, the log is often checked as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/Constants.h"

using engine::Log;

TEST(Constants, GameWideValues) {
    EXPECT_EQ(Constants::PP_PLAYER_DATA, "PP_PLAYER_DATA");
    EXPECT_EQ(Constants::StageCount, 300);
    // Every trail entry is six hex digits, the text the parser reads.
    for (size_t i = 0; i < Constants::TrailColor.size(); ++i) {
        const std::string_view hex = Constants::TrailColor[i];
        EXPECT_EQ(hex.size(), 6u) << i;
        // isxdigit is undefined for negative values, which a plain char may hold, so the character
        // goes in as unsigned char.
        EXPECT_TRUE(std::all_of(hex.begin(), hex.end(), [](unsigned char ch) { return std::isxdigit(ch); })) << i;
    }
    struct Case { int level; float r, g, b; };
    // Each channel is its byte divided by 255, so 0x99 is 153 / 255 = 0.6. Level 84 is the last
    // one in the table, which makes 85 below the first that is too high.
    for (auto c : std::vector<Case>{{0, 0x99 / 255.f, 0xD9 / 255.f, 0},    // 99D900
                                    {3, 0xDF / 255.f, 0, 0},               // DF0000
                                    {17, 1, 1, 1},                         // FFFFFF
                                    {84, 0x61 / 255.f, 0xEB / 255.f, 0xEB / 255.f}}) {  // 61EBEB
        engine::Color col = Constants::TrailColorOf(c.level);
        EXPECT_NEAR(col.r, c.r, 1e-6) << c.level;
        EXPECT_NEAR(col.g, c.g, 1e-6) << c.level;
        EXPECT_NEAR(col.b, c.b, 1e-6) << c.level;
        EXPECT_NEAR(col.a, 1, 1e-6) << c.level;
    }
}

TEST(Constants, TrailColourOutsideTheTableLogsAndIsWhite) {
    for (int level : {-1, 85}) {
        Log::Clear();
        EXPECT_EQ(Constants::TrailColorOf(level), engine::Color::White());
        EXPECT_TRUE(Log::Contains("no trail colour"));
    }
}

TEST(Constants, FormatNumGroupsThousands) {
    EXPECT_EQ(Constants::FormatNum(0), "0");
    EXPECT_EQ(Constants::FormatNum(999), "999");
    EXPECT_EQ(Constants::FormatNum(1000), "1,000");
    EXPECT_EQ(Constants::FormatNum(-1234567), "-1,234,567");
    // INT_MIN has no positive counterpart in int, so negating it before grouping the digits would
    // overflow.
    EXPECT_EQ(Constants::FormatNum(INT_MIN), "-2,147,483,648");
    // Halves round away from zero in both directions; rounding to even would give 1,234.
    EXPECT_EQ(Constants::FormatNum(1234.5), "1,235");
    EXPECT_EQ(Constants::FormatNum(-1234.5), "-1,235");
    // Rounds to zero, and the minus sign must not remain as "-0".
    EXPECT_EQ(Constants::FormatNum(-0.4), "0");
    EXPECT_EQ(Constants::FormatNum(1e15), "1,000,000,000,000,000");
    EXPECT_EQ(Constants::FormatNum(9876543210LL), "9,876,543,210");
    Log::Clear();
    EXPECT_EQ(Constants::FormatNum(NAN), "0");
    EXPECT_TRUE(Log::Contains("non-finite"));
}

TEST(Constants, ToIntTruncatesAndClamps) {
    EXPECT_EQ(Constants::ToInt(2.9), 2);
    EXPECT_EQ(Constants::ToInt(-2.9), -2);
    EXPECT_EQ(Constants::ToInt(NAN), 0);
    // Converting a double outside the int range is undefined behaviour, so the limits have to be
    // applied before the cast.
    EXPECT_EQ(Constants::ToInt(1e20), INT_MAX);
    EXPECT_EQ(Constants::ToInt(-1e20), INT_MIN);
    EXPECT_EQ(Constants::ToFloat(3), 3.f);
}

TEST(Constants, ConvertTimerDropsDays) {
    struct Case { double seconds; const char* text; };
    // Hours appear from 3600 s on. 90000 s is one day and one hour, and the day is dropped.
    // Fractions are cut, so 59.9 stays at 59, and negative or NaN input reads as zero.
    const Case cases[] = {{3599, "59:59"}, {3600, "01:00:00"}, {90000, "01:00:00"}, {59.9, "00:59"},
                          {5, "00:05"},    {36000, "10:00:00"}, {-5, "00:00"},      {NAN, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(Constants::ConvertTimer(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(Constants::ConvertTimer(61), "01:01");
    EXPECT_EQ(Constants::ConvertTimer(61.f), "01:01");
}

TEST(Constants, TimeSpanKeepsHoursMinutesSeconds) {
    // 90061.7 is 86400 + 3600 + 60 + 1.7; without the day and the fraction, one of each unit is
    // left.
    EXPECT_EQ(Constants::ConvertValueToTimeSpan(90061.7), (Constants::TimeParts{1, 1, 1}));
    EXPECT_EQ(Constants::ConvertValueToTimeSpan(59).TotalSeconds(), 59.0);
}

TEST(Constants, StampPairMatchesExtensions) {
    auto d = engine::DateTime::FromCivil(2024, 3, 1, 12, 30, 0);
    double s = Constants::ConvertToUnixTime(d);
    EXPECT_EQ(Constants::ConvertFromUnixTime(s), d);
    // One day after 1 January 2000 gives 86400, so these stamps count from the year 2000 and not
    // from 1970, despite the name.
    EXPECT_EQ(Constants::ConvertToUnixTime(engine::DateTime::FromCivil(2000, 1, 2)), 86400.0);
}

TEST(Constants, SetActiveHidesTheCarrier) {
    engine::Engine eng;
    engine::Object* o = eng.CreateObject("o");
    auto* c = o->AddComponent<engine::Component>();
    // The switch acts on the object that carries the component, so everything on that object goes
    // off with it.
    Constants::SetActive(c, false);
    EXPECT_FALSE(o->ActiveSelf());
    Constants::SetActive(c, true);
    EXPECT_TRUE(o->ActiveSelf());
    Log::Clear();
    Constants::SetActive(nullptr, true);
    EXPECT_TRUE(Log::Contains("missing component"));
}
