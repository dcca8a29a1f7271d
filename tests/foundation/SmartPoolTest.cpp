/*
 * Checks an object pool in which Spawn hands out an idle copy of a template or makes a new one,
 * and Despawn hides the copy and parks it far away for reuse. A pool belongs to one template and
 * keeps its own stack of idle copies and its own name counter. Copies can be shown, destroyed or
 * orphaned behind the pool's back, so an idle entry must be checked before it is reused.
 * Destruction finishes on a tick, which is why handles are tested after one.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/PoolIdentify.h"
#include "foundation/SmartPool.h"

using namespace engine;
using Tallwick::Tools::PoolIdentify;
using Tallwick::Tools::SmartPool;

namespace {
// Records where its object stood at the moment it was enabled, which the test could not find out
// later from the final position.
struct EnableSpy : Component {
    Vec3 seenAt;
    int enables = 0;
    void OnEnable() override {
        ++enables;
        seenAt = GetObject().Position();
    }
};

struct PoolFixture : ::testing::Test {
    Engine eng;
    Object* tmpl = nullptr;
    SmartPool* pool = nullptr;
    void SetUp() override {
        tmpl = eng.CreateObject("Bullet");
        tmpl->SetActive(false);  // templates wait hidden, as resources do
        tmpl->AddComponent<EnableSpy>();
        pool = SmartPool::Instance();
    }
};
}  // namespace

TEST_F(PoolFixture, NamesCountUpAndEnableSeesSpawnPosition) {
    std::vector<Object*> made;
    // Eleven copies take the counter past one digit: the first is padded to 00 and the last is 10.
    // They share one template and therefore one pool.
    for (int i = 0; i < 11; ++i) made.push_back(pool->Spawn(tmpl, {float(i), 2, 0}));
    EXPECT_EQ(made[0]->Name(), "Bullet_00");
    EXPECT_EQ(made[10]->Name(), "Bullet_10");
    EXPECT_TRUE(made[3]->ActiveSelf());
    EXPECT_EQ(made[3]->Parent(), nullptr);
    // Holds only if Spawn sets the position before it activates the copy; in the other order
    // OnEnable would see the old place.
    EXPECT_EQ(made[3]->GetComponent<EnableSpy>()->seenAt, Vec3(3, 2, 0));
    EXPECT_NE(made[0]->GetComponent<PoolIdentify>(), nullptr);
    EXPECT_EQ(pool->PoolCount(), 1u);
}

TEST_F(PoolFixture, DespawnParksAndReuseIsLastInFirstOut) {
    Object* a = pool->Spawn(tmpl, {1, 1, 0});
    Object* b = pool->Spawn(tmpl, {2, 2, 0});
    pool->Despawn(a);
    pool->Despawn(b);
    pool->Despawn(b);  // twice: still once on the stack
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(b->Position(), Vec3(9999, 9999, 9999));
    // A second entry for b would make this 3 and let two later spawns hand out the same object.
    EXPECT_EQ(pool->GetPool(tmpl)->GetInactiveObjects().size(), 2u);
    Object* again = pool->Spawn(tmpl, {5, 6, 0});
    // b was returned after a, so it leaves first.
    EXPECT_EQ(again, b);
    EXPECT_EQ(again->Position(), Vec3(5, 6, 0));
    EXPECT_TRUE(again->ActiveSelf());
    // An idle instance shown again by other code is skipped.
    a->SetActive(true);
    // a is the only entry left on the stack, but it is active and so counts as in use.
    Object* next = pool->Spawn(tmpl, {0, 0, 0});
    EXPECT_NE(next, a);
}

TEST_F(PoolFixture, DespawnOfForeignObjectOnlyParksAndHides) {
    Object* loose = eng.CreateObject("loose");
    pool->Despawn(loose);
    EXPECT_FALSE(loose->ActiveSelf());
    EXPECT_EQ(loose->Position(), Vec3(9999, 9999, 9999));
    // An object that never came from a pool does not get one by being despawned.
    EXPECT_EQ(pool->PoolCount(), 0u);
}

TEST_F(PoolFixture, PreloadReusesIdleAndParksUnderContainer) {
    Object* one = pool->Spawn(tmpl, {0, 0, 0});
    pool->Despawn(one);
    // The number is a target for idle copies, not an amount to add: one is already there, so two
    // more are made.
    pool->Preload(tmpl, 3);
    auto& idle = pool->GetPool(tmpl)->GetInactiveObjects();
    EXPECT_EQ(idle.size(), 3u);
    EXPECT_EQ(pool->GetPool(tmpl)->nextId, 3);  // one reused, two made
    for (auto& h : idle) {
        EXPECT_EQ(h->Parent(), pool->Container());
        EXPECT_FALSE(h->ActiveSelf());
        EXPECT_EQ(h->Position(), Vec3(9999, 9999, 9999));  // parked, also after re-parenting
    }
}

TEST_F(PoolFixture, ClearPoolDestroysIdleAndOrphansOnReturn) {
    Log::Clear();
    // With no pools yet, ClearPool stays silent.
    pool->ClearPool();
    EXPECT_FALSE(Log::Contains("Pool cleared"));  // nothing to clear
    Object* idle = pool->Spawn(tmpl, {0, 0, 0});
    Object* out = pool->Spawn(tmpl, {0, 0, 0});
    pool->Despawn(idle, true);
    // Handles are taken first because both raw pointers end up pointing at destroyed objects in
    // this test.
    Handle<Object> hIdle(idle), hOut(out);
    pool->ClearPool();
    EXPECT_TRUE(Log::Contains("Pool cleared successfully."));
    eng.Tick(0.01);
    EXPECT_FALSE(hIdle);
    ASSERT_TRUE(hOut);  // still in use: untouched
    pool->Despawn(out);  // its pool is gone: destroyed instead of stranded
    eng.Tick(0.01);
    EXPECT_FALSE(hOut);
}

TEST_F(PoolFixture, SpawnWithoutTemplateFails) {
    Log::Clear();
    EXPECT_EQ(pool->Spawn(nullptr, {0, 0, 0}), nullptr);
    // The refused spawn must not leave an empty pool behind for the null template.
    EXPECT_EQ(pool->PoolCount(), 0u);
    EXPECT_TRUE(Log::Contains("no template"));
}

TEST_F(PoolFixture, IdleInstanceDestroyedElsewhereIsReplaced) {
    Object* a = pool->Spawn(tmpl, {0, 0, 0});
    pool->Despawn(a);
    a->Destroy();
    eng.Tick(0.01);
    // The stack still has an entry for the destroyed copy; Spawn passes over it and makes a new
    // one. The counter goes on to 01 and does not give 00 out again.
    Object* b = pool->Spawn(tmpl, {0, 0, 0});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Name(), "Bullet_01");
}

TEST_F(PoolFixture, APoolBelongsToItsTemplateNotToItsAddress) {
    Object* old = eng.CreateObject("Old");
    old->SetActive(false);
    Object* idle = pool->Spawn(old, {0, 0, 0});
    Object* out = pool->Spawn(old, {0, 0, 0});
    pool->Despawn(idle, true);
    Handle<Object> hIdle(idle), hOut(out);
    // Kept only to compare addresses and to look up the pool; it is never followed after the
    // template is destroyed.
    const Object* oldAddress = old;
    old->Destroy();
    eng.Tick(0.01);
    EXPECT_EQ(pool->GetPool(oldAddress), nullptr);  // the template is gone, and its pool with it

    // A new template often lands where the old one lived; it must get a pool of its own.
    std::vector<Object*> made;
    Object* fresh = nullptr;
    // The objects made here stay alive, so each try lands on a different address until the old one
    // comes up or 64 tries are used.
    for (int i = 0; i < 64 && !fresh; ++i) {
        made.push_back(eng.CreateObject("New"));
        if (made.back() == oldAddress) fresh = made.back();
    }
    if (!fresh) GTEST_SKIP() << "no new object at the old address on this allocator";
    fresh->SetActive(false);
    Object* spawned = pool->Spawn(fresh, {0, 0, 0});
    ASSERT_NE(spawned, nullptr);
    EXPECT_NE(spawned, idle);
    // A counter starting at 00 and the new name show that nothing was carried over from the old
    // template's pool, although the address is the same.
    EXPECT_EQ(spawned->Name(), "New_00");
    ASSERT_NE(pool->GetPool(fresh), nullptr);
    EXPECT_EQ(pool->GetPool(fresh)->TemplateObject(), fresh);
    eng.Tick(0.01);
    EXPECT_FALSE(hIdle);  // the old template's idle copy went with its pool
    pool->Despawn(out);   // a copy of the old template coming back is destroyed, not pooled
    eng.Tick(0.01);
    EXPECT_FALSE(hOut);
}

TEST(SmartPoolResources, PreloadResourceFillsOnePoolPerTemplateOfTheFolder) {
    Engine eng;
    // Two templates in one folder must give two pools with two idle copies each, not one pool with
    // four.
    Object* a = engine::Resources::CreateTemplate("Effect/DashEnd/Spark");
    Object* b = engine::Resources::CreateTemplate("Effect/DashEnd/Smoke");
    SmartPool::Instance()->PreloadResource("Effect/DashEnd", 2);
    EXPECT_EQ(SmartPool::Instance()->GetPool(a)->GetInactiveObjects().size(), 2u);
    EXPECT_EQ(SmartPool::Instance()->GetPool(b)->GetInactiveObjects().size(), 2u);
    Log::Clear();
    SmartPool::Instance()->PreloadResource("Effect/Nothing", 1);
    EXPECT_TRUE(Log::Contains("no templates"));
    // Templates are registered through static calls and not on this engine, so they are cleared
    // here and not left for later tests.
    engine::Resources::ClearTemplates();
}
