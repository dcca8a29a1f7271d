/*
 * Records the funnel step before the load begins, then waits for the additive load to end; when
 * LoadAsync returns null the routine simply finishes.
 */
#include "boot/SplashLoading.h"

#include "boot/BootLog.h"
#include "boot/FunnelSteps.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"

namespace MyLoading {

void SplashLoading::Play() { RestartCoroutine(routine_, IPlay()); }

engine::Routine SplashLoading::IPlay() {
    FunnelSteps::Record(2, "ftue_2_loading");
    BootLog::Step("loading scene " + nextScene);
    auto op = engine::Engine::Get().Scenes().LoadAsync(nextScene, engine::LoadMode::Additive);
    if (op) co_await engine::WaitOperation(op);
}

}  // namespace MyLoading
