/*
 * Keeps registered channels, waiting notifications and shown ones in memory. A channel must be
 * registered before anything is sent on it. Entries wait in scheduled_ until ShowDue compares them
 * with the wall clock and copies the due ones to displayed_; the two cancel calls each empty one
 * of these lists.
 */
#include "services/LocalNotificationScheduler.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/WallClock.h"

namespace services {

void LocalNotificationScheduler::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces the earlier channel.
    channels_[channel.id] = channel;
}

int LocalNotificationScheduler::SendNotification(const NotificationRequest& request, const std::string& channelId) {
    if (!channels_.count(channelId)) {
        engine::Log::Warning("[Notifications] channel \"" + channelId + "\" is not registered: \"" + request.title +
                             "\" dropped");
        return -1;
    }
    Entry e{nextId_++, channelId, request};
    engine::Log::Info("[Notifications] #" + std::to_string(e.id) + " \"" + request.title + "\" scheduled for " +
                      request.fireTime.Format("yyyy-MM-dd HH:mm:ss"));
    scheduled_.push_back(std::move(e));
    // e has been moved from, so the id is read from the stored entry.
    return scheduled_.back().id;
}

void LocalNotificationScheduler::CancelAllDisplayedNotifications() {
    if (!displayed_.empty())
        engine::Log::Info("[Notifications] " + std::to_string(displayed_.size()) + " shown removed");
    displayed_.clear();
}

void LocalNotificationScheduler::CancelAllScheduledNotifications() {
    if (!scheduled_.empty())
        engine::Log::Info("[Notifications] " + std::to_string(scheduled_.size()) + " scheduled cancelled");
    scheduled_.clear();
}

void LocalNotificationScheduler::ShowDue() {
    const engine::DateTime now = engine::WallClock::Current().Now();
    std::vector<Entry> waiting;
    for (Entry& e : scheduled_) {
        if (e.request.fireTime > now) {
            waiting.push_back(std::move(e));
            continue;
        }
        // Copied before the fire time changes, so the shown entry keeps the time it was due.
        // Several missed repeats show once.
        displayed_.push_back(e);
        if (e.request.repeatIntervalSeconds > 0) {
            // The next fire time after now, in whole intervals from the first one.
            double behind = now.SecondsSince(e.request.fireTime);
            // With a 60 s interval, due at 12:00:00 and now 12:02:30, behind is 150 and steps is
            // 3, giving 12:03:00. The + 1 keeps the result after now even on an exact multiple.
            double steps = std::floor(behind / e.request.repeatIntervalSeconds) + 1;
            e.request.fireTime = e.request.fireTime.AddSeconds(steps * e.request.repeatIntervalSeconds);
            waiting.push_back(std::move(e));
        }
    }
    scheduled_ = std::move(waiting);
}

}  // namespace services
