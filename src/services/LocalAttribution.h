#pragma once
#include <optional>
#include <vector>

#include "services/IAttribution.h"

namespace services {

// In-process attribution: keeps the start configuration and every revenue record.
class LocalAttribution : public IAttribution {
public:
    void Start(const AttributionConfig& config) override {
        ++starts_;
        config_ = config;
    }
    void TrackAdRevenue(const AdRevenueRecord& record) override { revenue_.push_back(record); }

    int Starts() const { return starts_; }
    const std::optional<AttributionConfig>& Config() const { return config_; }
    const std::vector<AdRevenueRecord>& Revenue() const { return revenue_; }

private:
    int starts_ = 0;
    std::optional<AttributionConfig> config_;
    std::vector<AdRevenueRecord> revenue_;
};

}  // namespace services
