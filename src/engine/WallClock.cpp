/*
 * Picks the clock that callers read, an installed one or else the system's, and builds the
 * system's time and zone offset from the platform.
 */
#include "engine/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
std::shared_ptr<WallClock>& Slot() {
    static std::shared_ptr<WallClock> clock;
    return clock;
}
}  // namespace

WallClock& WallClock::Current() {
    static SystemWallClock system;
    auto& s = Slot();
    // A reference to an installed clock lasts only while something owns it; Install drops the
    // slot's share.
    return s ? *s : static_cast<WallClock&>(system);
}

void WallClock::Install(std::shared_ptr<WallClock> clock) { Slot() = std::move(clock); }

DateTime SystemWallClock::UtcNow() const {
    using namespace std::chrono;
    auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // Ten ticks make one microsecond.
    return DateTime(DateTime::UnixEpochTicks + us * 10, DateTime::Kind::Utc);
}

double SystemWallClock::UtcOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return double(local.tm_gmtoff);
}

}  // namespace engine
