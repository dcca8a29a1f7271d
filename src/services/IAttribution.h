#pragma once

#include "services/AdRevenueRecord.h"
#include "services/AttributionConfig.h"

namespace services {

// The attribution SDK: started once, then fed ad-revenue records. It runs on its own.
class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace services
