#pragma once
// A read of the SDK's analytics event queue, for tests that check what the game reported: the
// events waiting to be sent, by name, and their parameters as the server will read them.
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/AdActionType.h"
#include "sdk/EventItem.h"
#include "sdk/LevelTrackingStatus.h"
#include "sdk/RovaBehaviour.h"

namespace eventkit {

// Everything queued now, head first; with a name, only the events of that name.
inline std::vector<Rova::Models::EventItem> Queued(const std::string& eventName = {}) {
    std::vector<Rova::Models::EventItem> out;
    for (auto& e : Rova::Core::RovaBehaviour::RequestQueue().Snapshot())
        if (eventName.empty() || e.eventName == eventName) out.push_back(std::move(e));
    return out;
}

// The value of the parameter `name`, or "<absent>".
inline std::string Param(const Rova::Models::EventItem& e, const std::string& name) {
    for (auto& p : e.parameters)
        if (p.name == name) return p.value;
    return "<absent>";
}

// The parameter names in sending order.
inline std::vector<std::string> Names(const Rova::Models::EventItem& e) {
    std::vector<std::string> out;
    for (auto& p : e.parameters) out.push_back(p.name);
    return out;
}

// The game's resource flows ("resource_log"), as the server reads them.
struct ResourceEvent {
    std::string flow;  // "earn" or "spend"
    std::string currency;
    int targetLevel = 0;
    std::string source;
    std::string sourceDetail;
    int64_t amount = 0;
    std::string userType;
};
inline std::vector<ResourceEvent> ResourceEvents() {
    std::vector<ResourceEvent> out;
    for (auto& e : Queued("resource_log")) {
        const std::string flow = Param(e, "flowType");
        out.push_back({flow == "1" ? "earn" : flow == "2" ? "spend" : flow, Param(e, "currency"),
                       std::stoi(Param(e, "targetLevel")), Param(e, "source"), Param(e, "sourceDetail"),
                       std::stoll(Param(e, "amount")), Param(e, "userType")});
    }
    return out;
}

// Ad logs ("ads_log") of one ad type (2 rewarded video, 1 interstitial).
struct AdLog {
    int targetLevel = 0;
    Rova::Models::AdActionType actionType = Rova::Models::AdActionType::start;
    std::string adWhere;
};
inline std::vector<AdLog> AdLogs(int adType) {
    std::vector<AdLog> out;
    for (auto& e : Queued("ads_log"))
        if (Param(e, "adType") == std::to_string(adType))
            out.push_back({std::stoi(Param(e, "targetLevel")),
                           Rova::Models::AdActionType(std::stoi(Param(e, "actionType"))), Param(e, "adWhere")});
    return out;
}
inline std::vector<AdLog> AdVideoLogs() { return AdLogs(2); }
inline std::vector<AdLog> InterstitialViews() { return AdLogs(1); }

// Level progress ("level_log").
struct LevelLog {
    int currentLevel = 0;
    Rova::Models::LevelTrackingStatus status = Rova::Models::LevelTrackingStatus::start;
    int64_t duration = 0;
};
inline Rova::Models::LevelTrackingStatus StatusNamed(const std::string& name) {
    using S = Rova::Models::LevelTrackingStatus;
    return name == "win" ? S::win : name == "lose" ? S::lose : name == "quit" ? S::quit : S::start;
}
inline std::vector<LevelLog> LevelLogs() {
    std::vector<LevelLog> out;
    for (auto& e : Queued("level_log"))
        out.push_back({std::stoi(Param(e, "currentLevel")), StatusNamed(Param(e, "levelStatus")), std::stoll(Param(e, "duration"))});
    return out;
}

inline void Clear() { Rova::Core::RovaBehaviour::RequestQueue().Clear(); }

// Empties the queue for one test and again afterwards.
struct Scope {
    Scope() { Clear(); }
    ~Scope() { Clear(); }
};

}  // namespace eventkit
