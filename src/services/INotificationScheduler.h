#pragma once
#include <string>

#include "services/NotificationChannel.h"
#include "services/NotificationRequest.h"

namespace services {

// The device's local notification scheduler. Calls take effect at once, on the main thread.
class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;

    // Registering an id again replaces that channel's texts.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules `request` on a registered channel; returns its id, or -1 (logged) when the
    // channel is not registered.
    virtual int SendNotification(const NotificationRequest& request, const std::string& channelId) = 0;
    // Removes the notifications the device is showing; scheduled ones stay.
    virtual void CancelAllDisplayedNotifications() = 0;
    // Cancels every scheduled notification that has not fired yet.
    virtual void CancelAllScheduledNotifications() = 0;
};

}  // namespace services
