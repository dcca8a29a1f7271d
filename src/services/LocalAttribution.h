#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/IAttribution.h"
#include "services/ServiceDelay.h"

namespace services {

// In-process attribution: keeps the start configuration and every revenue record. Once started
// it knows its device id (tests may set another, or "" for one that has not answered yet).
class LocalAttribution : public IAttribution {
public:
    static constexpr const char* kDefaultAdid = "local-attribution-adid";
    static constexpr const char* kSdkVersion = "local-attribution-1.0";

    void Start(const AttributionConfig& config) override {
        ++starts_;
        config_ = config;
    }
    void TrackAdRevenue(const AdRevenueRecord& record) override { revenue_.push_back(record); }
    void GetAdidAsync(std::function<void(const std::string&)> done) override;
    std::string SdkVersion() const override { return kSdkVersion; }

    // The id answered once started; "" keeps the answers empty.
    void SetAdid(std::string adid) { adid_ = std::move(adid); }
    void SetDelay(ServiceDelay d) { delay_ = d; }

    int Starts() const { return starts_; }
    int AdidRequests() const { return adidRequests_; }
    const std::optional<AttributionConfig>& Config() const { return config_; }
    const std::vector<AdRevenueRecord>& Revenue() const { return revenue_; }

private:
    int starts_ = 0;
    int adidRequests_ = 0;
    std::optional<AttributionConfig> config_;
    std::vector<AdRevenueRecord> revenue_;
    std::string adid_ = kDefaultAdid;
    ServiceDelay delay_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace services
