#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/NotificationDataItem.h"

namespace Rova::Users {

// Claims the player's server-side notifications on the main host, one or several at once. Both
// need a login. Without a core both answer (200, "Rova is not Init") at once.
class RovaNotificationData {
public:
    using Item = Models::Notifications::NotificationDataItem;
    using ErrorCallback = std::function<void(int64_t, const std::string&)>;

    RovaNotificationData() = delete;

    // An empty reply is a claim without an item; a reply that is not JSON is (200, reader's message).
    static void ClaimNotificationData(const std::string& notificationId, std::function<void(const std::optional<Item>&)> onSuccess,
                                      ErrorCallback errorCallBack);
    // The ids go as one JSON array of texts. An empty reply or one that is not an array is read
    // as no items (logged); one that is not JSON is (200, reader's message).
    static void ClaimNotificationDatas(const std::vector<std::string>& notificationIds,
                                       std::function<void(const std::vector<Item>&)> onSuccess, ErrorCallback errorCallBack);
};

}  // namespace Rova::Users
