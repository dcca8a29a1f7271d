/*
 * Runs the update check when a configuration arrives and raises completeCkeckUpdate when it ends
 * without a prompt. Awake subscribes, OnConfig asks the SDK, and the answer leads either to
 * CheckEnded or to the panel. Once the panel is shown, the flag is left to
 * ForceUpdatePanel::OnClose; a forced update hides the close button, so the wait goes on.
 */
#include "analytics/RovaController.h"

#include "analytics/ForceUpdatePanel.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "sdk/ConfigResponse.h"
#include "sdk/Property.h"
#include "sdk/PropertyPreset.h"
#include "sdk/RovaApp.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaUser.h"
#include "sdk/UpdateInfo.h"

void RovaController::Awake() {
    Base::Awake();
    engine::Engine::Get().DontDestroyOnLoad(&GetObject());
    // The callback holds a handle, so a configuration that arrives after this object is gone is
    // dropped.
    engine::Handle<RovaController> self(this);
    configSub_ = Rova::Core::RovaBehaviour::OnGetConfig.Subscribe([self](const Rova::Models::ConfigResponse& config) {
        if (auto* c = self.Get()) c->OnConfig(config);
    });
}

void RovaController::Start() {
    if (auto* console = consolePrefab.Get()) console->SetActive(isTester);
    // Without a core no configuration will ever be announced: the loader must not wait for one.
    if (!Rova::Core::RovaBehaviour::GetInstance()) CheckEnded("no SDK core; the update check is skipped");
}

void RovaController::OnConfig(const Rova::Models::ConfigResponse& config) {
    if (config.environment == Rova::Models::Environment::Development) isTester = true;
    // Start may have run before the environment was known, so the console's state is applied
    // again.
    if (auto* console = consolePrefab.Get()) console->SetActive(isTester);
    engine::Handle<RovaController> self(this);
    const bool asked = Rova::Apps::RovaApp::GetUpdate(
        "en",
        [self](const Rova::Models::UpdateInfo& info) {
            if (auto* c = self.Get()) c->OnUpdateInfo(info);
        },
        [self] {
            if (auto* c = self.Get()) c->CheckEnded("nothing to update");
        },
        [self](int64_t, const std::string& text) {
            engine::Log::Error(text);
            if (auto* c = self.Get()) c->CheckEnded("the update check failed");
        });
    // A refused request is treated as one that will bring no callback, so the wait has to be ended
    // here.
    if (!asked) CheckEnded("the update check cannot run (no SDK core or login record)");
    Rova::Users::RovaUser::SetUserProperties({Rova::Models::Property(Rova::Models::PropertyPreset::lang, "en")});
}

void RovaController::OnUpdateInfo(const Rova::Models::UpdateInfo& info) {
    // Both 0 (optional) and 1 (forced) open the prompt; any other value, such as 2, ends the
    // check.
    if (info.forceUpdate != 0 && info.forceUpdate != 1) {
        CheckEnded("no update on offer");
        return;
    }
    auto* panel = forceUpdatePanel.Get();
    if (!panel) {
        CheckEnded("no update prompt in the scene");
        return;
    }
    // An absent message or link becomes empty text; with an empty link the panel's OnUpdate only
    // logs a warning.
    panel->Show(info.forceUpdate == 1, info.message.value_or(""), info.link.value_or(""));
}

// May run more than once, for instance after a second configuration; the flag simply stays true.
void RovaController::CheckEnded(const char* why) {
    engine::Log::Info(std::string("[RovaController] update check ended: ") + why);
    completeCkeckUpdate = true;
}
