#pragma once
#include <string>

namespace services {

// A channel that local notifications are posted on; the player can mute each channel in the
// device settings. `importance` follows the platform's scale (4 = high: sound and heads-up).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool operator==(const NotificationChannel&) const = default;
};

}  // namespace services
