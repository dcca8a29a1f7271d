#pragma once
#include <string>
#include <vector>

#include "services/AnalyticsParameter.h"

namespace services {

// The outside analytics service's events. Logging is fire-and-forget.
class IAnalyticsEvents {
public:
    virtual ~IAnalyticsEvents() = default;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace services
