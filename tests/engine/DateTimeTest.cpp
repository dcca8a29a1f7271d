/*
 * Checks DateTime's arithmetic on 64-bit ticks, mostly at the ends of the range. Offsets come in
 * as double seconds, which can be far larger than the ticks can hold, infinite or not a number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/DateTime.h"

using engine::DateTime;

// Adding and measuring never overflows: moments at the ends of the tick range saturate.
TEST(DateTimeArithmetic, AddingAndMeasuringAtTheEndsOfTheRangeNeverOverflows) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    const DateTime now = DateTime::FromCivil(2026, 1, 1, 12, 0, 0, DateTime::Kind::Utc);

    // A second is 10,000,000 ticks, so 90 s add 900,000,000.
    EXPECT_EQ(now.AddSeconds(90).Ticks(), now.Ticks() + 900'000'000);
    EXPECT_EQ(now.AddSeconds(-1.5).Ticks(), now.Ticks() - 15'000'000);
    // The result keeps the kind of the moment it was made from.
    EXPECT_EQ(now.AddSeconds(90).GetKind(), DateTime::Kind::Utc);

    // In the last row double(kMax) rounds up to 2^63, one past the largest tick, so the result has
    // to be limited before it is converted to an integer.
    struct Row {
        const char* name;
        DateTime from;
        double seconds;
        int64_t ticks;
    } rows[] = {
        {"far past the top", now, 1e300, kMax},
        {"far below the bottom", now, -1e300, kMin},
        {"infinity", now, INFINITY, kMax},
        {"minus infinity", now, -INFINITY, kMin},
        {"NaN adds nothing", now, NAN, now.Ticks()},
        {"just past the top", DateTime(kMax - 10), 1.0, kMax},
        {"just below the bottom", DateTime(kMin + 10), -1.0, kMin},
        {"the widest offset a login can measure", DateTime(0), double(kMax) / 1e7, kMax},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.from.AddSeconds(row.seconds).Ticks(), row.ticks);
    }

    // A difference wider than the tick range is measured, not wrapped.
    EXPECT_GT(DateTime(kMax).SecondsSince(DateTime(kMin)), 1.8e12);
    // kMin alone is about 9.22e11 seconds below zero, so subtracting a positive now as integers
    // would wrap round to a positive difference.
    EXPECT_LT(DateTime(kMin).SecondsSince(now), -9.2e11);
    EXPECT_DOUBLE_EQ(now.AddSeconds(90).SecondsSince(now), 90.0);
}
