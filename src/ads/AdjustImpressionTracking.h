#pragma once
#include <string>

#include "services/AdRevenueRecord.h"

// The attribution service's ad-revenue record. The caller makes the record with its source.
class AdjustImpressionTracking {
public:
    static void LogImpression(services::AdRevenueRecord record, const std::string& adSource,
                              const std::string& adUnitName, double revenue, const std::string& currencyCode,
                              const std::string& placement);
};
