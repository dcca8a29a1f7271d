#include "boot/ChangeScene.h"

#include "boot/OnlyActiveScene.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"

namespace MyLoading {

// Loaded on the next frame rather than now: the switch unloads the scene of the caller itself.
void ChangeScene::OnChange() {
    OnlyActiveScene::sceneActive = nextScene;
    engine::Engine::Get().Scenes().LoadAsync(loadingScene, engine::LoadMode::Single);
}

}  // namespace MyLoading
