#pragma once
#include <string>
#include <variant>

namespace services {

// One parameter of an analytics event: text, whole number or double.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, long long, double> value;
};

}  // namespace services
