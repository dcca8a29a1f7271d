#include "analytics/RovaController.h"

#include "engine/Engine.h"
#include "engine/Log.h"

void RovaController::Awake() {
    Base::Awake();
    engine::Engine::Get().DontDestroyOnLoad(&GetObject());
}

void RovaController::Start() {
    if (auto* console = consolePrefab.Get()) console->SetActive(isTester);
    // Placeholder until the SDK delivers its configuration and update answer: nothing to update.
    OnNothingToUpdate();
}

void RovaController::OnNothingToUpdate() {
    engine::Log::Info("[RovaController] update check ended: nothing to update");
    completeCkeckUpdate = true;
}
