#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GoneCounter.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {

Component::~Component() {
    GoneCounter::Bump();  // handles to us look again
    if (auto* e = Engine::TryGet()) {
        StopAllCoroutines();
        if (registryIndex_ != SIZE_MAX) e->Unregister(this);
    }
}

const std::string& Component::Name() const {
    static const std::string none;
    return owner_ ? owner_->Name() : none;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (registryIndex_ != SIZE_MAX) Engine::Get().SyncFrameLists(this);
    if (!owner_ || !owner_->ActiveInHierarchy()) return;
    if (on) {
        Engine::Get().RunLifecycle(this);
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::SetUpdateIdle(bool idle) {
    if (updateIdle_ == idle) return;
    updateIdle_ = idle;
    if (registryIndex_ != SIZE_MAX)
        if (auto* e = Engine::TryGet()) e->SyncFrameLists(this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy() && !destroying_; }

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!routine) return {};
    if (!owner_ || !owner_->ActiveInHierarchy() || destroying_) {
        Log::Warning("Coroutine couldn't be started because the object '" + Name() + "' is inactive");
        return {};
    }
    return Engine::Get().Routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (auto* e = Engine::TryGet()) {
        // Only this component's own routines.
        for (auto i : routines_)
            if (i == handle.slot) { e->Routines().Stop(handle); break; }
    }
}

void Component::StopAllCoroutines() {
    auto* e = Engine::TryGet();
    if (!e) return;
    auto copy = routines_;
    for (auto i : copy) e->Routines().StopIndex(i);
}

}  // namespace engine
