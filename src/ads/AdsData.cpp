/*
 * Applies one counter's quota, cool-down and 18-hour reset. Callers pass in `now`, measured on the
 * scale Now() gives, and a recorded show moves the stamp from which both the next check and the
 * cool-down getters measure.
 */
#include "ads/AdsData.h"

#include <algorithm>
#include <cmath>

#include "engine/DateTime.h"
#include "engine/WallClock.h"

double AdsData::Now() {
    const int64_t ticks = engine::WallClock::Current().UtcNow().Ticks() - engine::DateTime::Epoch2000Ticks;
    return double(ticks) / double(engine::DateTime::TicksPerSecond);
}

bool AdsData::CanShowAds(const AdsSetting& setting, double now) {
    const double elapsed = now - adsTimeStamp;
    if (elapsed > ResetSeconds) adsCount = 0;
    // Both limits must hold: with quota 1, one show blocks until the reset even after the
    // cool-down. The comparison is strict, so 1800 seconds elapsed of 1800 still refuses.
    return adsCount < setting.adsQuota && elapsed > setting.adsCooldown;
}

bool AdsData::Clamp(double now) {
    const int count = std::clamp(adsCount, 0, MaxCount);
    double stamp = adsTimeStamp;
    // NaN and infinity are caught first, as NaN would slip through the comparisons.
    if (!std::isfinite(stamp) || stamp < 0) stamp = 0;
    if (stamp > now) stamp = now;
    const bool changed = count != adsCount || stamp != adsTimeStamp;
    adsCount = count;
    adsTimeStamp = stamp;
    return changed;
}

namespace {
// Whole units left, as an int whatever the inputs.
int WholeLeft(double left) {
    if (!std::isfinite(left) || left < 1) return 1;
    // Bounded before the cast, because converting an out-of-range double to int is undefined. 1.5
    // minutes left gives 1.
    return left >= 2147483647.0 ? 2147483647 : int(left);
}
}  // namespace

void AdsData::OnShowAds(double now) {
    if (adsCount < MaxCount) ++adsCount;
    adsTimeStamp = now;
}

int AdsData::GetAdsCooldown(const AdsSetting& setting, double now) const {
    return WholeLeft((adsTimeStamp + setting.adsCooldown - now) / 60);
}

int AdsData::GetAdsCooldownSecond(const AdsSetting& setting, double now) const {
    return WholeLeft(adsTimeStamp + setting.adsCooldown - now);
}
