#pragma once
#include <map>
#include <string>
#include <vector>

#include "services/INotificationScheduler.h"

namespace services {

// In-process notification scheduler: holds what the device would hold. Each change writes
// one log line, so a headless run shows what a phone would have scheduled. Fire times pass
// only when told: ShowDue moves what is due by the wall clock to the shown list.
class LocalNotificationScheduler : public INotificationScheduler {
public:
    struct Entry {
        int id = 0;
        std::string channelId;
        NotificationRequest request;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const NotificationRequest& request, const std::string& channelId) override;
    void CancelAllDisplayedNotifications() override;
    void CancelAllScheduledNotifications() override;

    // Shows every scheduled notification whose fire time has come by WallClock::Current();
    // a repeating one stays scheduled at its next fire time after now.
    void ShowDue();

    // ---- what the device holds
    const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }
    // Waiting to fire, in the order they were scheduled.
    const std::vector<Entry>& Scheduled() const { return scheduled_; }
    // In the notification shade, oldest first.
    const std::vector<Entry>& Displayed() const { return displayed_; }

private:
    std::map<std::string, NotificationChannel> channels_;
    std::vector<Entry> scheduled_, displayed_;
    int nextId_ = 1;
};

}  // namespace services
