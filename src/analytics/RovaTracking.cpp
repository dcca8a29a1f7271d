/*
 * Feeds resource, ad and level events to the SDK. Resource flows announced by DataManager reach
 * Report, which picks a typed wrapper by resource and direction; the wrappers meet in Send, which
 * adds the player's class. Ad and level events go to the SDK without passing Send. The
 * subscription is made in Awake and dropped in OnDestroy.
 */
#include "analytics/RovaTracking.h"

#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "sdk/AdType.h"
#include "sdk/FlowType.h"
#include "sdk/RovaAnalytics.h"

using Rova::Analytics::RovaAnalytics;

void RovaTracking::Awake() {
    SceneSingleton::Awake();
    // Clearing first keeps a repeated Awake from leaving two listeners, which would send each flow
    // twice.
    flowSub_.Clear();
    flowSub_.Add(DataManager::OnResourceFlow.Subscribe([this](const ResourceFlow& flow) {
        // Silences a second tracker that is not the live instance, which would otherwise report
        // the same flow again.
        if (Instance() == this) Report(flow);
    }));
}

void RovaTracking::OnDestroy() {
    // The listener captures a raw `this`, so it must be gone before the object is; it is dropped
    // ahead of the base teardown.
    flowSub_.Clear();
    SceneSingleton::OnDestroy();
}

void RovaTracking::Report(const ResourceFlow& flow) {
    using R = ResourceFlow::Resource;
    switch (flow.resource) {
        case R::Gold:
            if (flow.earn) EarnGold(flow.targetLevel, flow.source, flow.sourceDetail, flow.amount);
            else SpendGold(flow.targetLevel, flow.source, flow.sourceDetail, flow.amount);
            break;
        // Only earned water is reported from a flow. A spend passes through without an event, and
        // SpendWater has to be called directly to send one.
        case R::Water:
            if (flow.earn) EarnWater(flow.targetLevel, flow.source, flow.sourceDetail, flow.amount);
            break;
        case R::Booster:
            // The booster wrappers take the amount before the source, unlike those for gold and
            // water.
            if (flow.earn) EarnBooster(flow.booster, flow.targetLevel, flow.amount, flow.source, flow.sourceDetail);
            else SpendBooster(flow.booster, flow.targetLevel, flow.amount, flow.source, flow.sourceDetail);
            break;
    }
}

std::string RovaTracking::UserType() {
    auto* factory = DataFactory::Instance();
    // Also empty while no DataFactory exists, so early events still go out, just without a class.
    return factory ? factory->UserType() : std::string();
}

void RovaTracking::Send(bool earn, std::string_view currency, int targetLevel, std::string_view source,
                        std::string_view sourceDetail, int64_t amount) {
    RovaAnalytics::ResourceLog(std::to_string(targetLevel), earn ? Rova::Models::FlowType::earn : Rova::Models::FlowType::spend,
                               std::string(currency), std::string(source), std::string(sourceDetail), amount, "",
                               UserType(), "");
}

void RovaTracking::AdViewVideoAd(int targetLevel, Rova::Models::AdActionType actionType, std::string_view adWhere) {
    RovaAnalytics::AdsLog(std::to_string(targetLevel), Rova::Models::AdType::videoReward, std::string(adWhere), "",
                          UserType(), actionType, "");
}

void RovaTracking::AdViewedIntestitialAd(int targetLevel, std::string_view adWhere) {
    RovaAnalytics::AdsLog(std::to_string(targetLevel), Rova::Models::AdType::interstitial, std::string(adWhere), "",
                          UserType(), Rova::Models::AdActionType::view, "");
}

void RovaTracking::LevelLog(int currentLevel, Rova::Models::LevelTrackingStatus status) {
    const std::string level = std::to_string(currentLevel);
    // Read once, so the SDK event and the log line below show the same class.
    const std::string userType = UserType();
    RovaAnalytics::LevelLog(level, status, "", userType, "");
    // Indexed by the numeric value of the status, so the names must follow the enum's order. A
    // value outside 0 to 3 is logged as its number.
    static constexpr const char* kNames[] = {"start", "win", "lose", "quit"};
    const int s = int(status);
    engine::Log::Info("LevelLog: " + level + " - " + (s >= 0 && s < 4 ? kNames[s] : std::to_string(s)) + " - " + userType);
}
