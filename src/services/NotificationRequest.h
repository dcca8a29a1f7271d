#pragma once
#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/DateTime.h"

namespace services {

// One local notification as the game hands it to the device's scheduler. Options left at
// their zero values are off: no accent colour, no repeat, no time stamp.
struct NotificationRequest {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;  // the device's local time
    std::optional<engine::Color> color;
    double repeatIntervalSeconds = 0;  // 0: fires once
    bool showTimestamp = false;
    bool operator==(const NotificationRequest&) const = default;
};

}  // namespace services
