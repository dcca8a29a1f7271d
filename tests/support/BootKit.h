#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "boot/BootScenes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "gameplay/GameplayController.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"
#include "support/EventQueueKit.h"
#include "support/TempDataFolder.h"

namespace bootkit {

// The real start-up chain on the current data folder, run until the game scene plays and its
// interface has loaded.
inline ::testing::AssertionResult BootToGame(engine::Engine& eng) {
    services::Services::SetRemoteConfig(std::make_shared<services::LocalRemoteConfig>());
    services::Services::SetDependencyCheck(std::make_shared<services::LocalDependencyCheck>());
    engine::Log::Clear();
    BootScenes::Start(eng);
    if (!eng.RunUntil([] { return engine::Log::Contains("loading scenes removed: the game is running"); }, 40,
                      1.0 / 60))
        return ::testing::AssertionFailure() << "the loading scenes never went";
    if (!eng.RunUntil([] {
            auto* g = GameplayController::Instance();
            return g && g->UILoaded;
        }, 5, 1.0 / 60))
        return ::testing::AssertionFailure() << "the interface never loaded";
    return ::testing::AssertionSuccess();
}

// A fresh data folder and the real start-up chain run into the game scene; the services go back
// to their defaults afterwards. A fixture deriving from it checks HasFatalFailure() after SetUp.
struct BootedGameTest : ::testing::Test {
    eventkit::Scope events;
    TempDataFolder folder;
    engine::Engine eng;

    void SetUp() override { ASSERT_TRUE(BootToGame(eng)); }
    void TearDown() override { services::Services::Reset(); }
};

}  // namespace bootkit
