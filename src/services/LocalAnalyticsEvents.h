#pragma once
#include <map>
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
    void SetUserProperty(const std::string& name, const std::string& value) override { properties_[name] = value; }
    const std::vector<Event>& Events() const { return events_; }
    // The last value set for `name` ("" when never set).
    std::string UserProperty(const std::string& name) const {
        auto it = properties_.find(name);
        return it == properties_.end() ? std::string() : it->second;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events_) n += e.name == name;
        return n;
    }
    void Clear() {
        events_.clear();
        properties_.clear();
    }

private:
    std::vector<Event> events_;
    std::map<std::string, std::string> properties_;
};

}  // namespace services
