/*
 * Turns the switches in notificationConfig into scheduled reminders. Start waits, reads the
 * configuration, registers the channel and schedules; each pause schedules afresh. Both cancel
 * everything before FireNotification, which would otherwise add a second set to the first.
 * FireNotification picks the enabled groups, whose methods compute times through SetPush, counted
 * from midnight, or SetPushAfter, counted from now, and PushNotification hands each request to the
 * scheduler.
 */
#include "notifications/PushNotificationController.h"

#include "data/GamePlayResource.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "notifications/AndroidPermissionController.h"
#include "notifications/NotificationController.h"
#include "services/Services.h"

using engine::Log;

namespace {

// The texts as the store listing's copy has them; the zombies are joined sequences (U+200D).
const NotificationDataElement kRandomEntries[] = {
    {"\U0001F6A8 Zombies on the Move!",
     "Your garden is under attack! Jump in now and help your plants fight back! "
     "\U0001F9DF\u200D\u2642\uFE0F\U0001F33F\U0001F4A5"},
    {"\U0001F49A Your Plants Need You!",
     "They've been holding the line for days\u2026 come back and lead the defense, Commander! "
     "\u2694\uFE0F\U0001F33F"},
    {"\U0001F9DF\u200D\u2640\uFE0F They Think You Gave Up!",
     "Prove the undead wrong \u2014 rebuild your plant army and take back your garden! \U0001F331\U0001F525"},
};
const NotificationDataElement kOfflineReward{
    "\U0001F4A5 Your offline reward is maxed out!",
    "Don't let your bonus overflow \u2014 log in now and collect before it's gone! \u23F0\U0001F4B0\U0001F33B"};
const NotificationDataElement kLoginBonus{
    "\U0001F381 Your Daily Bonus Awaits!",
    "Collect sunshine \u2600\uFE0F and merge faster \u2014 your plants love that energy boost! \U0001F33B\u2728"};

constexpr int kEveningHour = 20;
constexpr int kMorningHour = 8;

}  // namespace

void PushNotificationController::Start() { RestartCoroutine(startRoutine_, IStart()); }

engine::Routine PushNotificationController::IStart() {
    co_await engine::WaitRealSeconds(5);
    GetConfig();
    // NotificationController registers the same channel in Awake. Doing it here as well gives the
    // reminders below their channel even when that component is not in the scene.
    services::Services::NotificationScheduler().RegisterChannel(NotificationController::DefaultChannel());
    co_await engine::WaitRealSeconds(5);
    // Removes reminders left from an earlier run or from a pause during the two waits, so the
    // player does not get them twice.
    CancelAllNotification();
    FireNotification();
}

void PushNotificationController::OnApplicationPause(bool paused) {
    if (!paused) return;  // the save-data owner clears everything on return
    CancelAllNotification();
    FireNotification();
}

void PushNotificationController::GetConfig() {
    GamePlayResource* holder = gpr();
    std::string text = holder ? holder->GetFirebaseRemoteConfigValue(ConfigKey) : std::string();
    // Reset before parsing, so a value that has become empty or unreadable switches the reminders
    // off instead of leaving the old switches in force.
    notificationConfig.reset();
    if (!text.empty()) {
        NotificationConfig config;
        if (engine::JsonUtil::FromText(text, config, ConfigKey))
            notificationConfig = config;
        else
            Log::Warning(std::string("[Notifications] \"") + ConfigKey + "\" unreadable: no reminders");
    }
    // Records that a read was attempted, not that it succeeded, which is why FireNotification
    // tests the configuration as well.
    inited = true;
}

void PushNotificationController::FireNotification() {
    // While the configuration is absent, each call tries the read again, so a later pause can pick
    // up a value that was not there at start. Once present, it is not refreshed here.
    if (!notificationConfig) GetConfig();
    if (!inited || !notificationConfig) return;
    if (notificationConfig->activeDailyNoti) PushDailyNotification();
    if (notificationConfig->activeOfflineReward) PushOfflineTime();
    if (notificationConfig->activeDailyRewardNoti) PushDailyLoginBonus();
}

void PushNotificationController::PushDailyNotification() {
    const int hour = engine::WallClock::Current().Now().Hour();
    // Hour 19 gives days 0, 1 and 2; hour 20 gives days 1, 2 and 3, because 20:00 today has
    // already been reached.
    const int first = hour >= kEveningHour ? 1 : 0;
    for (int day = first; day < first + 3; ++day) {
        // Drawn separately for each day, so the same text can come up on more than one evening.
        NotificationDataElement e = GetRandomNotification();
        SetPush(e.title, e.description, day, kEveningHour);
    }
}

void PushNotificationController::PushOfflineTime() {
    // Counted from the moment of the call: leaving at 22:30 puts the reminder at 06:30 the next
    // morning.
    SetPushAfter(kOfflineReward.title, kOfflineReward.description, 0, 8);
}

void PushNotificationController::PushDailyLoginBonus() {
    const int hour = engine::WallClock::Current().Now().Hour();
    // At 07:59 the reminder goes out today; from 08:00 on it moves to tomorrow, as today's time
    // has been reached.
    SetPush(kLoginBonus.title, kLoginBonus.description, hour < kMorningHour ? 0 : 1, kMorningHour);
}

void PushNotificationController::SetPush(const std::string& title, const std::string& description, int pushDay,
                                         int pushHour) {
    // Day 1 and hour 20 give today's midnight plus one day plus 72000 s, which is tomorrow at
    // 20:00.
    engine::DateTime at = engine::WallClock::Current().Today().AddDays(pushDay).AddSeconds(pushHour * 3600.0);
    PushNotification(title, description, at);
}

void PushNotificationController::SetPushAfter(const std::string& title, const std::string& description, int pushDay,
                                              int pushHour) {
    engine::DateTime at = engine::WallClock::Current().Now().AddDays(pushDay).AddSeconds(pushHour * 3600.0);
    PushNotification(title, description, at);
}

void PushNotificationController::SendNotification(const std::string& title, const std::string& text,
                                                  engine::DateTime date) {
    PushNotification(title, text, date);
}

void PushNotificationController::PushNotification(const std::string& title, const std::string& description,
                                                  engine::DateTime dateTime) {
    // No repeat interval is set, so each evening needs a request of its own, as
    // PushDailyNotification makes.
    services::NotificationRequest n;
    n.title = title;
    n.text = description;
    n.smallIcon = SmallIcon;
    n.largeIcon = LargeIcon;
    n.fireTime = dateTime;
    services::Services::NotificationScheduler().SendNotification(n, NotificationController::ChannelId);
}

NotificationDataElement PushNotificationController::GetRandomNotification() const {
    // The index must stay within 0 to 2, so the bound has to change together with the number of
    // entries in kRandomEntries.
    return kRandomEntries[engine::Random::Range(0, 3)];
}

void PushNotificationController::CancelAllNotification() {
    Log::Info("hủy toàn bộ đặt lịch");
    auto& scheduler = services::Services::NotificationScheduler();
    scheduler.CancelAllDisplayedNotifications();
    scheduler.CancelAllScheduledNotifications();
}

void PushNotificationController::SetPushNotification() {
    CancelAllNotification();
    FireNotification();
}

void PushNotificationController::OnRequestQuestion() {
    // Neither reads nor sets the preference of AndroidPermissionController, so it can ask again
    // after the automatic request has been used up.
    services::Services::PermissionPrompt().RequestPermissionAsync(AndroidPermissionController::Permission, nullptr);
}

engine::Routine PushNotificationController::Request() { co_return; }

engine::Routine PushNotificationController::RequestAuthorization() { co_return; }
