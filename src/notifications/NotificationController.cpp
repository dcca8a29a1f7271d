/*
 * Ties the notification scheduler to the game's state events: Awake registers the channel and
 * subscribes to session start, pause and table sync, and OnDestroy drops the subscriptions.
 * Session start and the return from a pause clear both shown and scheduled notifications, while
 * entering a pause clears only the shown ones. Table syncs refill dataPushRemote, which
 * SetUpNotification checks only for presence, since its test pushes have generated texts and
 * times.
 */
#include "notifications/NotificationController.h"

#include "data/DataFactory.h"
#include "data/GamePlayResource.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WallClock.h"
#include "services/Services.h"

using engine::Log;

services::NotificationChannel NotificationController::DefaultChannel() {
    return {ChannelId, "Default Channel", "Generic notifications", 4};
}

void NotificationController::Awake() {
    Base::Awake();
    services::Services::NotificationScheduler().RegisterChannel(DefaultChannel());
    // Only the live controller answers, as the save-data owner and the configuration holder used to
    // reach it by Instance().
    stateSubs_.Clear();
    stateSubs_.Add(DataFactory::OnSessionStart.Subscribe([this] {
        if (Instance() == this) CancelAllNotification();
    }));
    stateSubs_.Add(DataFactory::OnAppPause.Subscribe([this](bool paused) {
        if (Instance() != this) return;
        // Scheduled pushes are left alone on the way out, so the reminders
        // PushNotificationController sets at the same pause survive whichever handler runs first.
        CancelDisplayed();
        if (!paused) CancelAllNotification();
    }));
    stateSubs_.Add(GamePlayResource::OnTablesSynced.Subscribe([this](bool offline) {
        if (Instance() == this) LoadDataConfig(offline);
    }));
}

void NotificationController::OnDestroy() {
    // The handlers hold a plain this pointer, so they must be gone before the object is.
    stateSubs_.Clear();
    Base::OnDestroy();
}

void NotificationController::CancelDisplayed() {
    services::Services::NotificationScheduler().CancelAllDisplayedNotifications();
}

void NotificationController::CancelAllNotification() {
    auto& scheduler = services::Services::NotificationScheduler();
    scheduler.CancelAllDisplayedNotifications();
    scheduler.CancelAllScheduledNotifications();
}

void NotificationController::SendNotification(const std::string& title, const std::string& text, engine::DateTime date,
                                              bool loop, double timeLoop) {
    services::NotificationRequest n;
    n.title = title;
    n.text = text;
    n.fireTime = date;
    n.color = engine::Color{0, 1, 0, 1};
    n.largeIcon = "icon_large";
    n.smallIcon = "icon_small";
    n.showTimestamp = true;
    // Whole seconds, days included: a daily push repeats daily, not every few hours.
    if (loop && timeLoop >= 60) n.repeatIntervalSeconds = timeLoop;
    services::Services::NotificationScheduler().SendNotification(n, ChannelId);
}

// Every path leaves dataPushRemote holding a value, an empty table when the resource is missing,
// so SetUpNotification does not read it a second time.
void NotificationController::LoadDataConfig(bool /*offline*/) {
    std::optional<std::string> text = engine::Resources::TryLoadText(TableResource);
    if (!text) {
        Log::Error(std::string("[Notifications] built-in push table \"") + TableResource + "\" is missing");
        dataPushRemote = NotificationData{};
        return;
    }
    NotificationData table;
    if (!engine::JsonUtil::FromText(*text, table, TableResource))
        Log::Error("[Notifications] built-in push table unreadable: no pushes");
    dataPushRemote = std::move(table);
}

void NotificationController::SetUpNotification() {
    if (!dataPushRemote) {
        Log::Warning("[Notifications] test scheduler ran before the push table was read: reading it now");
        LoadDataConfig(false);
    }
    CancelAllNotification();
    const engine::DateTime now = engine::WallClock::Current().Now();
    for (int i = 0; i < 20; ++i) {
        // Index 0 fires at now + 3 s and index 19 at now + 60 s. All are counted from the single
        // reading of now above, so time spent in the loop does not stretch the spacing.
        engine::DateTime at = now.AddSeconds(3.0 * (i + 1));
        Log::Info("Đặt lịch thông báo thứ " + std::to_string(i) + " có thời gian " +
                  at.Format("yyyy-MM-dd HH:mm:ss"));
        SendNotification("Title test " + std::to_string(i), "Test push notification " + std::to_string(i), at, false,
                         0);
    }
}

engine::Routine NotificationController::RequestAuthorization() { co_await engine::NextFrame(); }
