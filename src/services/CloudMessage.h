#pragma once
#include <map>
#include <string>

namespace services {

// One push message as the messaging service hands it over. `data` enumerates in key order,
// so whoever reports it sees the same order every time.
struct CloudMessage {
    std::string from;
    std::string messageId;
    std::map<std::string, std::string> data;
    bool openedFromNotification = false;  // the player opened the app by tapping it
};

}  // namespace services
