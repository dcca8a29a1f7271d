/*
 * Follows the SDK's start through the log: Awake subscribes to the configuration and login events,
 * and Start loads the settings.
 */
#include "samples/TestSetting.h"

#include "engine/Log.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaSettings.h"

namespace RovaSamples {

using Rova::Core::RovaBehaviour;

void TestSetting::Awake() {
    engine::Log::Info("TestSetting created");
    subscriptions.Add(RovaBehaviour::OnGetConfig.Subscribe([](const Rova::Models::ConfigResponse& config) {
        // Anything other than Production is logged as Development.
        engine::Log::Info("Environment: " + std::string(config.environment == Rova::Models::Environment::Production ? "Production" : "Development"));
    }));
    // Subscribed in Awake so that a login during a later Start is heard.
    subscriptions.Add(RovaBehaviour::OnLoginSuccess.Subscribe([] { engine::Log::Info("Login Rova Success"); }));
}

void TestSetting::Start() {
    engine::Log::Info("TestSetting first frame");
    Rova::Core::RovaSettings::LoadSettings();
}

}  // namespace RovaSamples
