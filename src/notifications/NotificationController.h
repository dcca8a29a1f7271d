#pragma once
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// Local notifications: channel, scheduling and cancelling.
// Members arrive with the work that needs them.
class NotificationController : public engine::SceneSingleton<NotificationController, ComponentCore> {
public:
};
