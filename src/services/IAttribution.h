#pragma once
#include <functional>
#include <string>

#include "services/AdRevenueRecord.h"
#include "services/AttributionConfig.h"

namespace services {

// The attribution SDK: started once, then fed ad-revenue records. It runs on its own.
class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
    // The device id the attribution service gave this install, handed to `done` on a later
    // frame; "" while it has none yet (not started, or its first session not answered).
    virtual void GetAdidAsync(std::function<void(const std::string&)> done) = 0;
    // Version text of the attribution SDK linked into the app.
    virtual std::string SdkVersion() const = 0;
};

}  // namespace services
