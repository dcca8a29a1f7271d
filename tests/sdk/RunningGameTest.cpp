#include <gtest/gtest.h>

#include <memory>

#include "boot/BootScenes.h"
#include "boot/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "sdk/RovaCore.h"
#include "sdk/RovaInitialization.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"
#include "support/TempDataFolder.h"

using services::Services;

// The game starts the way the executable does: the SDK's hooks, then the start-up chain.
TEST(SdkInTheRunningGame, TheCoreComesUpBeforeTheBootstrapSceneAndStaysIntoTheGame) {
    TempDataFolder folder;
    Services::SetRemoteConfig(std::make_shared<services::LocalRemoteConfig>());
    Services::SetDependencyCheck(std::make_shared<services::LocalDependencyCheck>());
    {
        engine::Engine eng;
        Rova::Core::RovaInitialization::RegisterStartHooks();
        BootScenes::Start(eng);
        ASSERT_TRUE(eng.RunUntil([&] { return eng.Scenes().Find(SceneNames::Game) != nullptr; }, 60));
        eng.RunFor(2);

        size_t cores = 0;
        for (size_t i = 0; i < eng.PersistentScene().RootCount(); ++i)
            if (auto* c = eng.PersistentScene().Root(i)->GetComponent<Rova::Core::RovaCore>()) {
                ++cores;
                EXPECT_EQ(eng.PersistentScene().Root(i)->Name(), "RovaObject");
                EXPECT_EQ(c, Rova::Core::RovaCore::Instance());
                EXPECT_FALSE(c->IsDecoy());
                EXPECT_FALSE(c->GetAppId().empty()) << "the built-in settings carry the app id";
                EXPECT_GE(c->TimeCount(), 2);
            }
        EXPECT_EQ(cores, 1u);
        EXPECT_TRUE(Rova::Core::RovaInitialization::Initialized());
    }
    Services::Reset();
}
