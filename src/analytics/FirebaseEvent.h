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
    static inline std::vector<std::string> loggedEvents;

    // The general event. Placeholder: kept as "<event> <name>=<value> ..." in loggedEvents.
    static void LogEvent(const std::string& eventName,
                         const std::vector<std::pair<std::string, std::string>>& parameters) {
        std::string line = eventName;
        for (const auto& [name, value] : parameters) line += " " + name + "=" + value;
        loggedEvents.push_back(line);
    }

    // A rewarded video paid out at `place`, and the offline reward's way of claiming.
    // Placeholders: kept as "<event> <values>" like the others.
    static void LogEventAdReward(const std::string& place, const std::string& stage) {
        loggedEvents.push_back("AdReward " + place + " " + stage);
    }
    static void LogEventOfflineReward(const std::string& type, const std::string& stage) {
        loggedEvents.push_back("OfflineReward " + type + " " + stage);
    }
};
