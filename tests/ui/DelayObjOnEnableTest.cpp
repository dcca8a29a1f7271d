/*
 * Checks a component that hides another object whenever its own is shown and reveals it after a
 * delay. The delay is measured in real time, so it also passes while the game is paused. Hiding
 * the host cancels the wait, and the next showing begins a full one.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/DelayObjOnEnable.h"

using namespace engine;

namespace {
constexpr double kStep = 0.125;

struct DelayFixture : ::testing::Test {
    Engine eng;
    Object* host = nullptr;
    Object* target = nullptr;
    void SetUp() override {
        Log::Clear();
        eng.BeginBuild();
        host = eng.CreateObject("Popup");
        auto* d = host->AddComponent<DelayObjOnEnable>();
        target = eng.CreateObject("BtnClose", host);
        // Both settings are made before EndBuild, so they are in place when the component is first
        // enabled.
        d->obj = target;
        d->timeDelay = 1.0f;
        eng.EndBuild();
        eng.SetTimeScale(0);  // counts real time
    }
};
}  // namespace

TEST_F(DelayFixture, HidesAtOnceAndRevealsAfterTheDelayOnEveryShowing) {
    EXPECT_FALSE(target->ActiveSelf());
    eng.RunFor(0.875, kStep);
    EXPECT_FALSE(target->ActiveSelf());
    eng.RunFor(0.25, kStep);
    EXPECT_TRUE(target->ActiveSelf());

    host->SetActive(false);
    host->SetActive(true);
    EXPECT_FALSE(target->ActiveSelf());
    eng.RunFor(1.125, kStep);
    EXPECT_TRUE(target->ActiveSelf());
}

TEST_F(DelayFixture, HiddenMidWaitStartsOverOnTheNextShowing) {
    eng.RunFor(0.5, kStep);
    host->SetActive(false);
    eng.RunFor(2, kStep);
    EXPECT_FALSE(target->ActiveSelf());
    host->SetActive(true);
    eng.RunFor(0.875, kStep);
    // 0.5 s before the hiding plus 0.875 s now exceed the 1 s delay, so staying hidden proves that
    // the earlier part was forgotten.
    EXPECT_FALSE(target->ActiveSelf());
    eng.RunFor(0.25, kStep);
    EXPECT_TRUE(target->ActiveSelf());
}

TEST(DelayObjOnEnableAlone, PointedAtItsOwnObjectLeavesItShown) {
    Engine eng;
    Log::Clear();
    eng.BeginBuild();
    Object* o = eng.CreateObject("Self");
    auto* d = o->AddComponent<DelayObjOnEnable>();
    // Hiding its own object would also disable the component meant to reveal it, so this setup is
    // logged and left alone.
    d->obj = o;
    eng.EndBuild();
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_EQ(Log::Count("[DelayObjOnEnable] Self: obj holds this component"), 1u);
}
