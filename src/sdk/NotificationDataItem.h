#pragma once

namespace Rova::Models::Notifications {

// One claimed notification. The server's content is read and dropped: a caller learns only that
// the claim went through.
struct NotificationDataItem {
    static constexpr const char* FullName = "Rova.Models.Notifications.NotificationDataItem";
    template <class V>
    void Fields(V&) {}
};

}  // namespace Rova::Models::Notifications
