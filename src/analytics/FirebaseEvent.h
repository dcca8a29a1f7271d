#pragma once
#include <map>
#include <string>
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
    static inline std::vector<std::string> loggedEvents;
};
