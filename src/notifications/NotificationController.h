#pragma once
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// Local notifications: channel, scheduling and cancelling.
// Members arrive with the work that needs them.
class NotificationController : public engine::SceneSingleton<NotificationController, ComponentCore> {
public:
    // Removes every shown notification and cancels every scheduled one. Placeholder: counts calls.
    void CancelAllNotification() { ++cancelAllCount; }
    // Removes every shown notification. Placeholder: counts calls.
    void CancelDisplayed() { ++cancelDisplayedCount; }
    // Reads the built-in push table after each configuration sync; the flag has no effect.
    // Placeholder: counts calls.
    void LoadDataConfig(bool /*offline*/) { ++loadDataConfigCount; }
    int loadDataConfigCount = 0;
    int cancelAllCount = 0;
    int cancelDisplayedCount = 0;
};
