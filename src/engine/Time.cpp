/*
 * Forwards each call to whatever engine Engine::Get() returns at that moment; nothing is cached,
 * so values follow a change of current engine, and SetScale writes to that engine.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {

double Time::GameTime() { return Engine::Get().GameTime(); }
double Time::RealTime() { return Engine::Get().RealTime(); }
float Time::DeltaTime() { return Engine::Get().DeltaTime(); }
float Time::UnscaledDeltaTime() { return Engine::Get().UnscaledDeltaTime(); }
float Time::FixedDeltaTime() { return Engine::Get().FixedDeltaTime(); }
uint64_t Time::FrameCount() { return Engine::Get().FrameCount(); }
float Time::Scale() { return Engine::Get().TimeScale(); }
void Time::SetScale(float s) { Engine::Get().SetTimeScale(s); }

}  // namespace engine
