#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Tallwick::Tools {

// Gives its object back to the pool `delay` seconds of game time after each showing
// (floating numbers, short effects).
class AutoDeActiveAfterDelay : public engine::Component {
public:
    AutoDeActiveAfterDelay() = default;
    // A copy starts with no routine of its own.
    AutoDeActiveAfterDelay(const AutoDeActiveAfterDelay& o) : Component(o), delay(o.delay) {}

    float delay = 0;

    void OnEnable() override;

private:
    engine::Routine IDespawnLater();
    engine::RoutineHandle running_;
};

}  // namespace Tallwick::Tools
