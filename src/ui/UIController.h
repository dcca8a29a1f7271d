#pragma once
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// The interface hub: start-up of the heads-up display, popup registry and currency counters.
// Members arrive with the work that needs them.
class UIController : public engine::SceneSingleton<UIController, ComponentCore> {
public:
};
