#pragma once
#include <string>

#include "ads/TextGetter.h"
#include "services/AdImpression.h"

// A paid impression of the ad mediation SDK, to the analytics service, attribution and the SDK.
class MAXImpressionTracking {
public:
    // Nothing when `info` is absent.
    static void LogImpression(const services::AdImpression* info, const TextGetter& getTargetLevel,
                              const TextGetter& getGroup, const TextGetter& getSubGroup, const TextGetter& getUserType);
    static void LogImpression(const std::string& adSource, const std::string& adUnitName, const std::string& adFormat,
                              const std::string& placement, double revenue, const TextGetter& getTargetLevel,
                              const TextGetter& getGroup, const TextGetter& getSubGroup, const TextGetter& getUserType);
};
