/*
 * Clears the stored preferences at start, then offers a login and a pair of level events to be
 * called on demand.
 */
#include "samples/TestEventBatch.h"

#include "engine/Prefs.h"
#include "sdk/RovaAnalytics.h"
#include "sdk/RovaBehaviour.h"

namespace RovaSamples {

using Rova::Core::RovaBehaviour;

void TestEventBatch::Start() { engine::Prefs::DeleteAll(); }

void TestEventBatch::Login() {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return;
    core->GetConfig(
        [core](const Rova::Models::ConfigResponse& config) {
            // Set before Init, so that Init runs with the environment the configuration names.
            // Without a configuration reply, Init isn't called from here.
            core->SetEnvironment(config.environment);
            core->Init();
        },
        std::nullopt);
}

void TestEventBatch::SendEvent() {
    using Rova::Models::LevelTrackingStatus;
    Rova::Analytics::RovaAnalytics::LevelLog("1_1_1", LevelTrackingStatus::start, "A", "2", "");
    Rova::Analytics::RovaAnalytics::LevelLog("1_1_1", LevelTrackingStatus::win, "A", "2", "");
}

}  // namespace RovaSamples
