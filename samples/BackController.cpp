#include "samples/BackController.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"

namespace RovaSamples {

void BackController::Start() {
    if (backButton)
        subscriptions.Add(backButton->OnClick().Subscribe([] { engine::Engine::Get().Scenes().Load("MainSampleScene"); }));
}

}  // namespace RovaSamples
