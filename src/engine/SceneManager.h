#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"

namespace engine {

class Scene;
class Engine;

enum class LoadMode { Single, Additive };

// A scene load in progress. Loading takes a few frames; while activation is held its progress
// stops at 0.9, and the scene is built on the first frame after activation is allowed.
class SceneLoadOperation : public AsyncOperation {
public:
    bool IsDone() const override { return done_; }
    float Progress() const override { return progress_; }
    bool allowSceneActivation = true;
    const std::string& SceneName() const { return name_; }
    Scene* LoadedScene() const { return scene_; }
    std::function<void()> completed;  // runs once the scene is built

private:
    friend class SceneManager;
    std::string name_;
    LoadMode mode_ = LoadMode::Single;
    bool unload_ = false;
    bool done_ = false;
    float progress_ = 0;
    Scene* scene_ = nullptr;
};

// Scenes are built in code: a builder per scene name fills an empty scene with its objects,
// the way a scene file would. The first build of an engine runs the start hooks around it.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Registers a builder; build indices follow registration order.
    void Register(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const;
    int BuildIndexOf(const std::string& name) const;
    std::string NameOfBuildIndex(int index) const;

    // Builds the scene now. Single first unloads every loaded scene.
    Scene* Load(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoadOperation> UnloadAsync(const std::string& name);
    // Reloads the active scene (a single load of its name).
    Scene* ReloadActive();

    Scene* Find(const std::string& name) const;
    size_t LoadedCount() const;
    Scene* LoadedAt(size_t i) const;
    std::string ActiveSceneName() const;
    bool SetActive(const std::string& name);

    // Frames a load takes to reach 0.9.
    void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }
    // How much of a frame background loads may take on a device; kept for what reads it, loads
    // here take their frames either way.
    enum class LoadingPriority { Low, BelowNormal, Normal, High };
    void SetBackgroundLoadingPriority(LoadingPriority p) { loadingPriority_ = p; }
    LoadingPriority BackgroundLoadingPriority() const { return loadingPriority_; }

    Event<Scene&, LoadMode> sceneLoaded;
    Event<const std::string&> sceneUnloaded;

    // Called by the engine once per frame.
    void Step();
    // Whether the first scene of this engine has been built (the start hooks have run).
    bool FirstSceneBuilt() const { return firstSceneBuilt_; }

private:
    Scene* Build(const std::string& name, LoadMode mode);
    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::vector<std::string> order_;
    std::vector<std::shared_ptr<SceneLoadOperation>> ops_;
    int loadFrames_ = 3;
    bool firstSceneBuilt_ = false;
    LoadingPriority loadingPriority_ = LoadingPriority::Normal;
};

}  // namespace engine
