#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/FunnelTrackingController.h"
#include "data/TypeBooster.h"
#include "engine/Handle.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"
#include "sdk/AdActionType.h"
#include "sdk/LevelTrackingStatus.h"

// The game's typed wrappers of the publisher SDK's analytics.
// Members arrive with the work that needs them.
class RovaTracking : public engine::SceneSingleton<RovaTracking, ComponentCore> {
public:
    engine::Handle<FunnelTrackingController> funnelTrackingController;  // set with the scene

    // One resource flow as it goes to the SDK. Amounts are 64-bit so big gold sums arrive whole.
    struct ResourceEvent {
        std::string flow;  // "earn" or "spend"
        std::string currency;
        int targetLevel = 0;
        std::string source;
        std::string sourceDetail;
        int64_t amount = 0;
    };

    // Gold and water are sent only for an amount above 0; boosters always.
    void EarnGold(int targetLevel, std::string_view source, std::string_view sourceDetail, int64_t amount) {
        if (amount > 0) Send("earn", "gold", targetLevel, source, sourceDetail, amount);
    }
    void SpendGold(int targetLevel, std::string_view source, std::string_view sourceDetail, int64_t amount) {
        if (amount > 0) Send("spend", "gold", targetLevel, source, sourceDetail, amount);
    }
    // A plant put on the board, as currency "Plant_Level_1"; always sent.
    void EarnBasePlant(int targetLevel, std::string_view source, int64_t amount) {
        Send("earn", "Plant_Level_1", targetLevel, source, "", amount);
    }
    void EarnGem(int targetLevel, std::string_view source, std::string_view sourceDetail, int64_t amount) {
        Send("earn", "gem", targetLevel, source, sourceDetail, amount);
    }
    void EarnWater(int targetLevel, std::string_view source, std::string_view sourceDetail, int64_t amount) {
        if (amount > 0) Send("earn", "water", targetLevel, source, sourceDetail, amount);
    }
    void EarnBooster(TypeBooster type, int targetLevel, int64_t amount, std::string_view source,
                     std::string_view sourceDetail) {
        Send("earn", TypeBoosterName(type), targetLevel, source, sourceDetail, amount);
    }
    void SpendBooster(TypeBooster type, int targetLevel, int64_t amount, std::string_view source,
                      std::string_view sourceDetail) {
        Send("spend", TypeBoosterName(type), targetLevel, source, sourceDetail, amount);
    }

    // Gems spent; sent whatever the amount (0 included).
    void SpendGem(int targetLevel, std::string_view sourceDetail, int64_t amount) {
        Send("spend", "gem", targetLevel, "", sourceDetail, amount);
    }
    // Until the SDK facade is wired in, the events are kept here.
    const std::vector<ResourceEvent>& SentResourceEvents() const { return sent_; }

    // One rewarded-video ad log (ad type videoReward). Kept here until the SDK facade is wired in.
    struct AdVideoLog {
        int targetLevel = 0;
        Rova::Models::AdActionType actionType = Rova::Models::AdActionType::start;
        std::string adWhere;
    };
    void AdViewVideoAd(int targetLevel, Rova::Models::AdActionType actionType, std::string_view adWhere) {
        adVideoLogs_.push_back({targetLevel, actionType, std::string(adWhere)});
    }
    const std::vector<AdVideoLog>& AdVideoLogs() const { return adVideoLogs_; }

    // Level progress ("level_log") and viewed interstitials. Kept here until the SDK facade is
    // wired in.
    struct LevelLogEntry {
        int currentLevel = 0;
        Rova::Models::LevelTrackingStatus status = Rova::Models::LevelTrackingStatus::start;
    };
    void LevelLog(int currentLevel, Rova::Models::LevelTrackingStatus status) {
        levelLogs_.push_back({currentLevel, status});
    }
    const std::vector<LevelLogEntry>& LevelLogs() const { return levelLogs_; }
    void AdViewedIntestitialAd(int targetLevel, std::string_view adWhere) {
        interstitialViews_.push_back({targetLevel, Rova::Models::AdActionType::view, std::string(adWhere)});
    }
    const std::vector<AdVideoLog>& InterstitialViews() const { return interstitialViews_; }

private:
    std::vector<AdVideoLog> adVideoLogs_;
    std::vector<AdVideoLog> interstitialViews_;
    std::vector<LevelLogEntry> levelLogs_;

public:

    // Water spent (lab research); sent only for an amount above 0.
    void SpendWater(int targetLevel, std::string_view sourceDetail, int64_t amount) {
        if (amount > 0) Send("spend", "water", targetLevel, "", sourceDetail, amount);
    }

private:
    void Send(std::string_view flow, std::string_view currency, int targetLevel, std::string_view source,
              std::string_view sourceDetail, int64_t amount) {
        sent_.push_back({std::string(flow), std::string(currency), targetLevel, std::string(source),
                         std::string(sourceDetail), amount});
    }
    std::vector<ResourceEvent> sent_;
};
