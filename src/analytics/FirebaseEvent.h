#pragma once
#include <map>
#include <string>

// Events for the outside analytics service.
// Members arrive with the work that needs them.
class FirebaseEvent {
public:
    // Sets a user property of the analytics service. Placeholder: keeps the last value per name.
    static void SetUserProperty(const std::string& name, const std::string& value) { userProperties[name] = value; }
    static inline std::map<std::string, std::string> userProperties;
};
