#include "analytics/AdjustController.h"

#include "services/Services.h"

void AdjustController::Awake() {
    SceneSingleton::Awake();
    appToken = AppTokenAndroid;
}

void AdjustController::Start() {
    services::AttributionConfig config;
    config.appToken = appToken;
    config.environment = environment;
    config.logLevel = services::AttributionConfig::LogLevel::Verbose;
    config.launchDeferredDeeplink = true;
    services::Services::Attribution().Start(config);
}
