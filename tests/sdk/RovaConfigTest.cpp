#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Device.h"
#include "engine/Log.h"
#include "sdk/DomainHelper.h"
#include "support/RovaLoopbackKit.h"

using Rova::Core::RovaBehaviour;
using Rova::Models::ConfigResponse;
using Rova::Models::Environment;
using Rova::Utilities::DomainHelper;
using testsupport::PublisherHost;
using testsupport::PublisherReply;
using testsupport::RovaLoopbackKit;

namespace {

// The start hook's order: configuration, then the reply's environment and the login.
class ServerConfiguration : public ::testing::Test {
protected:
    void SetUp() override {
        events_ = RovaBehaviour::OnGetConfig.Subscribe([this](const ConfigResponse& c) {
            ++eventCount;
            event = c;
        });
        kit.core->SetBackgroundInterval(5000);
        kit.core->SetBackgroundIntervalMax(10000);
    }
    void Fetch(bool thenLogin = true) {
        kit.core->GetConfig(
            [this, thenLogin](const ConfigResponse& c) {
                ++successCount;
                delivered = c;
                if (!thenLogin) return;
                kit.core->SetEnvironment(c.environment);
                kit.core->Init();
            },
            std::nullopt);
        kit.Settle();
    }

    RovaLoopbackKit kit;
    engine::Subscription events_;
    int eventCount = 0, successCount = 0;
    ConfigResponse event, delivered;
};

}  // namespace

TEST_F(ServerConfiguration, AskedWithTheAppsFactsPercentEncoded) {
    kit.core->SetAppId(" my app&x=1 ");
    kit.core->GetConfig([](const ConfigResponse&) {}, std::string("dev/1 2"));
    kit.Settle();
    auto got = kit.server.config.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].path, "/api/config");
    EXPECT_EQ(got[0].query, "appId=my%20app%26x%3D1&deviceId=dev%2F1%202&platform=1");
}

TEST_F(ServerConfiguration, NewDomainsInProductionMoveEveryUrl) {
    PublisherHost sso2("sso2"), main2("main2");
    sso2.Route("/api/auth/sdk/login", [](const testsupport::PublisherRequest&) { return PublisherReply::Error(503, "x", "busy"); });
    kit.server.SetConfigJson(R"({"environment":0,"enableLogError":true,"domains":{"sso":")" + sso2.BaseUrl() +
                             R"(","rovaProd":")" + main2.BaseUrl() + R"("},"backgroundInterval":1500,"backgroundIntervalMax":3500})");
    Fetch();
    EXPECT_EQ(eventCount, 1);
    EXPECT_EQ(successCount, 1);
    EXPECT_EQ(DomainHelper::DomainSSO(), sso2.BaseUrl());
    EXPECT_EQ(DomainHelper::DomainRova(), main2.BaseUrl());
    EXPECT_EQ(DomainHelper::DomainGame(), kit.server.game.BaseUrl()) << "hosts the reply does not name stay";
    EXPECT_EQ(DomainHelper::GetLoginUrl(), sso2.BaseUrl() + "/api/auth/sdk/login");
    EXPECT_EQ(sso2.RequestCount(), 1u) << "the login went to the new host";
    EXPECT_EQ(kit.server.sso.RequestCount(), 0u);
    EXPECT_TRUE(kit.core->IsEnableLogError());
    EXPECT_EQ(kit.core->GetBackgroundInterval(), 1500);
    EXPECT_EQ(kit.core->GetBackgroundIntervalMax(), 3500);
    ASSERT_TRUE(RovaBehaviour::GetCurrentConfig());
    EXPECT_EQ(RovaBehaviour::GetCurrentConfig()->backgroundInterval, 1500);
    EXPECT_EQ(event.domains.sso, sso2.BaseUrl());
    EXPECT_EQ(delivered.domains.sso, sso2.BaseUrl());
}

TEST_F(ServerConfiguration, DevelopmentWithoutDomainsUsesTheDevelopmentHostAndKeepsTheStoredOnes) {
    kit.server.SetConfigJson(R"({"environment":1})");
    Fetch();
    EXPECT_EQ(event.environment, Environment::Development);
    for (const std::string* live : {&DomainHelper::DomainSSO(), &DomainHelper::DomainRova(), &DomainHelper::DomainGame(),
                                    &DomainHelper::DomainAds(), &DomainHelper::DomainAnalytic(),
                                    &DomainHelper::DomainSessionTime()})
        EXPECT_EQ(*live, kit.server.dev.BaseUrl());
    EXPECT_EQ(DomainHelper::StoredHosts().sso, kit.server.sso.BaseUrl());
    EXPECT_EQ(DomainHelper::DomainRovaConfig(), kit.server.config.BaseUrl());
    EXPECT_EQ(kit.server.dev.Requests().at(0).path, "/api/auth/sdk/login");
    EXPECT_TRUE(kit.core->IsLoggedIn());
    // Without the interval keys the configuration's own defaults apply, not the settings'.
    EXPECT_EQ(kit.core->GetBackgroundInterval(), 2000);
    EXPECT_EQ(kit.core->GetBackgroundIntervalMax(), 5000);
}

TEST_F(ServerConfiguration, DomainsThatAreNotAllowedAddressesKeepTheStoredHosts) {
    kit.server.SetConfigJson(R"({"environment":0,"domains":{"sso":"","rovaProd":"http://example.com",)"
                             R"("game":"ftp://127.0.0.1/x","ads":"not an address","rovaAnalytic":null}})");
    Fetch(false);
    kit.core->SetEnvironment(Environment::Production);
    EXPECT_EQ(DomainHelper::DomainSSO(), kit.server.sso.BaseUrl());
    EXPECT_EQ(DomainHelper::DomainRova(), kit.server.main.BaseUrl());
    EXPECT_EQ(DomainHelper::DomainGame(), kit.server.game.BaseUrl());
    EXPECT_EQ(DomainHelper::DomainAds(), kit.server.ads.BaseUrl());
    EXPECT_EQ(DomainHelper::DomainAnalytic(), kit.server.analytic.BaseUrl());
    EXPECT_EQ(engine::Log::Count("[Rova] host "), 3u) << "each refused address named once";
}

TEST_F(ServerConfiguration, FailuresDeliverTheProductionDefault) {
    struct Row {
        const char* name;
        bool online;
        PublisherReply reply;
        bool unreadable;
    } rows[] = {
        {"offline", false, PublisherReply::Json("{}"), false},
        {"error status", true, PublisherReply::Error(500, "Internal Server Error", "down"), false},
        {"hang-up", true, PublisherReply::HangUp(), false},
        {"unreadable", true, PublisherReply::Json("[1,2"), true},
        {"not an object", true, PublisherReply::Json("42"), true},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Log::Clear();
        kit.server.config.ClearRequests();
        kit.core->SetEnvironment(Environment::Development);
        eventCount = successCount = 0;
        engine::Device::SetInternetReachability(row.online ? engine::Device::Reachability::Any
                                                           : engine::Device::Reachability::None);
        kit.server.config.Route("/api/config", [&row](const testsupport::PublisherRequest&) { return row.reply; });
        Fetch(false);
        EXPECT_EQ(kit.server.config.RequestCount(), row.online ? 1u : 0u);
        EXPECT_EQ(eventCount, 1);
        EXPECT_EQ(successCount, 1);
        EXPECT_EQ(event.environment, Environment::Production);
        EXPECT_EQ(kit.core->GetEnvironment(), Environment::Production);
        EXPECT_EQ(DomainHelper::DomainSSO(), kit.server.sso.BaseUrl());
        EXPECT_EQ(kit.core->GetBackgroundInterval(), 5000) << "the default leaves the intervals alone";
        EXPECT_EQ(engine::Log::Count("GetConfig Error2: "), row.unreadable ? 1u : 0u);
        EXPECT_EQ(delivered.data, row.unreadable ? std::optional<std::string>("") : std::nullopt);
    }
}

TEST_F(ServerConfiguration, OfflineStartStillTriesToLogIn) {
    engine::Device::SetInternetReachability(engine::Device::Reachability::None);
    Fetch();
    EXPECT_EQ(event.environment, Environment::Production);
    EXPECT_EQ(kit.server.sso.RequestCount(), 0u);
    EXPECT_FALSE(kit.core->IsLoggedIn());
    EXPECT_EQ(kit.core->GetRetryCount(), 9) << "the login attempt was made and counted";
}

TEST_F(ServerConfiguration, AThrowingSubscriberNeitherRevertsTheConfigurationNorLogsInTwice) {
    auto bad = RovaBehaviour::OnGetConfig.Subscribe([](const ConfigResponse&) { throw std::runtime_error("subscriber broke"); });
    int later = 0;
    auto after = RovaBehaviour::OnGetConfig.Subscribe([&later](const ConfigResponse&) { ++later; });
    kit.server.SetConfigJson(R"({"environment":1,"backgroundInterval":1234})");
    Fetch();
    EXPECT_EQ(engine::Log::Count("GetConfig Error2: subscriber broke"), 1u);
    EXPECT_EQ(later, 1) << "the other subscribers still ran";
    EXPECT_EQ(successCount, 1);
    EXPECT_EQ(delivered.environment, Environment::Development);
    EXPECT_EQ(kit.core->GetEnvironment(), Environment::Development);
    EXPECT_EQ(RovaBehaviour::GetCurrentConfig()->backgroundInterval, 1234);
    EXPECT_EQ(kit.server.Logins().size(), 1u) << "one login";
}

TEST_F(ServerConfiguration, AThrowingOnSuccessIsLoggedAndTheConfigurationStays) {
    kit.server.SetConfigJson(R"({"environment":1})");
    kit.core->GetConfig([this](const ConfigResponse&) {
        ++successCount;
        throw std::runtime_error("handler broke");
    }, std::nullopt);
    kit.Settle();
    EXPECT_EQ(successCount, 1);
    EXPECT_EQ(eventCount, 1);
    EXPECT_EQ(engine::Log::Count("GetConfig Error2: handler broke"), 1u);
    EXPECT_EQ(RovaBehaviour::GetCurrentConfig()->environment, Environment::Development);
}

TEST(HostsOfACommandLine, EachNameFillsItsOwnHostAndOtherTextIsRefused) {
    Rova::Models::DomainConfig h;
    for (const char* assignment : {"sso=http://127.0.0.1:1", "main=http://127.0.0.1:2", "dev=http://127.0.0.1:3",
                             "game=http://127.0.0.1:4", "ads=http://127.0.0.1:5", "analytic=http://127.0.0.1:6",
                             "sessionTime=http://127.0.0.1:7"})
        EXPECT_TRUE(DomainHelper::SetHostByName(h, assignment)) << assignment;
    EXPECT_EQ(h.sso, "http://127.0.0.1:1");
    EXPECT_EQ(h.rovaProd, "http://127.0.0.1:2");
    EXPECT_EQ(h.rovaDev, "http://127.0.0.1:3");
    EXPECT_EQ(h.game, "http://127.0.0.1:4");
    EXPECT_EQ(h.ads, "http://127.0.0.1:5");
    EXPECT_EQ(h.rovaAnalytic, "http://127.0.0.1:6");
    EXPECT_EQ(h.rovaSessionTime, "http://127.0.0.1:7");

    Rova::Models::DomainConfig untouched;
    for (const char* assignment : {"config=http://127.0.0.1:8", "main", "", "Main=http://127.0.0.1:9"})
        EXPECT_FALSE(DomainHelper::SetHostByName(untouched, assignment)) << assignment;
    EXPECT_FALSE(untouched.rovaProd.has_value());
    EXPECT_FALSE(untouched.sso.has_value());
}
