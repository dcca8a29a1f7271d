#pragma once
#include <string>

#include "engine/CanvasScaler.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "foundation/ComponentCore.h"

namespace MyLoading {

// The first scene's loader: waits for the analytics service, for remote configuration (bounded),
// for the save file and for the app-update check, then loads the next scene on top of itself.
// No wait is unbounded: a service that never answers is logged and the loader goes on.
class BootstrapLoading : public ComponentCore {
public:
    std::string nextScene;
    engine::Handle<engine::Text> TxtVer;
    engine::Handle<engine::CanvasScaler> CanvasScaler;
    float maxTimeRequest = 3;        // game seconds to wait for remote configuration
    float maxTimeDependencies = 10;  // real seconds to wait for the analytics service's answer
    engine::RoutineHandle cLoading;

    void Awake() override;
    void Start() override;
    // Stops a running start-up routine and starts it again.
    void LoadingPlay();

private:
    engine::Routine ILoading();
};

}  // namespace MyLoading
