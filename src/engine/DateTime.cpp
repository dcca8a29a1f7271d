#include "engine/DateTime.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

namespace {
// Days since 0001-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468 + 719162;  // shift from 1970 to 0001
}
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z = z - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, double second, Kind kind) {
    int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day));
    int64_t t = days * TicksPerDay + int64_t(hour) * 3600 * TicksPerSecond + int64_t(minute) * 60 * TicksPerSecond +
                int64_t(second * TicksPerSecond + 0.5);
    return DateTime(t, kind);
}

void DateTime::Civil(int& y, int& m, int& d) const { CivilFromDays(ticks_ / TicksPerDay, y, m, d); }
int DateTime::Year() const { int y, m, d; Civil(y, m, d); return y; }
int DateTime::Month() const { int y, m, d; Civil(y, m, d); return m; }
int DateTime::Day() const { int y, m, d; Civil(y, m, d); return d; }
int DateTime::DayOfYear() const {
    int y = Year();
    return int(ticks_ / TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}
int DateTime::DayOfWeek() const { return int((ticks_ / TicksPerDay + 1) % 7); }  // 0001-01-01 was a Monday

std::string DateTime::ToIso() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", Year(), Month(), Day(), Hour(), Minute(),
                  Second(), int(ticks_ % TicksPerSecond));
    return buf;
}

std::string DateTime::Format(const char* p) const {
    std::string out;
    char buf[16];
    while (*p) {
        auto starts = [&](const char* t) { size_t i = 0; for (; t[i]; ++i) if (p[i] != t[i]) return false; return true; };
        if (starts("yyyy")) { std::snprintf(buf, sizeof buf, "%04d", Year()); out += buf; p += 4; }
        else if (starts("MM")) { std::snprintf(buf, sizeof buf, "%02d", Month()); out += buf; p += 2; }
        else if (starts("dd")) { std::snprintf(buf, sizeof buf, "%02d", Day()); out += buf; p += 2; }
        else if (starts("HH")) { std::snprintf(buf, sizeof buf, "%02d", Hour()); out += buf; p += 2; }
        else if (starts("mm")) { std::snprintf(buf, sizeof buf, "%02d", Minute()); out += buf; p += 2; }
        else if (starts("ss")) { std::snprintf(buf, sizeof buf, "%02d", Second()); out += buf; p += 2; }
        else if (starts("fff")) { std::snprintf(buf, sizeof buf, "%03d", Millisecond()); out += buf; p += 3; }
        else out += *p++;
    }
    return out;
}

DateTime DateTime::AddSeconds(double s) const {
    using Limits = std::numeric_limits<int64_t>;
    const double delta = s * double(TicksPerSecond);
    if (std::isnan(delta)) return *this;
    // 2^63 as a double: any delta at or beyond it cannot be held, let alone added.
    constexpr double kEdge = 9223372036854775808.0;
    if (delta >= kEdge) return DateTime(Limits::max(), kind_);
    if (delta <= -kEdge) return DateTime(Limits::min(), kind_);
    int64_t out;
    if (__builtin_add_overflow(ticks_, int64_t(delta), &out)) out = delta > 0 ? Limits::max() : Limits::min();
    return DateTime(out, kind_);
}

double DateTime::SecondsSince(const DateTime& other) const {
    int64_t diff;
    // Far-apart moments lose sub-tick precision only, never overflow.
    if (__builtin_sub_overflow(ticks_, other.ticks_, &diff)) return (double(ticks_) - double(other.ticks_)) / TicksPerSecond;
    return double(diff) / TicksPerSecond;
}

}  // namespace engine
