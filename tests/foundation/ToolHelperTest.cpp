/*
 * Fixes the exact text and values that the ToolHelper functions and Vibration produce, mostly
 * through tables of input and expected output. The number formats differ in when they abbreviate,
 * round or drop decimals, so each has its own table, including NaN, infinities and negatives where
 * they matter. The time, web and vibration tests work on shared or live parts: an installed clock,
 * a local server pumped by the engine loop, and the device's vibration list. Those parts are set
 * up before the call, and the clock and the list are reset afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "data/DataFactory.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "foundation/ToolHelper.h"
#include "foundation/Vibration.h"
#include "support/LoopbackServer.h"

using namespace engine;
using Tallwick::Tools::ToolHelper;
using Tallwick::Tools::Vibration;

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
}  // namespace

TEST(ToolHelperFormat, SuffixTableRunsKMBTThenLettersThenDoubleLetters) {
    // Entry i stands for 10^(3i): one blank, four named steps, 26 single letters and 26 double
    // ones make 57.
    const auto& t = ToolHelper::TextFormat();
    ASSERT_EQ(t.size(), 57u);
    EXPECT_EQ(t[0], " ");
    EXPECT_EQ(t[1], " K");
    EXPECT_EQ(t[2], " M");
    EXPECT_EQ(t[3], " B");
    EXPECT_EQ(t[4], " T");
    EXPECT_EQ(t[5], " a");
    EXPECT_EQ(t[30], " z");
    EXPECT_EQ(t[31], " aa");
    EXPECT_EQ(t[56], " az");
    // Each exact power 10^(3i) opens its own entry (no rounded logarithm slipping a step back).
    for (int i = 1; i < 57; ++i) {
        // Parsing "1e3", "1e6" and so on gives the double nearest to each power; repeated
        // multiplication would gather rounding errors and could miss the very edge under test.
        double p = std::strtod(("1e" + std::to_string(3 * i)).c_str(), nullptr);
        EXPECT_EQ(ToolHelper::FormatDouble(p), "1" + t[size_t(i)]) << i;
        EXPECT_EQ(ToolHelper::FormatDouble(p * 2.5), "2.50" + t[size_t(i)]) << i;
    }
    // 10^171 would need entry 57, one past the last, so the text is empty. 1e170 is 100 * 10^168
    // and still fits entry 56.
    EXPECT_EQ(ToolHelper::FormatDouble(1e171), "");
    EXPECT_EQ(ToolHelper::FormatDouble(1e300), "");
    EXPECT_EQ(ToolHelper::FormatDouble(1e170), "100 az");
}

TEST(ToolHelperFormat, FormatDoubleCases) {
    // Below 1000 the fraction is cut off, not rounded, and -0.4 loses its sign. From 1000 up the
    // value is scaled and rounded to two decimals, which vanish when both are zero: 1125 gives
    // "1.13 K". The suffix is chosen before rounding, so 999999 becomes "1000 K" and not "1 M".
    // Negatives are still written out at -3e10, but -1e20 is -100 * 10^18 and takes entry 6, "b".
    struct Case {
        double in;
        const char* out;
    } cases[] = {
        {0, "0"},           {0.5, "0"},          {999.9, "999"},       {999.99, "999"},
        {-5.7, "-5"},       {-12.7, "-12"},      {-0.4, "0"},          {1000, "1 K"},
        {1234, "1.23 K"},   {1500, "1.50 K"},    {1125, "1.13 K"},     {999999, "1000 K"},
        {1e6, "1 M"},       {2.5e15, "2.50 a"},  {1e15, "1 a"},        {1e93, "1 aa"},
        {3e9, "3 B"},       {-1500, "-1500"},    {-999999.9, "-999999"}, {-2147483648.5, "-2147483648"},
        {-3e10, "-30000000000"}, {-1e20, "-100 b"}, {-1e200, ""},
        {kNaN, "0"},        {kInf, "0"},         {-kInf, "0"},
    };
    for (auto& c : cases) EXPECT_EQ(ToolHelper::FormatDouble(c.in), c.out) << c.in;
}

TEST(ToolHelperFormat, OtherNumberFormats) {
    EXPECT_EQ(ToolHelper::FormatDouble2(0), "0");
    EXPECT_EQ(ToolHelper::FormatDouble2(12.7), "12");
    EXPECT_EQ(ToolHelper::FormatDouble2(0.0005), "0");
    EXPECT_EQ(ToolHelper::FormatDouble2(1500), "1.50 K");
    EXPECT_EQ(ToolHelper::FormatDouble2(kNaN), "0");

    // FormatFloat keeps at most two decimals, drops trailing zeros and adds no suffix even at
    // 1e20. A value that rounds to zero loses its minus sign.
    struct Case {
        double in;
        const char* out;
    } floats[] = {{1.5, "1.5"}, {2, "2"}, {1.125, "1.13"}, {1.004, "1"}, {0.001, "0"}, {-0.001, "0"}, {-2.25, "-2.25"}, {1e20, "100000000000000000000"}};
    for (auto& c : floats) EXPECT_EQ(ToolHelper::FormatFloat(c.in), c.out) << c.in;

    // Unlike FormatDouble, abbreviated values keep both decimals ("2.00 M"). After T comes
    // exponent form, from 10^15 on, and -5000 stays plain.
    struct LongCase {
        int64_t in;
        const char* out;
    } longs[] = {{999, "999"},
                 {-5000, "-5000"},
                 {1500, "1.50 K"},
                 {999999, "1000.00 K"},
                 {2000000, "2.00 M"},
                 {3000000000, "3.00 B"},
                 {999999999999999, "1000.00 T"},
                 {1000000000000000, "1.00e15"},
                 {1234567890123456789, "1.23e18"}};
    for (auto& c : longs) EXPECT_EQ(ToolHelper::FormatLong(c.in), c.out) << c.in;

    // Two decimals are shown even below 1000, and exponent form takes over at 10^15 as in
    // FormatLong.
    EXPECT_EQ(ToolHelper::FormatMultiplier(1.5), "1.50");
    EXPECT_EQ(ToolHelper::FormatMultiplier(1500), "1.50 K");
    EXPECT_EQ(ToolHelper::FormatMultiplier(2.5e12), "2.50 T");
    EXPECT_EQ(ToolHelper::FormatMultiplier(1e15), "1.00e15");
    EXPECT_EQ(ToolHelper::FormatMultiplier(kNaN), "0");
}

TEST(ToolHelperTime, GetTextTime) {
    // With the flag on, 21605 seconds reads as 21600, six hours. Whole days are dropped: 90000
    // seconds is 25 hours and shows 01. Fractions are cut, and negative, NaN or huge input gives
    // zeros.
    struct Case {
        double sec;
        bool offline;
        const char* out;
    } cases[] = {
        {21600, true, "06:00:00"},  {21605, true, "06:00:00"},  {21605, false, "06:00:05"},
        {59, false, "00:00:59"},    {90000, false, "01:00:00"},  {3725.4, false, "01:02:05"},
        {-5, false, "00:00:00"},    {kNaN, false, "00:00:00"},   {1e300, false, "00:00:00"},
    };
    for (auto& c : cases) EXPECT_EQ(ToolHelper::GetTextTime(c.sec, c.offline), c.out) << c.sec;
}

TEST(ToolHelperTime, UnixTimeNowCountsTheLocalClockAsIfUtc) {
    // The clock stands at 12:00 UTC with a local offset of seven hours. The expected result is
    // therefore 25200 seconds ahead of real Unix time and must not be compared with timestamps
    // taken in UTC.
    auto clock = std::make_shared<ManualWallClock>(DateTime::FromCivil(2026, 1, 1, 12, 0, 0, DateTime::Kind::Utc), 7 * 3600);
    WallClock::Install(clock);
    EXPECT_DOUBLE_EQ(ToolHelper::ConvertToUnixTimeNow(), 1767268800.0 + 7 * 3600);
    clock->Advance(1.5);
    EXPECT_DOUBLE_EQ(ToolHelper::ConvertToUnixTimeNow(), 1767268800.0 + 7 * 3600 + 1.5);
    WallClock::Install(nullptr);
}

TEST(ToolHelperMisc, NamesToNumbersAndDefaultTransform) {
    // Unknown names also give 1, so a result of 1 does not show that the name was recognised.
    EXPECT_EQ(ToolHelper::WorkerString2Int("worker1"), 1);
    EXPECT_EQ(ToolHelper::WorkerString2Int("worker4"), 4);
    EXPECT_EQ(ToolHelper::WorkerString2Int("Worker2"), 1);  // exact names only
    EXPECT_EQ(ToolHelper::WorkerString2Int("worker5"), 1);
    EXPECT_EQ(ToolHelper::GuardString2Int("GUARD2"), 2);
    EXPECT_EQ(ToolHelper::GuardString2Int("guard1"), 1);
    EXPECT_EQ(ToolHelper::GuardString2Int(""), 1);

    Engine eng;
    auto* o = eng.CreateObject("o");
    // Every property starts away from its default, so a reset that does nothing would show.
    o->SetActive(false);
    o->SetLocalPosition(Vec3(3, 4, 5));
    o->SetLocalScale(Vec3(2, 2, 2));
    ToolHelper::SetDefaultTransform(o);
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_EQ(o->LocalPosition().x, 0);
    EXPECT_EQ(o->LocalPosition().y, 0);
    EXPECT_EQ(o->LocalScale().x, 1);
    ToolHelper::SetDefaultTransform(nullptr);  // harmless
}

TEST(ToolHelperHtml, ReturnsOnlyWhatWasReadOfAny2xxReply) {
    Engine eng;
    testsupport::LoopbackServer server([](const testsupport::RecordedRequest& r) {
        if (r.target == "/long") return testsupport::Reply::With(200, std::string(500, 'x'));
        if (r.target == "/short") return testsupport::Reply::With(299, "abc");
        // 79 letters and a two-byte character make 81 bytes, so the 80-byte limit falls inside
        // that character.
        if (r.target == "/utf8") return testsupport::Reply::With(200, std::string(79, 'a') + "\xC3\xA9");
        return testsupport::Reply::With(404, "missing");
    });
    // The last three rows fail in different ways, by status, by connection and by scheme, yet all
    // must finish and deliver empty text.
    struct Case {
        std::string url;
        std::string text;
    } cases[] = {
        {server.Url("/long"), std::string(80, 'x')},
        {server.Url("/short"), "abc"},
        {server.Url("/utf8"), std::string(79, 'a')},  // a character cut in half is dropped
        {server.Url("/gone"), ""},
        {"http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::ClosedPort()) + "/", ""},
        {"file:///etc/hostname", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        // A marker that no reply contains, so a callback with empty text can be told from one that
        // never ran.
        std::string got = "unset";
        auto op = ToolHelper::GetHtmlFromUri(c.url, [&](const std::string& t) { got = t; });
        EXPECT_EQ(got, "unset");  // never blocks
        // The limit is measured in real time, as the server answers in real time; a lost reply
        // then fails the assertion below instead of hanging the run.
        auto start = std::chrono::steady_clock::now();
        eng.RunUntil([&] { return op->IsDone() || std::chrono::steady_clock::now() - start > std::chrono::seconds(5); }, 1e9);
        ASSERT_TRUE(op->IsDone());
        EXPECT_EQ(got, c.text);
        EXPECT_EQ(ToolHelper::HtmlText(op->Response()), c.text);
        EXPECT_EQ(op->Request().timeoutSeconds, ToolHelper::HtmlTimeoutSeconds);
    }
}

TEST(VibrationTest, VibratesOnlyWithFocusAndTheSettingOn) {
    Engine eng;
    Device::ClearVibrations();
    Vibration::Vibrate(20);  // no save record yet: on
    // A request without focus is discarded, not kept: 30 is missing from the list even after focus
    // returns. Zero and negative lengths are ignored too.
    eng.SetFocus(false);
    Vibration::Vibrate(30);
    eng.SetFocus(true);
    Vibration::Vibrate(0);
    Vibration::Vibrate(-5);
    EXPECT_EQ(Device::Vibrations(), std::vector<int>{20});

    // From here on a save record exists, so its VIBOn setting decides.
    auto* df = eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
    df->GD.VIBOn = false;
    Vibration::Vibrate(20);
    EXPECT_FALSE(Vibration::Allowed());
    df->GD.VIBOn = true;
    Vibration::Vibrate(30);
    EXPECT_EQ(Device::Vibrations(), (std::vector<int>{20, 30}));
    Device::ClearVibrations();
}

TEST(ToolHelperFormat, FixedDecimalsRoundsHalfAwayFromZeroAndCarries) {
    // Halves move away from zero, so 2.5 gives 3 and -2.5 gives -3. A carry may add a digit (9.999
    // to "10.00"), and a result of zero has no sign. The decimal count is held within 0 to 15: -4
    // acts as 0 and 20 as 15.
    struct Case {
        double in;
        int decimals;
        const char* out;
    } cases[] = {
        {0.125, 2, "0.13"}, {-0.125, 2, "-0.13"}, {2.5, 0, "3"},       {-2.5, 0, "-3"},
        {9.999, 2, "10.00"}, {99.5, 0, "100"},    {-0.001, 2, "0.00"}, {0, 3, "0.000"},
        {1.5, -4, "2"},      {0.1, 20, "0.100000000000000"},           {kNaN, 2, "0"},
    };
    for (auto& c : cases) EXPECT_EQ(ToolHelper::FixedDecimals(c.in, c.decimals), c.out) << c.in;

    // The largest doubles print in full: 309 digits, no carry out of the buffer.
    const std::string big = ToolHelper::FixedDecimals(std::numeric_limits<double>::max(), 15);
    // 309 digits, then the point and 15 decimals.
    EXPECT_EQ(big.size(), 309u + 16u);
    EXPECT_EQ(big.substr(0, 6), "179769");
    // 1e300 has 301 digits, and the minus sign makes 302.
    EXPECT_EQ(ToolHelper::FixedDecimals(-1e300, 0).size(), 302u);
}
