/*
 * Loads the scene named in the static sceneActive additively, holds back its activation until the
 * load is done or reaches 0.85, then passes LoadingScene::FinishBar a callback that lets it
 * activate.
 */
#include "boot/OnlyActiveScene.h"

#include "boot/LoadingScene.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"

namespace MyLoading {

void OnlyActiveScene::Start() {
    // An empty name starts no load.
    if (!sceneActive.empty()) StartCoroutine(ILoad(sceneActive));
}

engine::Routine OnlyActiveScene::ILoad(std::string scene) {
    auto op = engine::Engine::Get().Scenes().LoadAsync(scene, engine::LoadMode::Additive);
    if (!op) co_return;
    op->allowSceneActivation = false;
    engine::SceneLoadOperation* loading = op.get();  // plain capture: see LoadingScene
    co_await engine::WaitUntil([loading] { return loading->IsDone() || loading->Progress() >= 0.85f; });
    LoadingScene::FinishBar([op] { op->allowSceneActivation = true; });
}

}  // namespace MyLoading
