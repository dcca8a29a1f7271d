/*
 * Checks that a button's skeleton passes from an intro animation into the matching idle loop by
 * itself. The case sets just the intro; FastGenSke has to notice its end and start the loop.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SkeletonDataRegistry.h"
#include "engine/SkeletonGraphic.h"
#include "ui/FastGenSke.h"

using namespace engine;

namespace {
constexpr double kStep = 0.125;

struct FastGenSkeFixture : ::testing::Test {
    Engine eng;
    SkeletonGraphic* ske = nullptr;
    void SetUp() override {
        SkeletonData data("btn_fastgen");
        data.AddAnimation("born", 0.5f).AddAnimation("idle", 1.f);
        data.AddAnimation("active_born", 0.5f).AddAnimation("active_idle", 1.f).AddAnimation("off", 0.5f);
        SkeletonDataRegistry::Register(std::move(data));
        Object* o = eng.CreateObject("BtnFastGen");
        ske = o->AddComponent<SkeletonGraphic>();
        ske->SetSkeletonData("btn_fastgen");
        o->AddComponent<FastGenSke>()->Ske = ske;
        // Start has to run before a case plays anything, or the component would not yet be
        // following the skeleton.
        eng.Tick(1.0 / 64);  // Start
    }
    // The registry is static, so its entries would otherwise carry over into other tests.
    void TearDown() override { SkeletonDataRegistry::Clear(); }
};
}  // namespace

TEST_F(FastGenSkeFixture, IntrosChainIntoTheirIdleLoops) {
    const std::pair<const char*, const char*> chains[] = {{"born", "idle"}, {"active_born", "active_idle"}};
    for (auto [intro, idle] : chains) {
        ske->SetAnimation(0, intro, false);
        // The 0.5 s intro plus one step for the change to the loop.
        eng.RunFor(0.625, kStep);
        EXPECT_EQ(ske->CurrentAnimation(), idle) << intro;
        EXPECT_TRUE(ske->IsLooping()) << intro;
    }
}

TEST_F(FastGenSkeFixture, OtherAnimationsAreLeftAlone) {
    ske->SetAnimation(0, "off", false);
    eng.RunFor(1, kStep);
    EXPECT_EQ(ske->CurrentAnimation(), "off");
    // "off" has no follow-up, so it stops on its end after 0.5 s.
    EXPECT_TRUE(ske->IsComplete());
}
