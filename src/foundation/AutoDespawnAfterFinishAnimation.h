#pragma once
#include <string>

#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "foundation/ComponentCore.h"

namespace Tallwick::Tools {

// Plays one animator state and gives its object back to the pool when it has run (hit effects,
// pops). With `delay` 0 the wait is the state's length, learned on the first play and kept.
class AutoDespawnAfterFinishAnimation : public ComponentCore {
public:
    AutoDespawnAfterFinishAnimation() = default;
    // A copy finds its own animator when it wakes and starts with no routine.
    AutoDespawnAfterFinishAnimation(const AutoDespawnAfterFinishAnimation& o)
        : ComponentCore(o), delay(o.delay), animationName(o.animationName), PlayOnAwake(o.PlayOnAwake) {}

    float delay = 0;
    std::string animationName;
    bool PlayOnAwake = true;
    engine::Handle<engine::Animator> animator;  // found among the object and its children on waking
    engine::RoutineHandle animationRoutine;

    void Awake() override;
    void OnEnable() override;
    // Play the state, wait, despawn. Public so a caller may start it by hand.
    engine::Routine PlayAnimation();
};

}  // namespace Tallwick::Tools
