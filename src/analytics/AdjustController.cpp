/*
 * Hands the app token and environment to the attribution service, and lets the SDK's report read
 * the same two values. Awake must run before Start, since it fills the token that Start sends.
 */
#include "analytics/AdjustController.h"

#include <optional>

#include "sdk/RovaAdjustInfo.h"
#include "services/Services.h"

void AdjustController::Awake() {
    SceneSingleton::Awake();
    appToken = AppTokenAndroid;
    // The SDK's attribution report finds the start component through this.
    Rova::Core::RovaAdjustInfo::findAdjustStart = []() -> std::optional<Rova::Core::RovaAdjustInfo::AdjustStart> {
        // Looked up at call time with nothing captured, so the stored function returns no value
        // when there is no instance.
        const AdjustController* self = Instance();
        if (!self) return std::nullopt;
        using Env = services::AttributionConfig::Environment;
        return Rova::Core::RovaAdjustInfo::AdjustStart{self->AppToken(),
                                                       self->environment == Env::Production ? "Production" : "Sandbox"};
    };
}

void AdjustController::Start() {
    services::AttributionConfig config;
    config.appToken = appToken;
    config.environment = environment;
    config.logLevel = services::AttributionConfig::LogLevel::Verbose;
    config.launchDeferredDeeplink = true;
    services::Services::Attribution().Start(config);
}
