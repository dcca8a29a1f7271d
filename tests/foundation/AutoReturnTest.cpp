/*
 * Checks the components that send a shown object away by itself, after a delay, an animation or a
 * particle effect. Templates are registered with a shared pool, Spawn hands out a copy, the engine
 * runs on game time, and the copy must then be back among the pool's idle objects. The same copy
 * is spawned again in several tests, because whatever the first showing left behind must not
 * disturb the next. A second kind of component merely hides its object, and a preloader fills the
 * pools in advance.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "foundation/AutoDeActiveAfterDelay.h"
#include "foundation/AutoDeactiveParticle.h"
#include "foundation/AutoDespawnAfterFinishAnimation.h"
#include "foundation/AutoDespawnParticle.h"
#include "foundation/PoolPreloader.h"
#include "foundation/SmartPool.h"

using namespace engine;
using namespace Tallwick::Tools;

namespace {
// A power of two, so sums are exact: four steps make 0.5 with no rounding and a limit is met on
// the expected frame.
constexpr double kStep = 0.125;
// The far-off place where the pool puts an idle object; Idle compares against it.
const Vec3 kParked{9999, 9999, 9999};

struct AutoReturn : ::testing::Test {
    Engine eng;
    SmartPool* pool = nullptr;
    void SetUp() override {
        Log::Clear();
        pool = SmartPool::Instance();
    }
    // Templates are switched off, so the scene shows the spawned copies and not the originals.
    Object* Template(const char* name) {
        Object* t = eng.CreateObject(name);
        t->SetActive(false);
        return t;
    }
    // Back in the pool means three things at once: listed as inactive, switched off and parked. An
    // object that was only hidden fails this.
    bool Idle(Object* tmpl, Object* o) const {
        for (auto& h : pool->GetPool(tmpl)->GetInactiveObjects())
            if (h.Get() == o) return !o->ActiveSelf() && o->Position() == kParked;
        return false;
    }
};
}  // namespace

TEST_F(AutoReturn, AfterDelayDespawnsOnGameTimeEachShowing) {
    Object* tmpl = Template("TextGold");
    tmpl->AddComponent<AutoDeActiveAfterDelay>()->delay = 0.5f;
    Object* o = pool->Spawn(tmpl, {1, 1, 0});
    // Three steps, one short of the 0.5 s delay. The 2 s at scale 0 must add nothing, so one more
    // step after the pause completes it.
    eng.RunFor(0.375, kStep);
    EXPECT_TRUE(o->ActiveSelf());
    eng.SetTimeScale(0);  // popups hold it
    eng.RunFor(2, kStep);
    EXPECT_TRUE(o->ActiveSelf());
    eng.SetTimeScale(1);
    eng.RunFor(0.125, kStep);
    EXPECT_TRUE(Idle(tmpl, o));
    // The next showing counts afresh, even after an early return by other code.
    EXPECT_EQ(pool->Spawn(tmpl, {2, 2, 0}), o);
    eng.RunFor(0.25, kStep);
    pool->Despawn(o);
    EXPECT_EQ(pool->Spawn(tmpl, {3, 3, 0}), o);
    // The showing before was cut off after 0.25 s. Had its countdown survived, it would end 0.25 s
    // into this one, before the check at 0.375 s.
    eng.RunFor(0.375, kStep);
    EXPECT_TRUE(o->ActiveSelf());
    eng.RunFor(0.125, kStep);
    EXPECT_TRUE(Idle(tmpl, o));
}

TEST_F(AutoReturn, FinishAnimationWithDelayZeroLearnsTheStateLengthOnce) {
    Object* tmpl = Template("Impact");
    auto* fx = tmpl->AddComponent<AutoDespawnAfterFinishAnimation>();
    fx->animationName = "Hit";
    // The animator sits on a child, so the component has to look below its own object to find it.
    Object* look = eng.CreateObject("look", tmpl);
    AnimatorController states;
    states.AddState("Idle", 1, true).AddState("Hit", 0.5f);
    look->AddComponent<Animator>()->SetController(states);

    Object* o = pool->Spawn(tmpl, {0, 0, 0});
    auto* self = o->GetComponent<AutoDespawnAfterFinishAnimation>();
    Animator* anim = o->FindChild("look")->GetComponent<Animator>();
    EXPECT_EQ(self->animator.Get(), anim);  // its own copy's animator, not the template's
    EXPECT_EQ(anim->CurrentStateName(), "Hit");
    // The delay was left at zero, so it is filled in from the length of the state named in
    // animationName.
    EXPECT_FLOAT_EQ(self->delay, 0.5f);
    eng.RunFor(0.375, kStep);
    EXPECT_TRUE(o->ActiveSelf());
    eng.RunFor(0.125, kStep);
    EXPECT_TRUE(Idle(tmpl, o));

    // The learned length stays, even when the state's length changes later.
    states.AddState("Hit", 2);
    anim->SetController(states);
    EXPECT_EQ(pool->Spawn(tmpl, {0, 0, 0}), o);
    // Half a second is enough only because the learned 0.5 is reused; reading the state again
    // would give 2 s and the object would still be out.
    eng.RunFor(0.5, kStep);
    EXPECT_TRUE(Idle(tmpl, o));
    EXPECT_FLOAT_EQ(self->delay, 0.5f);
}

TEST_F(AutoReturn, FinishAnimationWithoutPlayOnAwakeWaitsForACaller) {
    Object* tmpl = Template("Pop");
    auto* fx = tmpl->AddComponent<AutoDespawnAfterFinishAnimation>();
    fx->PlayOnAwake = false;
    fx->delay = 0.25f;
    Object* o = pool->Spawn(tmpl, {0, 0, 0});
    // Four times the delay passes, so the object is still out because nothing started the routine,
    // not because time was short.
    eng.RunFor(1, kStep);
    EXPECT_TRUE(o->ActiveSelf());
    // Started by hand with no animator anywhere: logged, and the object still goes back.
    auto* self = o->GetComponent<AutoDespawnAfterFinishAnimation>();
    self->RestartCoroutine(self->animationRoutine, self->PlayAnimation());
    EXPECT_TRUE(Log::Contains("has no animator"));
    eng.RunFor(0.25, kStep);
    EXPECT_TRUE(Idle(tmpl, o));
}

TEST_F(AutoReturn, DespawnParticleReturnsItsObjectOrItsParent) {
    struct Case {
        bool gotParent;
        const char* goes;  // the object that must be back in its pool
    };
    // In the first case the effect is itself the pooled object; in the second it is a child, and
    // its parent is what has to go back.
    for (Case c : {Case{false, "fx"}, Case{true, "holder"}}) {
        SCOPED_TRACE(c.goes);
        Object* tmpl = Template("holder");
        Object* fxTmpl = Template("fx");
        Object* inner = eng.CreateObject("fx", tmpl);  // the holder's own effect
        for (Object* o : {fxTmpl, inner}) {
            o->AddComponent<ParticleSystem>()->duration = 0.5f;
            o->AddComponent<AutoDespawnParticle>()->isGotParrent = c.gotParent;
        }
        Object* spawnedTmpl = c.gotParent ? tmpl : fxTmpl;
        Object* o = pool->Spawn(spawnedTmpl, {0, 0, 0});
        Object* effect = c.gotParent ? o->FindChild("fx") : o;
        EXPECT_EQ(effect->GetComponent<AutoDespawnParticle>()->Target(), o);
        eng.RunFor(0.375, kStep);
        EXPECT_TRUE(o->ActiveSelf());
        // Brings the time to 0.625 s, one step past the effect's 0.5 s, which leaves a frame for
        // its end to be noticed.
        eng.RunFor(0.25, kStep);
        EXPECT_TRUE(Idle(spawnedTmpl, o));
        // Returning the holder must not switch off the child itself, or the effect would stay dark
        // the next time the holder is spawned.
        EXPECT_TRUE(effect->ActiveSelf() || effect == o);  // the effect itself stays as it was
        // Shown again, it plays again and goes back again.
        EXPECT_EQ(pool->Spawn(spawnedTmpl, {0, 0, 0}), o);
        eng.RunFor(0.625, kStep);
        EXPECT_TRUE(Idle(spawnedTmpl, o));
    }
}

TEST_F(AutoReturn, DeactiveParticleOnlyHides) {
    Object* holder = eng.CreateObject("holder");
    holder->SetPosition({4, 5, 0});
    Object* fx = eng.CreateObject("fx", holder);
    fx->AddComponent<ParticleSystem>()->duration = 0.25f;
    fx->AddComponent<AutoDeactiveParticle>()->isGotParrent = true;
    Object* lone = eng.CreateObject("lone");
    lone->AddComponent<ParticleSystem>()->duration = 0.25f;
    lone->AddComponent<AutoDeactiveParticle>()->isGotParrent = true;  // no parent: hides itself
    eng.RunFor(0.375, kStep);
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_TRUE(fx->ActiveSelf());
    EXPECT_EQ(holder->Position(), Vec3(4, 5, 0));  // not parked: it is no pool's business
    EXPECT_FALSE(lone->ActiveSelf());
    EXPECT_TRUE(Log::Contains("'lone' has no parent"));
    // The effect's own active flag was still on, so showing the holder is enough to make it play
    // again.
    holder->SetActive(true);  // shown by its owner, it plays again
    EXPECT_TRUE(fx->GetComponent<ParticleSystem>()->IsAlive());
}

TEST_F(AutoReturn, PoolPreloaderFillsPoolsFromResourceFolders) {
    // Templates are shared by the whole process. They are cleared here so that the pool count is
    // exact, and again at the end so that later tests do not find these.
    Resources::ClearTemplates();
    std::vector<Object*> made;
    for (const char* path : {"Bullets/Player/Bullet_Ashe/Ashe_1", "Bullets/Player/Bullet_Ashe/Ashe_2",
                             "Effect/DashEnd", "Effect/DashStart", "Effect/DropInWater", "Effect/IngameItem/Coin"})
        made.push_back(Resources::CreateTemplate(path));
    eng.CreateObject("Preloader")->AddComponent<PoolPreloader>();
    eng.Tick(kStep);
    // In the order of the paths above: five copies for each bullet, one for each effect, including
    // the one in a subfolder.
    const std::vector<size_t> expected{5, 5, 1, 1, 1, 1};
    ASSERT_EQ(pool->PoolCount(), made.size());
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(made[i]->Name());
        EXPECT_EQ(pool->GetPool(made[i])->GetInactiveObjects().size(), expected[i]);
    }
    Resources::ClearTemplates();
}
