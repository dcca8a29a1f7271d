#pragma once
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// The game's glue to the publisher SDK: tester console, app-update check and the flag the first
// loading scene waits for. Its object survives scene loads.
class RovaController : public engine::SceneSingleton<RovaController, ComponentCore> {
    using Base = engine::SceneSingleton<RovaController, ComponentCore>;

public:
    bool isTester = false;                   // a Development configuration has arrived
    engine::Handle<engine::Object> consolePrefab;  // the testers' console, active when isTester
    bool completeCkeckUpdate = false;        // the app-update check has ended (no forced update)

    void Awake() override;
    void Start() override;

private:
    // The update check's "nothing to update" answer.
    void OnNothingToUpdate();

    // The SDK's server configuration has arrived: the player's language goes to the SDK.
    void OnGetConfig();
    engine::Subscription configSubscription_;
};
