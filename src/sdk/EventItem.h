#pragma once
#include <string>
#include <vector>

#include "sdk/Parameter.h"

namespace Rova::Models {

// One analytics event: a name and its parameters in sending order.
class EventItem {
public:
    EventItem() = default;
    explicit EventItem(std::string eventName_) : eventName(std::move(eventName_)) {}
    EventItem(std::string eventName_, std::vector<Parameter> parameters_)
        : eventName(std::move(eventName_)), parameters(std::move(parameters_)) {}

    // A parameter of the same name is taken out first, so a replaced one moves to the end.
    void AddParameter(Parameter parameter);

    std::string eventName;
    std::vector<Parameter> parameters;

    bool operator==(const EventItem&) const = default;
    static constexpr const char* FullName = "Rova.Models.EventItem";
    template <class V>
    void Fields(V& v) { v("eventName", eventName); v("parameters", parameters); }
};

}  // namespace Rova::Models
