/*
 * Loads one scene over another after a short delay and can then clear away the scene that was
 * active when the delay ended.
 */
#include "boot/LoadingSupport.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace MyLoading {

void LoadingSupport::Start() { StartCoroutine(ILoad()); }

engine::Routine LoadingSupport::ILoad() {
    auto& scenes = engine::Engine::Get().Scenes();
    // Real time, so the delay still passes when the time scale is 0.
    co_await engine::WaitRealSeconds(1);
    // Read before the load, so the name is that of the old scene, not the added one.
    currentScene = scenes.ActiveSceneName();
    if (TimeScale() == 0) SetTimeScale(1);
    if (auto op = scenes.LoadAsync(nextScrene, engine::LoadMode::Additive)) co_await engine::WaitOperation(op);
    if (isOnlyLoadScene) co_return;
    // Copies: this component goes with the scene it removes.
    const std::string current = currentScene;
    auto& mgr = scenes;
    // Looks the name up again after each unload, so several loaded scenes sharing it all go. A
    // refused unload ends the loop.
    while (engine::Scene* scene = mgr.Find(current)) {
        for (engine::Object* root : scene->RootObjects()) root->Destroy();
        auto op = mgr.UnloadAsync(current);
        if (!op) break;
        co_await engine::WaitOperation(op);
    }
}

}  // namespace MyLoading
