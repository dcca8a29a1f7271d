// The attribution service's device id and set-up reach the SDK core in the running game.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boot/BootScenes.h"
#include "engine/AddressCheck.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaCore.h"
#include "sdk/RovaInitialization.h"
#include "services/LocalAttribution.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"
#include "support/PublisherServer.h"
#include "support/TempDataFolder.h"

using services::Services;

namespace {

// The game started the way the executable starts it, with the publisher's hosts on the loopback
// and an attribution service the test holds.
struct AttributionInTheGame : ::testing::Test {
    TempDataFolder folder;
    std::shared_ptr<services::LocalAttribution> attribution = std::make_shared<services::LocalAttribution>();
    std::unique_ptr<testsupport::PublisherServer> server;
    std::unique_ptr<engine::Engine> eng;

    void SetUp() override {
        Services::SetRemoteConfig(std::make_shared<services::LocalRemoteConfig>());
        Services::SetDependencyCheck(std::make_shared<services::LocalDependencyCheck>());
        Services::SetAttribution(attribution);
        engine::AddressCheck::SetLoopbackHttpAllowed(true);
        server = std::make_unique<testsupport::PublisherServer>();
        server->main.Route("/api/user/set",
                           [](const testsupport::PublisherRequest&) { return testsupport::PublisherReply::Text("1"); });
        eng = std::make_unique<engine::Engine>();
        Rova::Core::RovaInitialization::RegisterStartHooks();
        BootScenes::Start(*eng);
        // The built-in settings name no host; the next login attempt finds these.
        eng->RunFor(1);
        Rova::Utilities::DomainHelper::SetHosts(server->Domains(), server->config.BaseUrl());
    }
    void TearDown() override {
        engine::Http::CancelAll();
        eng.reset();
        server.reset();
        Rova::Utilities::DomainHelper::Reset();
        engine::AddressCheck::SetLoopbackHttpAllowed(false);
        Services::Reset();
    }

    // The user-property bodies the main host has received.
    std::vector<std::string> Sets() const {
        std::vector<std::string> out;
        for (auto& r : server->main.Requests())
            if (r.path == "/api/user/set") out.push_back(r.body);
        return out;
    }
    size_t RovaIdSets() const {
        size_t n = 0;
        for (auto& b : Sets()) n += b.find("\"rovaid\"") != std::string::npos;
        return n;
    }
    // Ticks until `done` holds or `wallSeconds` of wall time have passed. While a request is on
    // its way the frames carry no time, so the game's clock reads as if the network were instant
    // however slowly the loopback answers.
    bool TickUntil(const std::function<bool()>& done, double wallSeconds = 20) {
        auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(wallSeconds)) return false;
            eng->Tick(engine::Http::ActiveCount() > 0 ? 0.0 : 1.0 / 60);
        }
        return true;
    }
    bool LoggedIn() const {
        auto* core = Rova::Core::RovaCore::GetInstance();
        return core && core->IsLoggedIn();
    }
};

}  // namespace

TEST_F(AttributionInTheGame, TheCoreLearnsTheAttributionSetUpFromTheScene) {
    ASSERT_TRUE(TickUntil([&] { return eng->GameTime() > 1; }));
    auto* core = Rova::Core::RovaCore::GetInstance();
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(core->GetAppInfo().adjustInfo.has_value());
    const auto& info = *core->GetAppInfo().adjustInfo;
    EXPECT_EQ(info.appTokenKey, "garden-adjust-token");
    EXPECT_EQ(info.environment, "Sandbox");
    EXPECT_EQ(info.sdkVersion, services::LocalAttribution::kSdkVersion);
    EXPECT_EQ(core->GetSDKVersion().adjustSdk, services::LocalAttribution::kSdkVersion);
    EXPECT_FALSE(engine::Log::Contains("SetAdjustInfo error"));
}

TEST_F(AttributionInTheGame, TheIdGoesOutAsAUserPropertyThirtySecondsIn) {
    ASSERT_TRUE(TickUntil([&] { return LoggedIn() && !Sets().empty(); }));  // the language property
    ASSERT_LT(eng->GameTime(), 29);
    ASSERT_TRUE(TickUntil([&] { return eng->GameTime() >= 29.5; }, 20));
    EXPECT_EQ(RovaIdSets(), 0u);
    ASSERT_TRUE(TickUntil([&] { return RovaIdSets() > 0; }));
    EXPECT_LT(eng->GameTime(), 30.5);
    EXPECT_EQ(Sets().back(), R"({"rovaid":"local-attribution-adid"})");
    EXPECT_EQ(attribution->AdidRequests(), 1);
}

TEST_F(AttributionInTheGame, AnIdThatComesLateIsFetchedAgainEveryThirtySeconds) {
    attribution->SetAdid("");  // the attribution service has not answered its first session yet
    ASSERT_TRUE(TickUntil([&] { return LoggedIn(); }));
    ASSERT_TRUE(TickUntil([&] { return eng->GameTime() >= 75; }, 30));
    EXPECT_EQ(attribution->AdidRequests(), 2);  // at 30 s and 60 s
    EXPECT_EQ(RovaIdSets(), 0u);

    attribution->SetAdid("late-adid");
    ASSERT_TRUE(TickUntil([&] { return RovaIdSets() > 0; }, 30));
    EXPECT_GE(eng->GameTime(), 90);
    EXPECT_LT(eng->GameTime(), 90.5);
    EXPECT_EQ(Sets().back(), R"({"rovaid":"late-adid"})");
    EXPECT_EQ(attribution->AdidRequests(), 3);

    // Sent once: no further asking.
    ASSERT_TRUE(TickUntil([&] { return eng->GameTime() >= 200; }, 60));
    EXPECT_EQ(attribution->AdidRequests(), 3);
    EXPECT_EQ(RovaIdSets(), 1u);
}

TEST_F(AttributionInTheGame, AnIdThatNeverComesIsAskedForSixTimesInAll) {
    attribution->SetAdid("");
    ASSERT_TRUE(TickUntil([&] { return eng->GameTime() >= 250; }, 90));
    EXPECT_EQ(attribution->AdidRequests(), 6);  // 30, 60, ..., 180 s
    EXPECT_EQ(RovaIdSets(), 0u);
}
