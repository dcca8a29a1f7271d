#pragma once
#include <map>
#include <string>

// Reports to the publisher SDK when the player opened the app from a campaign push: the first
// push message after a launch or a return from the background, if it is of type "fcm" and names
// a campaign. Whether the message came through a tap is not asked: the first one after a launch
// or a return is what brought the player back.
class NotificationLoging {
public:
    using Data = std::map<std::string, std::string>;

    // True from program start until the next push message; every pause sets it again.
    static inline bool isLaunchFromBackground = true;

    // A pause sets the flag; a resume changes nothing.
    static void MarkBackground(bool pause);
    // Consumes the flag whatever the message holds. Returns whether the message was reported
    // as a campaign open ("fcm_notification_click_log"). `data` may be absent.
    static bool LogNotificationData(const Data* data);
    // The pairs as one flat JSON object of texts, in the dictionary's order; "{}" when absent.
    static std::string DictToJson(const Data* data);
};
