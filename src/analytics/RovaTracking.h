#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "analytics/FunnelTrackingController.h"
#include "data/ResourceFlow.h"
#include "data/TypeBooster.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"
#include "sdk/AdActionType.h"
#include "sdk/LevelTrackingStatus.h"

// The game's typed wrappers of the publisher SDK's analytics: the stage as its 1-based number,
// the player's user class added, group and sub-group always empty.
class RovaTracking : public engine::SceneSingleton<RovaTracking, ComponentCore> {
public:
    engine::Handle<FunnelTrackingController> funnelTrackingController;  // set with the scene

    // Listens to the game state's earns and spends while it is the live tracker.
    void Awake() override;
    void OnDestroy() override;

    // Gold and water are sent only for an amount above 0; boosters always.
    void EarnGold(int targetLevel, std::string_view source, std::string_view sourceDetail, int64_t amount) {
        if (amount > 0) Send(true, "gold", targetLevel, source, sourceDetail, amount);
    }
    void SpendGold(int targetLevel, std::string_view source, std::string_view sourceDetail, int64_t amount) {
        if (amount > 0) Send(false, "gold", targetLevel, source, sourceDetail, amount);
    }
    // A plant put on the board, as currency "Plant_Level_1"; always sent.
    void EarnBasePlant(int targetLevel, std::string_view source, int64_t amount) {
        Send(true, "Plant_Level_1", targetLevel, source, "", amount);
    }
    void EarnGem(int targetLevel, std::string_view source, std::string_view sourceDetail, int64_t amount) {
        Send(true, "gem", targetLevel, source, sourceDetail, amount);
    }
    void EarnWater(int targetLevel, std::string_view source, std::string_view sourceDetail, int64_t amount) {
        if (amount > 0) Send(true, "water", targetLevel, source, sourceDetail, amount);
    }
    void SpendWater(int targetLevel, std::string_view sourceDetail, int64_t amount) {
        Send(false, "water", targetLevel, "", sourceDetail, amount);
    }
    void EarnBooster(TypeBooster type, int targetLevel, int64_t amount, std::string_view source,
                     std::string_view sourceDetail) {
        Send(true, TypeBoosterName(type), targetLevel, source, sourceDetail, amount);
    }
    void SpendBooster(TypeBooster type, int targetLevel, int64_t amount, std::string_view source,
                      std::string_view sourceDetail) {
        Send(false, TypeBoosterName(type), targetLevel, source, sourceDetail, amount);
    }
    // Gems spent; sent whatever the amount (0 included).
    void SpendGem(int targetLevel, std::string_view sourceDetail, int64_t amount) {
        Send(false, "gem", targetLevel, "", sourceDetail, amount);
    }

    // One rewarded-video ad log (ad type videoReward).
    void AdViewVideoAd(int targetLevel, Rova::Models::AdActionType actionType, std::string_view adWhere);
    // Level progress ("level_log"), timed by the SDK's level stopwatch.
    void LevelLog(int currentLevel, Rova::Models::LevelTrackingStatus status);
    void AdViewedIntestitialAd(int targetLevel, std::string_view adWhere);

    // The user class text every event carries ("" before the classification).
    static std::string UserType();

private:
    void Report(const ResourceFlow& flow);
    void Send(bool earn, std::string_view currency, int targetLevel, std::string_view source,
              std::string_view sourceDetail, int64_t amount);

    engine::Subscriptions flowSub_;
};
