#pragma once
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

namespace Rova::Models {
struct ConfigResponse;
struct UpdateInfo;
}  // namespace Rova::Models
class ForceUpdatePanel;

// The game's glue to the publisher SDK: on each configuration it turns the testers' console on
// in development, runs the app-update check (opening the prompt when an update is offered),
// sets the language property, and raises the flag the first loading scene waits for. Its object
// survives scene loads.
class RovaController : public engine::SceneSingleton<RovaController, ComponentCore> {
    using Base = engine::SceneSingleton<RovaController, ComponentCore>;

public:
    bool isTester = false;                   // a Development configuration has arrived; never cleared
    engine::Handle<engine::Object> consolePrefab;  // the testers' console, active when isTester
    engine::Handle<ForceUpdatePanel> forceUpdatePanel;
    bool completeCkeckUpdate = false;        // the app-update check has ended (no forced update)

    void Awake() override;
    void Start() override;

private:
    void OnConfig(const Rova::Models::ConfigResponse& config);
    void OnUpdateInfo(const Rova::Models::UpdateInfo& info);
    // The check has ended without a prompt; `why` goes to the log.
    void CheckEnded(const char* why);

    engine::Subscription configSub_;
};
