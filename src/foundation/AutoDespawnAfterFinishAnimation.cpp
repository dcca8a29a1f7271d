#include "foundation/AutoDespawnAfterFinishAnimation.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "foundation/SmartPool.h"

namespace Tallwick::Tools {

void AutoDespawnAfterFinishAnimation::Awake() {
    animator = GetObject().GetComponentInChildren<engine::Animator>(true);
}

void AutoDespawnAfterFinishAnimation::OnEnable() {
    if (PlayOnAwake) RestartCoroutine(animationRoutine, PlayAnimation());
}

engine::Routine AutoDespawnAfterFinishAnimation::PlayAnimation() {
    if (engine::Animator* a = animator.Get()) {
        a->Play(animationName);
        if (delay == 0) delay = a->CurrentStateLength(0);
    } else {
        // Without an animator there is nothing to wait for but the set delay; the object
        // still goes back, so the pool does not leak it.
        engine::Log::Warning("AutoDespawnAfterFinishAnimation: '" + Name() + "' has no animator to play '" +
                             animationName + "'");
    }
    co_await engine::WaitGameSeconds(delay);
    SmartPool::Instance()->Despawn(&GetObject(), false);
}

}  // namespace Tallwick::Tools
