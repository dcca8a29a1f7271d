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

}  // namespace bootkit
