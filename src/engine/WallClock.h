#pragma once
#include <memory>

#include "engine/DateTime.h"

namespace engine {

// The device's date and time. Separate from the frame clocks: it runs on while the app is
// paused, and tests set it (and the zone offset) by hand.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual double UtcOffsetSeconds() const = 0;
    DateTime Now() const {
        return DateTime(UtcNow().Ticks() + int64_t(UtcOffsetSeconds() * DateTime::TicksPerSecond), DateTime::Kind::Local);
    }
    DateTime Today() const { return Now().Date(); }

    // The clock the game reads; the system clock unless a test installed another.
    static WallClock& Current();
    static void Install(std::shared_ptr<WallClock> clock);  // nullptr restores the system clock
};

class SystemWallClock : public WallClock {
public:
    DateTime UtcNow() const override;
    double UtcOffsetSeconds() const override;
};

// A clock that only moves when told to.
class ManualWallClock : public WallClock {
public:
    explicit ManualWallClock(DateTime utc = DateTime::FromCivil(2026, 1, 1, 12, 0, 0, DateTime::Kind::Utc),
                             double offsetSeconds = 0)
        : utc_(utc), offset_(offsetSeconds) {}
    DateTime UtcNow() const override { return utc_; }
    double UtcOffsetSeconds() const override { return offset_; }
    void SetUtc(DateTime utc) { utc_ = DateTime(utc.Ticks(), DateTime::Kind::Utc); }
    // Sets the clock so that local time reads `local`.
    void SetLocal(DateTime local) {
        utc_ = DateTime(local.Ticks() - int64_t(offset_ * DateTime::TicksPerSecond), DateTime::Kind::Utc);
    }
    void SetOffset(double seconds) { offset_ = seconds; }
    void Advance(double seconds) { utc_ = utc_.AddSeconds(seconds); }

private:
    DateTime utc_;
    double offset_;
};

}  // namespace engine
