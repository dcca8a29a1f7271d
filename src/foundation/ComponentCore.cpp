#include "foundation/ComponentCore.h"

#include "engine/Engine.h"

void ComponentCore::RestartCoroutine(engine::RoutineHandle& handle, engine::Routine routine) {
    StopOneCoroutine(handle);
    handle = StartCoroutine(std::move(routine));
}

void ComponentCore::StopOneCoroutine(engine::RoutineHandle& handle) {
    if (handle.IsSet()) engine::Engine::Get().Routines().Stop(handle);
}

float ComponentCore::TimeScale() { return engine::Engine::Get().TimeScale(); }
void ComponentCore::SetTimeScale(float scale) { engine::Engine::Get().SetTimeScale(scale); }
