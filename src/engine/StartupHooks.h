#pragma once
#include <functional>
#include <string>

namespace engine {

// Code that runs without a caller as an app comes up: once before the first scene of an engine
// is built, and once after that scene has been built and announced. Hooks are process-wide and
// run for every engine (tests make one engine per run of the app), in registration order.
// Objects a before-scene hook creates go to the scene that survives scene loads.
class StartupHooks {
public:
    enum class Phase { BeforeSceneLoad, AfterSceneLoad };

    // A second registration under the same name replaces the first, so registering is idempotent.
    static void Register(Phase phase, std::string name, std::function<void()> hook);
    static void Unregister(const std::string& name);
    static bool IsRegistered(const std::string& name);

    // Run by the scene manager; a hook that throws is logged and the others still run.
    static void Run(Phase phase);
};

}  // namespace engine
