#pragma once
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// Runs the step-by-step tutorials.
// Members arrive with the work that needs them.
class TutorialController : public engine::SceneSingleton<TutorialController, ComponentCore> {
public:
};
