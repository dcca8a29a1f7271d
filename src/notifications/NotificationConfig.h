#pragma once

// Which reminders are scheduled when the app goes to the background ("notification_config").
struct NotificationConfig {
    bool activeDailyNoti = false;        // the three evening reminders
    bool activeDailyRewardNoti = false;  // the login-bonus reminder
    bool activeOfflineReward = false;    // the offline-reward reminder

    template <class V>
    void Fields(V& v) {
        v("activeDailyNoti", activeDailyNoti);
        v("activeDailyRewardNoti", activeDailyRewardNoti);
        v("activeOfflineReward", activeOfflineReward);
    }
};
