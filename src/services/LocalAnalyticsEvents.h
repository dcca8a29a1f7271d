#pragma once
#include <string>
#include <vector>

#include "services/IAnalyticsEvents.h"

namespace services {

// In-process analytics: keeps every event in order.
class LocalAnalyticsEvents : public IAnalyticsEvents {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        events_.push_back({name, parameters});
    }
    const std::vector<Event>& Events() const { return events_; }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events_) n += e.name == name;
        return n;
    }
    void Clear() { events_.clear(); }

private:
    std::vector<Event> events_;
};

}  // namespace services
