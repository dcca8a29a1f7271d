#pragma once
#include <string>

#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"
#include "services/AttributionConfig.h"

// Starts the attribution service on its first frame; it runs on its own from then on.
class AdjustController : public engine::SceneSingleton<AdjustController, ComponentCore> {
public:
    std::string AppTokenAndroid;  // a setting of the build
    services::AttributionConfig::Environment environment = services::AttributionConfig::Environment::Sandbox;

    void Awake() override;
    void Start() override;
    const std::string& AppToken() const { return appToken; }
    void RovaSetAdjustInfo() {}

private:
    std::string appToken;
};
