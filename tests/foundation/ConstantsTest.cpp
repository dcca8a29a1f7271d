#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/Constants.h"

using engine::Log;

TEST(Constants, GameWideValues) {
    EXPECT_EQ(Constants::PP_PLAYER_DATA, "PP_PLAYER_DATA");
    EXPECT_EQ(Constants::StageCount, 300);
    ASSERT_EQ(Constants::TrailColor.size(), 85u);
    EXPECT_EQ(Constants::TrailColor[2], Constants::TrailColor[3]);
    EXPECT_EQ(Constants::TrailColor[7], Constants::TrailColor[8]);
    EXPECT_EQ(Constants::TrailColor[84], "61EBEB");
    engine::Color c = Constants::TrailColorOf(0);  // 99D900
    EXPECT_NEAR(c.r, 0x99 / 255.f, 1e-6);
    EXPECT_NEAR(c.g, 0xD9 / 255.f, 1e-6);
    EXPECT_NEAR(c.b, 0.f, 1e-6);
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
    EXPECT_EQ(Constants::FormatNum(INT_MIN), "-2,147,483,648");
    EXPECT_EQ(Constants::FormatNum(1234.5), "1,235");
    EXPECT_EQ(Constants::FormatNum(-1234.5), "-1,235");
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
    EXPECT_EQ(Constants::ToInt(1e20), INT_MAX);
    EXPECT_EQ(Constants::ToInt(-1e20), INT_MIN);
    EXPECT_EQ(Constants::ToFloat(3), 3.f);
}

TEST(Constants, ConvertTimerDropsDays) {
    struct Case { double seconds; const char* text; };
    const Case cases[] = {{3599, "59:59"}, {3600, "01:00:00"}, {90000, "01:00:00"}, {59.9, "00:59"},
                          {5, "00:05"},    {36000, "10:00:00"}, {-5, "00:00"},      {NAN, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(Constants::ConvertTimer(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(Constants::ConvertTimer(61), "01:01");
    EXPECT_EQ(Constants::ConvertTimer(61.f), "01:01");
}

TEST(Constants, TimeSpanKeepsHoursMinutesSeconds) {
    EXPECT_EQ(Constants::ConvertValueToTimeSpan(90061.7), (Constants::TimeParts{1, 1, 1}));
    EXPECT_EQ(Constants::ConvertValueToTimeSpan(59).TotalSeconds(), 59.0);
}

TEST(Constants, StampPairMatchesExtensions) {
    auto d = engine::DateTime::FromCivil(2024, 3, 1, 12, 30, 0);
    double s = Constants::ConvertToUnixTime(d);
    EXPECT_EQ(Constants::ConvertFromUnixTime(s), d);
    EXPECT_EQ(Constants::ConvertToUnixTime(engine::DateTime::FromCivil(2000, 1, 2)), 86400.0);
}

TEST(Constants, SetActiveHidesTheCarrier) {
    engine::Engine eng;
    engine::Object* o = eng.CreateObject("o");
    auto* c = o->AddComponent<engine::Component>();
    Constants::SetActive(c, false);
    EXPECT_FALSE(o->ActiveSelf());
    Constants::SetActive(c, true);
    EXPECT_TRUE(o->ActiveSelf());
    Log::Clear();
    Constants::SetActive(nullptr, true);
    EXPECT_TRUE(Log::Contains("missing component"));
}
