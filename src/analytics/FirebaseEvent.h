#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneSingleton.h"

// The game's named events for the outside analytics service: offers, boosters, rewards and
// skills, sent at once. Stage values are passed in ready-made ("sg" + the 1-based stage).
// The game scene carries the one instance; the operations keep no state, so callers reach them
// through the class whether or not the scene is up.
class FirebaseEvent : public engine::SceneSingleton<FirebaseEvent, engine::Component> {
public:
    static void SetUserProperty(const std::string& name, const std::string& value);
    // Any event with text parameters, in the order given.
    static void LogEvent(const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& parameters);

    // These two never let an analytics failure reach the payout or the ad that called them.
    static void LogEventAdFullDefense(const std::string& source);
    static void LogEventAdReward(const std::string& source, const std::string& stage);

    static void LogEventBuyAngryBoost(const std::string& type, const std::string& stage);
    static void LogEventBuyFairyBonus(const std::string& type, const std::string& stage);
    static void LogEventOfflineReward(const std::string& type, const std::string& stage);
    static void LogEventWatchAdInShop(const std::string& stage);
    static void LogEventBuyGoldenPlant(const std::string& type, const std::string& stage);
    static void LogEventUnlockSlot(const std::string& type, const std::string& stage);
    static void LogEventBuyDoubleRichBoost(const std::string& type, const std::string& stage);
    static void LogEventBuyAutoMerge(const std::string& type, const std::string& stage);
    static void LogEventUpgradeSkill(const std::string& skill, const std::string& stage);
    // The event's name and its first parameter's name are both `skillName`.
    static void LogEventUnlockSkill(const std::string& skillName, const std::string& skill, const std::string& stage);
};
