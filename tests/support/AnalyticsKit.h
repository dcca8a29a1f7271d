/*
 * Turns the events held by the local analytics service into text lines that tests can compare. The
 * other helpers build on `Local` and `Lines`, and the lines are rebuilt from the service at each
 * call.
 */
#pragma once
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "engine/JsonUtil.h"
#include "services/LocalAnalyticsEvents.h"
#include "services/Services.h"

// What reached the analytics stand-in, as "<event> <name>=<value> ..." lines.
namespace analyticskit {

// Null when the registry holds another kind of service; the helpers then do nothing or return
// empty results.
inline services::LocalAnalyticsEvents* Local() {
    return dynamic_cast<services::LocalAnalyticsEvents*>(&services::Services::AnalyticsEvents());
}

inline void Clear() {
    if (auto* l = Local()) l->Clear();
}

inline std::vector<std::string> Lines() {
    std::vector<std::string> out;
    auto* l = Local();
    if (!l) return out;
    for (const auto& e : l->Events()) {
        std::string line = e.name;
        for (const auto& p : e.parameters) {
            line += " " + p.name + "=";
            // An event "buy" with the string id "x" and the integer n 3 becomes "buy id=x n=3".
            if (auto* s = std::get_if<std::string>(&p.value)) line += *s;
            else if (auto* i = std::get_if<long long>(&p.value)) line += std::to_string(*i);
            else line += engine::JsonUtil::Json(std::get<double>(p.value)).dump();
        }
        out.push_back(line);
    }
    return out;
}

// Matches whole lines, so every parameter must be given, in logged order.
inline bool Logged(const std::string& line) {
    auto lines = Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline std::string Last() {
    auto lines = Lines();
    return lines.empty() ? std::string() : lines.back();
}

inline std::string UserProperty(const std::string& name) {
    auto* l = Local();
    return l ? l->UserProperty(name) : std::string();
}

}  // namespace analyticskit
