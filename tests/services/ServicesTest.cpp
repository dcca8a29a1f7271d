/*
 * Tests the `Services` registry and the local dependency check. The registry hands out the same
 * default object until a setter or `Reset` replaces it, and a pending answer goes away with its
 * replaced service. The registry is shared by the whole process, so its tests start from a reset
 * and end without their own service in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"

using namespace services;

TEST(ServicesRegistry, DefaultsAreStandInsAndSettersReplaceThem) {
    Services::Reset();
    auto* first = &Services::RemoteConfig();
    EXPECT_NE(dynamic_cast<LocalRemoteConfig*>(first), nullptr);
    EXPECT_EQ(&Services::RemoteConfig(), first);

    auto scripted = std::make_shared<LocalRemoteConfig>();
    scripted->SetActiveValue("k", "v");
    Services::SetRemoteConfig(scripted);
    EXPECT_EQ(Services::RemoteConfig().GetValue("k"), "v");
    Services::Reset();
    EXPECT_EQ(Services::RemoteConfig().GetValue("k"), "");
}

TEST(ServicesRegistry, AnswersOfAReplacedServiceAreDropped) {
    bool answered = false;
    engine::Engine eng;
    Services::Reset();
    Services::DependencyCheck().CheckAndFixAsync([&](DependencyStatus) { answered = true; });
    Services::SetDependencyCheck(std::make_shared<LocalDependencyCheck>());
    eng.RunFrames(3);
    EXPECT_FALSE(answered);
    Services::Reset();
}

TEST(DependencyCheckService, ScriptedStatusDelayAndSilence) {
    std::optional<DependencyStatus> got;
    engine::Engine eng;
    LocalDependencyCheck dc;
    dc.SetStatus(DependencyStatus::Unavailable);
    // Two frames and no extra seconds: silent after the first frame, answered on the second.
    dc.SetDelay({2, 0});
    dc.CheckAndFixAsync([&](DependencyStatus s) { got = s; });
    eng.RunFrames(1);
    EXPECT_FALSE(got);
    eng.RunFrames(1);
    EXPECT_EQ(got, DependencyStatus::Unavailable);
    EXPECT_STREQ(DependencyStatusName(*got), "Unavailable");

    got.reset();
    // With answers off, a check is still counted but its callback stays uncalled, hence a count of
    // 2 below.
    dc.SetAnswers(false);
    dc.CheckAndFixAsync([&](DependencyStatus s) { got = s; });
    eng.RunFrames(10);
    EXPECT_FALSE(got);
    EXPECT_EQ(dc.CheckCount(), 2);
}
