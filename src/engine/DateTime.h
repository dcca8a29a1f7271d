#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A calendar moment counted in 100 ns ticks since 0001-01-01 00:00:00, with whether it is a
// local wall-clock value or UTC. Arithmetic never converts between the two.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86400;
    static constexpr int64_t UnixEpochTicks = 621355968000000000;  // 1970-01-01
    static constexpr int64_t Epoch2000Ticks = 630822816000000000;  // 2000-01-01

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, Kind kind = Kind::Unspecified) : ticks_(ticks), kind_(kind) {}
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0,
                              Kind kind = Kind::Unspecified);

    int64_t Ticks() const { return ticks_; }
    Kind GetKind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int((ticks_ % TicksPerDay) / (TicksPerSecond * 3600)); }
    int Minute() const { return int((ticks_ % (TicksPerSecond * 3600)) / (TicksPerSecond * 60)); }
    int Second() const { return int((ticks_ % (TicksPerSecond * 60)) / TicksPerSecond); }
    int Millisecond() const { return int((ticks_ % TicksPerSecond) / 10000); }
    int DayOfYear() const;          // 1 .. 366
    int DayOfWeek() const;          // 0 = Sunday
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }
    // Saturates at the ends of the tick range instead of overflowing; NaN adds nothing.
    DateTime AddSeconds(double s) const;
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    // Seconds from `other` to this.
    double SecondsSince(const DateTime& other) const;
    double UnixSeconds() const { return double(ticks_ - UnixEpochTicks) / TicksPerSecond; }
    // "yyyy-MM-ddTHH:mm:ss.fffffff" (ISO 8601, no zone designator).
    std::string ToIso() const;
    std::string Format(const char* pattern) const;  // yyyy MM dd HH mm ss fff

    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }

private:
    void Civil(int& y, int& m, int& d) const;
    int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

}  // namespace engine
