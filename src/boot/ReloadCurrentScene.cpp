/*
 * Reads the active scene's name at call time and requests an asynchronous load; an empty name
 * loads nothing.
 */
#include "boot/ReloadCurrentScene.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"

namespace MyLoading {

void ReloadCurrentScene::Reload() {
    auto& scenes = engine::Engine::Get().Scenes();
    std::string name = scenes.ActiveSceneName();
    if (!name.empty()) scenes.LoadAsync(name, engine::LoadMode::Single);
}

}  // namespace MyLoading
