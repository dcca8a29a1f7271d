#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "foundation/ComponentCore.h"

namespace MyLoading {

// The loading scene: loads the game scene held back, lets the bar finish, gives an app-open ad
// a short window, and then lets the game scene activate.
class LoadingScene : public ComponentCore {
public:
    using Done = std::function<void()>;

    std::string nextScene;
    float timeWaitOpenAd = 3;  // game seconds, counted from the moment the bar is told to finish

    // Finishes the loading bar, then calls back. The bar subscribes itself.
    static inline engine::Event<Done> loadingLeft;
    // Finishes the bar and calls `done`; with no bar in the scene, calls `done` at once (logged).
    static void FinishBar(Done done);

    void Start() override;
    const std::shared_ptr<engine::SceneLoadOperation>& Operation() const { return op_; }

private:
    engine::Routine ILoading();
    engine::RoutineHandle routine_;
    std::shared_ptr<engine::SceneLoadOperation> op_;
};

}  // namespace MyLoading
