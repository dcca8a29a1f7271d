/*
 * Steps an engine through fixed frames to check when a particle system counts as alive, and that a
 * trail keeps its settings when its object is cloned. An effect emits for duration and its
 * particles last startLifetime beyond that, so one that does not loop is spent after the sum of
 * the two.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/TrailRenderer.h"

using namespace engine;

namespace {
// A power of two, so the times in these tests add up without rounding.
constexpr double kStep = 0.125;
}

TEST(ParticleSystemTest, AliveWhilePlayingForItsDurationAndLifetime) {
    Engine eng;
    Object* o = eng.CreateObject("fx");
    // Inactive while the fields are set, so the play on awake starts with them in place.
    o->SetActive(false);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->duration = 0.5f;
    ps->startLifetime = 0.25f;
    EXPECT_FALSE(ps->IsAlive());
    o->SetActive(true);  // plays on awake
    EXPECT_TRUE(ps->IsAlive());
    eng.RunFor(0.5, kStep);
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsAlive());
    eng.RunFor(0.25, kStep);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();  // starts again
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_EQ(ps->PlayCount(), 2);
    // A spent effect drops out of the frame loop; playing it again brings it back, and it runs out
    // on time again.
    eng.RunFor(0.875, kStep);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(eng.UpdatingComponentCount(), 0u);
    ps->Play();
    EXPECT_EQ(eng.UpdatingComponentCount(), 1u);
    // 0.625 lies between the end of emission at 0.5 and the end of the last particles at 0.75,
    // which the next step of 0.125 reaches.
    eng.RunFor(0.625, kStep);
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_FALSE(ps->IsEmitting());
    eng.RunFor(0.125, kStep);
    EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystemTest, LoopingStaysAliveUntilStoppedAndHidingClears) {
    Engine eng;
    Object* o = eng.CreateObject("fx");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->loop = true;
    ps->duration = 0.25f;
    eng.RunFor(5, kStep);
    EXPECT_TRUE(ps->IsAlive());
    ps->Stop();
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    o->SetActive(false);
    EXPECT_FALSE(ps->IsAlive());
    // Turned off first, or activating the object would start the effect again.
    ps->playOnAwake = false;
    o->SetActive(true);
    EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystemTest, ChildrenCountUnlessAskedNotTo) {
    Engine eng;
    Object* o = eng.CreateObject("fx");
    auto* root = o->AddComponent<ParticleSystem>();
    root->playOnAwake = false;
    auto* spark = eng.CreateObject("spark", o)->AddComponent<ParticleSystem>();
    spark->playOnAwake = false;
    spark->duration = 2;
    root->duration = 0.5f;
    root->Play();  // plays the child too
    eng.RunFor(1, kStep);
    EXPECT_TRUE(root->IsAlive());
    // After one second the root's own 0.5 has run out and only the child, with its duration of 2,
    // keeps it alive; false leaves children out.
    EXPECT_FALSE(root->IsAlive(false));
    root->Stop();
    EXPECT_FALSE(spark->IsAlive());
}

TEST(TrailRendererTest, KeepsItsLookAndCountsClears) {
    Engine eng;
    auto* t = eng.CreateObject("icon")->AddComponent<TrailRenderer>();
    t->startColor = {1, 0, 0, 1};
    t->endColor = {1, 0, 0, 0};
    t->startWidth = 0.3f;
    t->Clear();
    t->Clear();
    EXPECT_EQ(t->ClearCount(), 2);
    auto* copy = eng.Instantiate(t->GetObject())->GetComponent<TrailRenderer>();
    EXPECT_EQ(copy->startColor, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(copy->startWidth, 0.3f);
}
