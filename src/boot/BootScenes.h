#pragma once

namespace engine {
class Engine;
class Scene;
class SceneManager;
}  // namespace engine

// Builds the start-up chain's scenes, as scene files would: the bootstrap scene (with the
// managers that live for the whole run, kept across scene loads), the splash step, the loading
// scene and the game scene. Names come from SceneNames.
class BootScenes {
public:
    static void Register(engine::SceneManager& scenes);
    // Registers the scenes and loads the bootstrap scene; the chain runs from there.
    static void Start(engine::Engine& engine);

    static void BuildBootstrap(engine::Scene& scene);
    static void BuildSplash(engine::Scene& scene);
    static void BuildLoading(engine::Scene& scene);
    static void BuildGame(engine::Scene& scene);
};
