#include "analytics/RovaController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "sdk/Property.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaUser.h"

void RovaController::Awake() {
    Base::Awake();
    engine::Engine::Get().DontDestroyOnLoad(&GetObject());
    configSubscription_ = Rova::Core::RovaBehaviour::OnGetConfig.Subscribe(
        [this](const Rova::Models::ConfigResponse&) { OnGetConfig(); });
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

void RovaController::OnGetConfig() {
    Rova::Users::RovaUser::SetUserProperties({Rova::Models::Property(Rova::Models::PropertyPreset::lang, "en")});
}
