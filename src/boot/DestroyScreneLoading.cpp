/*
 * Takes the listed loading scenes down from a coroutine: it notes which scenes are loaded, waits,
 * then destroys and unloads the listed ones one after another and raises completeEvent. Start
 * raises startEvent and begins the removal itself only when destroyOnStart is set; otherwise
 * DestroyLoadingScene has to be called.
 */
#include "boot/DestroyScreneLoading.h"

#include <algorithm>

#include "boot/BootLog.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace MyLoading {

// The wait is fixed here: a change of delayTimeDestroy after Awake no longer reaches the removal.
void DestroyScreneLoading::Awake() { delay_ = engine::RealSecondsWait{delayTimeDestroy}; }

void DestroyScreneLoading::Start() {
    startEvent.Invoke();
    if (destroyOnStart) DestroyLoadingScene();
}

void DestroyScreneLoading::DestroyLoadingScene() {
    if (routine_.IsRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(IDestroy());
}

engine::Routine DestroyScreneLoading::IDestroy() {
    auto& scenes = engine::Engine::Get().Scenes();
    std::vector<std::string> loaded;
    // Names are noted before the wait, so a listed scene that first appears during it is left
    // alone.
    for (size_t i = 0; i < scenes.LoadedCount(); ++i) loaded.push_back(scenes.LoadedAt(i)->Name());

    if (delay_.seconds > 0)
        co_await delay_();
    else
        co_await engine::NextFrame();

    for (const auto& name : loaded) {
        if (std::find(screneLoadingDestroy.begin(), screneLoadingDestroy.end(), name) == screneLoadingDestroy.end())
            continue;
        // Looked up again by name, because scenes may have gone during the waits and a kept
        // pointer could dangle.
        engine::Scene* scene = scenes.Find(name);
        if (!scene) continue;  // already gone
        if (scene == GetObject().GetScene()) continue;  // never its own scene
        for (engine::Object* root : scene->RootObjects()) root->Destroy();
        auto op = scenes.UnloadAsync(name);
        if (op) co_await engine::WaitOperation(op);
        BootLog::Step("removed scene " + name);
    }
    // Reached even when nothing on the list was loaded, so completeEvent still comes.
    co_await engine::NextFrame();
    completeEvent.Invoke();
}

}  // namespace MyLoading
