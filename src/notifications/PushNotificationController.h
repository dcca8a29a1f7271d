#pragma once
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "foundation/ComponentCore.h"
#include "notifications/NotificationConfig.h"
#include "notifications/NotificationDataElement.h"

// Calls the player back: three evening reminders, the full offline reward and the daily login
// bonus, as "notification_config" switches them on. Reminders are scheduled 10 s after start
// and afresh at every pause; the save-data owner removes them when the player is back.
class PushNotificationController : public ComponentCore {
public:
    static constexpr const char* ConfigKey = "notification_config";
    static constexpr const char* SmallIcon = "icon_small";
    static constexpr const char* LargeIcon = "icon_large";

    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Reads "notification_config"; empty or unreadable text leaves the configuration absent.
    void GetConfig();
    void FireNotification();
    // Three reminders at 20:00, from today on while it is before 20:00, else from tomorrow.
    void PushDailyNotification();
    // Eight hours from now.
    void PushOfflineTime();
    // The next 08:00.
    void PushDailyLoginBonus();
    // At today's 00:00 plus the days and hours.
    void SetPush(const std::string& title, const std::string& description, int pushDay, int pushHour);
    // At now plus the days and hours.
    void SetPushAfter(const std::string& title, const std::string& description, int pushDay, int pushHour);
    void SendNotification(const std::string& title, const std::string& text, engine::DateTime date);
    void PushNotification(const std::string& title, const std::string& description, engine::DateTime dateTime);
    // One of the three evening texts, each as likely.
    NotificationDataElement GetRandomNotification() const;
    void CancelAllNotification();
    void SetPushNotification();
    // Asks the player for the notification permission (for a button; nothing calls it).
    void OnRequestQuestion();
    engine::Routine Request();
    engine::Routine RequestAuthorization();

    std::optional<NotificationConfig> notificationConfig;
    bool inited = false;

private:
    engine::Routine IStart();
    engine::RoutineHandle startRoutine_;
};
