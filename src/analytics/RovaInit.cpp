/*
 * Logs the environment of each SDK configuration; any value other than Development is printed as
 * "Production".
 */
#include "analytics/RovaInit.h"

#include "engine/Log.h"
#include "sdk/RovaBehaviour.h"

void RovaInit::Awake() {
    configSub_ = Rova::Core::RovaBehaviour::OnGetConfig.Subscribe([](const Rova::Models::ConfigResponse& config) {
        engine::Log::Info(std::string("Environment: ") +
                          (config.environment == Rova::Models::Environment::Development ? "Development" : "Production"));
    });
}
