#include "foundation/AutoDeActiveAfterDelay.h"

#include "engine/Object.h"
#include "foundation/SmartPool.h"

namespace Tallwick::Tools {

void AutoDeActiveAfterDelay::OnEnable() {
    // Re-enabling the component alone must not leave a second countdown running.
    StopCoroutine(running_);
    running_ = StartCoroutine(IDespawnLater());
}

engine::Routine AutoDeActiveAfterDelay::IDespawnLater() {
    co_await engine::WaitGameSeconds(delay);
    SmartPool::Instance()->Despawn(&GetObject(), false);
}

}  // namespace Tallwick::Tools
