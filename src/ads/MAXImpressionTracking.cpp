/*
 * Fans one paid impression out to three receivers: analytics, attribution and the SDK's own
 * tracking. The first overload unpacks the mediation record and calls the second, where the
 * reporting happens.
 */
#include "ads/MAXImpressionTracking.h"

#include "ads/AdjustImpressionTracking.h"
#include "ads/FirebaseImpressionTracking.h"
#include "ads/RovaImpressionTracking.h"

void MAXImpressionTracking::LogImpression(const services::AdImpression* info, const TextGetter& getTargetLevel,
                                          const TextGetter& getGroup, const TextGetter& getSubGroup,
                                          const TextGetter& getUserType) {
    if (!info) return;
    LogImpression(info->networkName, info->adUnitIdentifier, info->adFormat, info->placement, info->revenue,
                  getTargetLevel, getGroup, getSubGroup, getUserType);
}

void MAXImpressionTracking::LogImpression(const std::string& adSource, const std::string& adUnitName,
                                          const std::string& adFormat, const std::string& placement, double revenue,
                                          const TextGetter& getTargetLevel, const TextGetter& getGroup,
                                          const TextGetter& getSubGroup, const TextGetter& getUserType) {
    // The revenue is passed on without conversion and labelled USD here and for attribution, so
    // callers must supply dollars.
    FirebaseImpressionTracking::LogImpression("AppLovin", adSource, adUnitName, adFormat, revenue, "USD");
    services::AdRevenueRecord record;
    record.source = "applovin_max_sdk";
    AdjustImpressionTracking::LogImpression(record, adSource, adUnitName, revenue, "USD", placement);
    // This receiver gets neither ad unit name, placement nor currency. The getters are handed on
    // uncalled, so their values are not read in this function.
    RovaImpressionTracking::LogImpression("AppLovin", adSource, adFormat, revenue, getTargetLevel, getGroup,
                                          getSubGroup, getUserType);
}
