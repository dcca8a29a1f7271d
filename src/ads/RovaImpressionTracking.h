#pragma once
#include <string>

#include "ads/TextGetter.h"

// The publisher SDK's "ad_impression_log" event. Skipped without a level getter.
class RovaImpressionTracking {
public:
    static void LogImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adFormat,
                              double revenue, const TextGetter& getTargetLevel, const TextGetter& getGroup,
                              const TextGetter& getSubGroup, const TextGetter& getUserType);
};
