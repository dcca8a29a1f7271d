#include "ads/AdsData.h"

#include "engine/DateTime.h"
#include "engine/WallClock.h"

double AdsData::Now() {
    const int64_t ticks = engine::WallClock::Current().UtcNow().Ticks() - engine::DateTime::Epoch2000Ticks;
    return double(ticks) / double(engine::DateTime::TicksPerSecond);
}

bool AdsData::CanShowAds(const AdsSetting& setting, double now) {
    const double elapsed = now - adsTimeStamp;
    if (elapsed > ResetSeconds) adsCount = 0;
    return adsCount < setting.adsQuota && elapsed > setting.adsCooldown;
}

void AdsData::OnShowAds(double now) {
    ++adsCount;
    adsTimeStamp = now;
}

int AdsData::GetAdsCooldown(const AdsSetting& setting, double now) const {
    const int left = int((adsTimeStamp + setting.adsCooldown - now) / 60);
    return left > 1 ? left : 1;
}

int AdsData::GetAdsCooldownSecond(const AdsSetting& setting, double now) const {
    const int left = int(adsTimeStamp + setting.adsCooldown - now);
    return left > 1 ? left : 1;
}
