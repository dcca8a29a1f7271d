#pragma once
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// Game-side tracking of player actions.
// Members arrive with the work that needs them.
class TrackingController : public engine::SceneSingleton<TrackingController, ComponentCore> {
public:
};
