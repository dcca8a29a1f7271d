#pragma once
#include <vector>

#include "notifications/PushData.h"

// The built-in push table, resource "Notification/NotificationData" (scripts/gen_config.py).
struct NotificationData {
    std::vector<::PushData> PushData;

    template <class V>
    void Fields(V& v) {
        v("PushData", PushData);
    }
};
