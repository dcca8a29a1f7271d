#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

// Events for the outside analytics service.
// Members arrive with the work that needs them.
class FirebaseEvent {
public:
    // Sets a user property of the analytics service. Placeholder: keeps the last value per name.
    static void SetUserProperty(const std::string& name, const std::string& value) { userProperties[name] = value; }
    static inline std::map<std::string, std::string> userProperties;

    // Events "BuyGoldenPlant" and "AdFullDefense". Placeholders: each call is kept as
    // "<event> <values>".
    static void LogEventBuyGoldenPlant(const std::string& type, const std::string& stage) {
        loggedEvents.push_back("BuyGoldenPlant " + type + " " + stage);
    }
    static void LogEventAdFullDefense(const std::string& source) { loggedEvents.push_back("AdFullDefense " + source); }
    // Skill events. Placeholders: kept as "<event> <values>" like the others.
    static void LogEventUnlockSkill(const std::string& skillName, const std::string& skill, const std::string& stage) {
        loggedEvents.push_back(skillName + " " + skill + " " + stage);
    }
    static void LogEventUpgradeSkill(const std::string& skill, const std::string& stage) {
        loggedEvents.push_back("Skill_upgrade " + skill + " " + stage);
    }
    // Shop events. Placeholders: kept as "<event> <values>" like the others.
    static void LogEventWatchAdInShop(const std::string& stage) { loggedEvents.push_back("WatchAdInShop " + stage); }
    static inline std::vector<std::string> loggedEvents;

    // The general event. Placeholder: kept as "<event> <name>=<value> ..." in loggedEvents.
    static void LogEvent(const std::string& eventName,
                         const std::vector<std::pair<std::string, std::string>>& parameters) {
        std::string line = eventName;
        for (const auto& [name, value] : parameters) line += " " + name + "=" + value;
        loggedEvents.push_back(line);
    }

    // Booster, drone and ad-reward events. Placeholders: kept as "<event> <values>" like the others.
    static void LogEventBuyAngryBoost(const std::string& type, const std::string& stage) {
        loggedEvents.push_back("BuyAngryBoost " + type + " " + stage);
    }
    static void LogEventBuyAutoMerge(const std::string& type, const std::string& stage) {
        loggedEvents.push_back("BuyAutoMerge " + type + " " + stage);
    }
    static void LogEventBuyDoubleRichBoost(const std::string& type, const std::string& stage) {
        loggedEvents.push_back("BuyDoubleRichBoost " + type + " " + stage);
    }
    static void LogEventBuyFairyBonus(const std::string& type, const std::string& stage) {
        loggedEvents.push_back("BuyFairyBonus " + type + " " + stage);
    }
    static void LogEventAdReward(const std::string& source, const std::string& stage) {
        loggedEvents.push_back("Ad_reward " + source + " " + stage);
    }
};
