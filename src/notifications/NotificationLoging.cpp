/*
 * Decides whether a push message counts as a return through a campaign and logs it. MarkBackground
 * arms a static flag, LogNotificationData spends it on the next message, and DictToJson packs that
 * message's pairs into the event.
 */
#include "notifications/NotificationLoging.h"

#include "engine/JsonUtil.h"
#include "sdk/RovaAnalytics.h"

void NotificationLoging::MarkBackground(bool pause) {
    if (pause) isLaunchFromBackground = true;
}

bool NotificationLoging::LogNotificationData(const Data* data) {
    if (!isLaunchFromBackground) return false;
    isLaunchFromBackground = false;
    if (!data) return false;
    auto type = data->find("type");
    auto campaign = data->find("campaignId");
    // The order matters: type->second is read only after both lookups are known to have succeeded.
    // An empty campaignId still passes.
    if (type == data->end() || campaign == data->end() || type->second != "fcm") return false;
    Rova::Analytics::RovaAnalytics::LogEvent("fcm_notification_click_log",
                                             {Rova::Models::Parameter("campaignId", campaign->second),
                                              Rova::Models::Parameter("data", DictToJson(data))});
    return true;
}

std::string NotificationLoging::DictToJson(const Data* data) {
    if (!data) return "{}";
    // The JSON library escapes every control character, not only quotes and line breaks.
    engine::JsonUtil::Json object = engine::JsonUtil::Json::object();
    for (const auto& [key, value] : *data) object[key] = value;
    return engine::JsonUtil::Dump(object);
}
