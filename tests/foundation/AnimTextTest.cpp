/*
 * Checks a label component that pulses its object's scale between two values through a tween, on
 * game time or on real time. The fixture builds the component once per test, and the tests then
 * step the engine and read the scale or the component's tween handle.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/TweenManager.h"
#include "foundation/AnimText.h"

using namespace engine;

namespace {
struct AnimTextFixture : ::testing::Test {
    Engine eng;
    Object* label = eng.CreateObject("label");
    AnimText* anim = nullptr;
    void Make(bool realTime) {
        // The fields are set between BeginBuild and EndBuild so that they are in place when the
        // component starts its tween.
        eng.BeginBuild();
        anim = label->AddComponent<AnimText>();
        anim->value1 = 1;
        anim->value2 = 1.2f;
        anim->unScaleTime = realTime;
        eng.EndBuild();
    }
    float Scale() const { return label->LocalScale().x; }
};
}  // namespace

TEST_F(AnimTextFixture, PulsesBetweenTheTwoScalesEveryHalfSecond) {
    Make(false);
    EXPECT_TRUE(anim->TAnimText.IsActive());
    eng.RunFrames(5, 0.1);  // first pass: to value1 (already there)
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    // Each leg lasts 0.5 s: 1 to 1, then 1 to 1.2, then back to 1.
    eng.RunFrames(5, 0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.2f);
    EXPECT_EQ(label->LocalScale(), Vec3(1.2f, 1.2f, 1.2f));
    eng.RunFrames(5, 0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    eng.SetTimeScale(0);  // on game time it holds while paused
    eng.RunFrames(3, 0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
}

TEST_F(AnimTextFixture, RealTimePulseMovesWhileGameTimeIsPaused) {
    eng.SetTimeScale(0);
    Make(true);
    eng.RunFrames(10, 0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.2f);
}

TEST_F(AnimTextFixture, DisablingStopsWhereItIsAndEnablingStartsFromValue1) {
    Make(false);
    // 0.7 s is 0.2 s into the second leg.
    eng.RunFrames(7, 0.1);  // part way to 1.2
    float held = Scale();
    EXPECT_GT(held, 1.f);
    anim->SetEnabled(false);
    EXPECT_FALSE(anim->TAnimText.IsActive());
    eng.RunFrames(10, 0.1);
    EXPECT_FLOAT_EQ(Scale(), held);
    anim->SetEnabled(true);  // heads for value1 first
    eng.RunFrames(5, 0.1);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
}

TEST_F(AnimTextFixture, CopyPulsesOnItsOwn) {
    Make(false);
    Object* copy = eng.Instantiate(*label);
    auto* other = copy->GetComponent<AnimText>();
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(anim->TAnimText.IsActive());
    EXPECT_TRUE(other->TAnimText.IsActive());
    copy->Destroy();
    eng.RunFrames(2, 0.1);
    EXPECT_TRUE(anim->TAnimText.IsActive());
    // Destroying the copy must take its tween along and leave the original's, hence one.
    EXPECT_EQ(TweenManager::For(eng).ActiveCount(), 1u);
}
