#pragma once
#include "engine/Handle.h"
#include "engine/SceneSingleton.h"

namespace engine {
class Object;
}
#include "foundation/ComponentCore.h"
#include "tutorial/TutorialItem.h"

// Runs the step-by-step tutorials.
// Members arrive with the work that needs them.
class TutorialController : public engine::SceneSingleton<TutorialController, ComponentCore> {
public:
    engine::Object* TutContent = nullptr;  // the tutorial layer; active while a step shows
    engine::Handle<TutorialItem> CurrentTut;  // the step copy now showing; empty once destroyed
};
