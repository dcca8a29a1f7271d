#pragma once
#include <vector>

#include "ads/AdsSetting.h"

// A holder of quota rules; nothing reads it (the facade keeps its own array).
struct AdsSettings {
    std::vector<AdsSetting> adsSettings;
};
