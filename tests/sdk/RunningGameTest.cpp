#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "boot/BootScenes.h"
#include "boot/SceneNames.h"
#include "engine/AddressCheck.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaCore.h"
#include "sdk/RovaInitialization.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"
#include "support/PublisherServer.h"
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

// The built-in settings name no publisher host, so the SDK cannot log in and the language
// property waits; with the hosts on the loopback the next login attempt goes through and the
// waiting property follows.
TEST(SdkInTheRunningGame, TheLanguagePropertyWaitsForTheLoginAndThenReachesTheMainHost) {
    TempDataFolder folder;
    Services::SetRemoteConfig(std::make_shared<services::LocalRemoteConfig>());
    Services::SetDependencyCheck(std::make_shared<services::LocalDependencyCheck>());
    engine::AddressCheck::SetLoopbackHttpAllowed(true);
    {
        testsupport::PublisherServer server;
        server.main.Route("/api/user/set", [](const testsupport::PublisherRequest&) {
            return testsupport::PublisherReply::Text("1");
        });
        auto sets = [&server] {
            std::vector<std::string> out;
            for (auto& r : server.main.Requests())
                if (r.path == "/api/user/set") out.push_back(r.body);
            return out;
        };
        engine::Engine eng;
        Rova::Core::RovaInitialization::RegisterStartHooks();
        BootScenes::Start(eng);
        eng.RunFor(1);
        EXPECT_TRUE(sets().empty());
        Rova::Utilities::DomainHelper::SetHosts(server.Domains(), server.config.BaseUrl());
        auto wallStart = std::chrono::steady_clock::now();
        // Frames carry no time while a request is on its way, so a slow loopback does not let the
        // game run on into its later reports (the attribution id goes out 30 s in).
        while (sets().empty() && std::chrono::steady_clock::now() - wallStart < std::chrono::seconds(10))
            eng.Tick(engine::Http::ActiveCount() > 0 ? 0.0 : 1.0 / 60);
        EXPECT_EQ(server.Logins().size(), 1u);
        EXPECT_EQ(sets(), (std::vector<std::string>{R"({"lang":"en"})"}));
        engine::Http::CancelAll();
    }
    Rova::Utilities::DomainHelper::Reset();
    engine::AddressCheck::SetLoopbackHttpAllowed(false);
    Services::Reset();
}

// With the built-in settings (no publisher host) the SDK works offline: that is said once, as
// information, and nothing in the SDK's start reads as a fault.
TEST(SdkInTheRunningGame, WithoutHostsTheSdkSaysOnceThatItWorksOffline) {
    TempDataFolder folder;
    Services::SetRemoteConfig(std::make_shared<services::LocalRemoteConfig>());
    Services::SetDependencyCheck(std::make_shared<services::LocalDependencyCheck>());
    engine::Log::Clear();
    {
        engine::Engine eng;
        Rova::Core::RovaInitialization::RegisterStartHooks();
        BootScenes::Start(eng);
        ASSERT_TRUE(eng.RunUntil([&] { return eng.Scenes().Find(SceneNames::Game) != nullptr; }, 60));
        eng.RunFor(30);  // past two login retries
        size_t notices = 0;
        for (auto& line : engine::Log::Lines()) {
            if (line.text == "[Rova] no publisher host is set: the SDK works offline until hosts are set")
                notices += line.level == engine::LogLevel::Info;
            EXPECT_FALSE(line.level >= engine::LogLevel::Error && (line.text.find("[Rova]") != std::string::npos ||
                                                                   line.text.find("GetCountryCode") != std::string::npos ||
                                                                   line.text == "Connection Error"))
                << line.text;
        }
        EXPECT_EQ(notices, 1u);
        EXPECT_TRUE(engine::Log::Contains("[RovaController] update check ended: nothing to update"));
    }
    Services::Reset();
}
