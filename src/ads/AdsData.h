#pragma once
#include <string>

#include "ads/AdsSetting.h"

// One named ad counter. Times are UTC seconds since 2000-01-01 with the fraction.
struct AdsData {
    static constexpr double ResetSeconds = 64800;  // 18 hours: the count starts again

    std::string adsName;
    int adsCount = 0;
    double adsTimeStamp = 0;  // last counted show; 0 when never shown

    AdsData() = default;
    explicit AdsData(std::string name) : adsName(std::move(name)) {}

    // Resets the count in memory once 18 hours have passed.
    bool CanShowAds(const AdsSetting& setting, double now);
    void OnShowAds(double now);
    // Minutes / seconds left of the cool-down, at least 1.
    int GetAdsCooldown(const AdsSetting& setting, double now) const;
    int GetAdsCooldownSecond(const AdsSetting& setting, double now) const;

    // Brings values read from the file into range: a count of 0 to MaxCount and a stamp between
    // 0 and `now` (a show cannot lie ahead). True when something had to change.
    bool Clamp(double now);
    static constexpr int MaxCount = 1000000;

    // Current UTC time as the counters count it.
    static double Now();

    template <class V>
    void Fields(V& v) {
        v("adsName", adsName);
        v("adsCount", adsCount);
        v("adsTimeStamp", adsTimeStamp);
    }
};
