/*
 * Completes an ad-revenue record with the details of one impression and passes it to the
 * attribution service.
 */
#include "ads/AdjustImpressionTracking.h"

#include "services/Services.h"

// The record is taken by value, so the caller's copy stays unchanged.
void AdjustImpressionTracking::LogImpression(services::AdRevenueRecord record, const std::string& adSource,
                                             const std::string& adUnitName, double revenue,
                                             const std::string& currencyCode, const std::string& placement) {
    record.revenue = revenue;
    record.currency = currencyCode;
    record.network = adSource;
    record.unit = adUnitName;
    // An empty placement keeps the one already in the record.
    if (!placement.empty()) record.placement = placement;
    services::Services::Attribution().TrackAdRevenue(record);
}
