#pragma once
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"
#include "notifications/NotificationData.h"
#include "services/NotificationChannel.h"

// Local notifications: the channel, the cancel calls of the save-data owner, one general send
// and a test scheduler fed by the built-in push table.
class NotificationController : public engine::SceneSingleton<NotificationController, ComponentCore> {
    using Base = engine::SceneSingleton<NotificationController, ComponentCore>;

public:
    static constexpr const char* ChannelId = "channel_id";
    static constexpr const char* TableResource = "Notification/NotificationData";
    // The one channel every reminder of the game goes out on.
    static services::NotificationChannel DefaultChannel();

    void Awake() override;
    void OnDestroy() override;

    // Removes every shown notification.
    void CancelDisplayed();
    // Removes every shown notification and cancels every scheduled one.
    void CancelAllNotification();
    // Schedules one notification at `date` (local time), green, with the time stamp shown. With
    // `loop` and `timeLoop` of at least a minute it repeats every `timeLoop` whole seconds.
    void SendNotification(const std::string& title, const std::string& text, engine::DateTime date, bool loop,
                          double timeLoop);
    // Reads the built-in push table after each configuration sync; the flag has no effect.
    void LoadDataConfig(bool offline);
    // Test scheduler, bound to nothing: twenty pushes three seconds apart, starting in 3 s.
    void SetUpNotification();
    engine::Routine RequestAuthorization();

    // The built-in push table; empty until the first LoadDataConfig.
    std::optional<NotificationData> dataPushRemote;

private:
    engine::Subscriptions stateSubs_;  // the save-data owner's start and pause, the configuration syncs
};
