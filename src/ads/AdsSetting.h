#pragma once
#include <string>

// One quota rule of the ad counters: `adsQuota` shows, then a cool-down of `adsCooldown` seconds.
struct AdsSetting {
    std::string adsName = "default";
    int adsQuota = 1;
    int adsCooldown = 1800;
};
