/*
 * Builds scenes by running the builder registered under a name, at once through Load or over
 * several frames through operations that Step advances. Both ways end in Build, which makes the
 * new scene the engine's build target while the builder runs and then fires sceneLoaded. The scene
 * list, active scene and build target live in the engine, and this code changes them directly.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/StartupHooks.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) {
    // Registering a known name again replaces its builder but keeps its build index.
    if (!builders_.count(name)) order_.push_back(name);
    builders_[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const { return builders_.count(name) > 0; }

int SceneManager::BuildIndexOf(const std::string& name) const {
    auto it = std::find(order_.begin(), order_.end(), name);
    return it == order_.end() ? -1 : int(it - order_.begin());
}

std::string SceneManager::NameOfBuildIndex(int index) const {
    return index >= 0 && size_t(index) < order_.size() ? order_[size_t(index)] : std::string();
}

Scene* SceneManager::Build(const std::string& name, LoadMode mode) {
    // Looked up before anything is unloaded, so an unknown name leaves the loaded scenes as they
    // are.
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no such scene");
        return nullptr;
    }
    const bool first = !firstSceneBuilt_;
    if (first) {
        // Set before the hooks run, so a hook that itself loads a scene doesn't run them a second
        // time.
        firstSceneBuilt_ = true;
        // Before-scene hooks run while no scene exists yet: what they create survives loads.
        Scene* previousTarget = engine_.buildTarget_;
        engine_.buildTarget_ = engine_.persistent_.get();
        StartupHooks::Run(StartupHooks::Phase::BeforeSceneLoad);
        engine_.buildTarget_ = previousTarget;
    }
    if (mode == LoadMode::Single)
        while (!engine_.scenes.empty()) engine_.UnloadSceneNow(engine_.scenes.back().get());
    engine_.scenes.push_back(std::make_unique<Scene>(name, BuildIndexOf(name)));
    Scene* scene = engine_.scenes.back().get();
    // An additive load becomes the active scene only when there is none.
    if (mode == LoadMode::Single || !engine_.activeScene_) engine_.activeScene_ = scene;

    // Saved and put back rather than cleared, so a build started inside another returns to the
    // outer scene.
    Scene* previousTarget = engine_.buildTarget_;
    engine_.buildTarget_ = scene;
    engine_.BeginBuild();
    Builder builder = it->second;  // a builder may register scenes
    builder(*scene);
    engine_.buildTarget_ = previousTarget;
    engine_.EndBuild();
    sceneLoaded.Invoke(*scene, mode);
    if (first) StartupHooks::Run(StartupHooks::Phase::AfterSceneLoad);
    return scene;
}

Scene* SceneManager::Load(const std::string& name, LoadMode mode) { return Build(name, mode); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(const std::string& name, LoadMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no such scene");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = name;
    op->mode_ = mode;
    ops_.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::UnloadAsync(const std::string& name) {
    if (!Find(name)) {
        Log::Error("Scene '" + name + "' couldn't be unloaded: it is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = name;
    op->unload_ = true;
    ops_.push_back(op);
    return op;
}

Scene* SceneManager::ReloadActive() {
    // Held as a copy, since the single load destroys the scene that owns the name.
    std::string name = ActiveSceneName();
    return name.empty() ? nullptr : Load(name, LoadMode::Single);
}

Scene* SceneManager::Find(const std::string& name) const {
    for (auto& s : engine_.scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

size_t SceneManager::LoadedCount() const { return engine_.scenes.size(); }
Scene* SceneManager::LoadedAt(size_t i) const { return i < engine_.scenes.size() ? engine_.scenes[i].get() : nullptr; }

std::string SceneManager::ActiveSceneName() const {
    return engine_.activeScene_ ? engine_.activeScene_->Name() : std::string();
}

bool SceneManager::SetActive(const std::string& name) {
    Scene* s = Find(name);
    if (!s) return false;
    engine_.activeScene_ = s;
    return true;
}

void SceneManager::Step() {
    // Operations finish in the order they were asked for.
    auto ops = ops_;
    // The walk uses a copy because builders and callbacks may queue operations; those have their
    // first step in the next call.
    for (auto& op : ops) {
        if (op->done_) continue;
        if (op->unload_) {
            // If the scene is already gone, the operation still completes.
            if (Scene* s = Find(op->name_)) engine_.UnloadSceneNow(s);
            op->progress_ = 1;
            op->done_ = true;
        } else {
            // With loadFrames_ at 3, each step adds 0.3 and the third reaches 0.9; the small extra
            // keeps rounding from costing a fourth.
            op->progress_ = std::min(0.9f, op->progress_ + 0.9f / float(loadFrames_) + 1e-6f);
            if (op->progress_ >= 0.9f) {
                op->progress_ = 0.9f;
                // A held load stays queued at 0.9, without its callback, and later operations
                // still advance.
                if (!op->allowSceneActivation) continue;
                op->scene_ = Build(op->name_, op->mode_);
                op->progress_ = 1;
                op->done_ = true;
            }
        }
        if (op->completed) op->completed();
    }
    std::erase_if(ops_, [](auto& op) { return op->done_; });
}

}  // namespace engine
