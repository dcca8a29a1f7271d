#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TrailRenderer.h"
#include "support/CombatKit.h"

using combat_kit::Combat;
using engine::Engine;
using engine::Log;
using engine::Vec3;

namespace {

struct BulletTest : ::testing::Test {
    Engine eng;
    Combat c{eng};

    void SetSkill(int id, float value) {
        SkillInfor s(id, 1, StateSkill::Lock);
        s.value = value;
        c.dm->GD().skillInfor.push_back(s);
    }
    // An enemy held still at the start of the path, so distances are exact.
    EnemyController* StandingEnemy(EnemyType type = EnemyType::Enemy) {
        EnemyController* e = c.Spawn(type);
        e->StopMove();
        return e;
    }
    Vec3 Aim(EnemyController* e) { return e->TfBullet->Position(); }
};

}  // namespace

TEST_F(BulletTest, FliesToTheAimPointAndHitsWithTheDamageSkill) {
    SetSkill(100004, 20);  // +20 % damage
    SetSkill(100001, -1);  // a slow that never triggers
    EnemyController* e = StandingEnemy();
    PlantController* p = c.Shooter(3, 10, 600);
    Bullet* b = c.Fire(e, p, Aim(e) + Vec3{0, -300, 0});
    EXPECT_FLOAT_EQ(b->GetObject().Rotation(), -90);  // straight up, sprite turned to face it
    EXPECT_EQ(b->Trail->ClearCount(), 1);
    EXPECT_EQ(b->Trail->startColor, (engine::Color{0xDF / 255.f, 0, 0, 1}));  // level 3: DF0000

    eng.RunFor(0.4);
    EXPECT_DOUBLE_EQ(e->HP, 100);  // 300 units at 600 per second take half a second
    eng.RunFor(0.2);
    EXPECT_DOUBLE_EQ(e->HP, 88);
    EXPECT_FALSE(b->GetObject().ActiveSelf());
    EXPECT_EQ(e->PSImpact->PlayCount(), 1);
}

TEST_F(BulletTest, FlightStallsWithGameTime) {
    EnemyController* e = StandingEnemy();
    Bullet* b = c.Fire(e, c.Shooter(0, 10, 600), Aim(e) + Vec3{0, -300, 0});
    eng.RunFor(0.25);
    engine::Time::SetScale(0);
    const Vec3 at = b->GetObject().Position();
    eng.RunFor(2);
    EXPECT_EQ(b->GetObject().Position(), at);
    engine::Time::SetScale(1);
    eng.RunFor(0.5);
    EXPECT_DOUBLE_EQ(e->HP, 90);
}

TEST_F(BulletTest, ACriticalHitDoublesTheBonusedDamage) {
    SetSkill(100004, 20);
    SetSkill(100003, 100);  // the critical always triggers
    EnemyController* e = StandingEnemy();
    e->HP = e->Data.HP = 1000;
    PlantController* p = c.Shooter(1, 100);
    p->SkillType = PlantSkillType::Double;
    c.Fire(e, p, Aim(e));
    eng.RunFrames(3);
    EXPECT_DOUBLE_EQ(e->HP, 760);  // (100 + 20) x 2
    EXPECT_TRUE(e->GOCritEffect->GetObject().ActiveSelf());
}

TEST_F(BulletTest, SkillChanceAddsAndCutsTowardsZero) {
    SetSkill(100002, 5);
    EnemyController* e = StandingEnemy();
    e->HP = e->Data.HP = 1e9;
    PlantController* p = c.Shooter(2, 1);
    p->SkillType = PlantSkillType::Freeze;
    p->SkillChance = 3.7f;  // chance 8: a roll of 0 to 8 of 0..99 freezes
    engine::Random::Seed(7);
    int frozen = 0;
    const int shots = 2000;
    for (int i = 0; i < shots; ++i) {
        e->Normal();
        c.Fire(e, p, Aim(e));  // at the aim point: the hit resolves at launch
        eng.RunFrames(1);
        if (e->GOStunEffect->ActiveSelf()) ++frozen;
    }
    EXPECT_NEAR(double(frozen) / shots, 0.09, 0.02);
}

TEST_F(BulletTest, AChanceOf99OrMoreAlwaysTriggersAndABelowZeroOneNever) {
    struct Case { float chance; bool always; };
    EnemyController* e = StandingEnemy();
    e->HP = e->Data.HP = 1e9;
    PlantController* p = c.Shooter(2, 1);
    p->SkillType = PlantSkillType::Freeze;
    for (auto k : {Case{99, true}, Case{99.9f, true}, Case{100, true}, Case{250, true}, Case{-0.5f, false},
                   Case{-1, false}, Case{-40, false}}) {
        p->SkillChance = k.chance;
        engine::Random::Seed(11);
        int frozen = 0;
        for (int i = 0; i < 300; ++i) {
            e->Normal();
            c.Fire(e, p, Aim(e));
            eng.RunFrames(1);
            if (e->GOStunEffect->ActiveSelf()) ++frozen;
        }
        // -0.5 cuts to 0, which still triggers on a roll of 0.
        if (k.chance > -1 && k.chance < 0) EXPECT_NEAR(frozen, 3, 6) << k.chance;
        else EXPECT_EQ(frozen, k.always ? 300 : 0) << k.chance;
    }
}

TEST_F(BulletTest, ATargetKilledOnTheWayIsNeverHit) {
    EnemyController* e = StandingEnemy();
    Bullet* b = c.Fire(e, c.Shooter(0, 10, 600), Aim(e) + Vec3{0, -300, 0});
    eng.RunFor(0.2);
    e->DealDamage(1000, false);  // another bullet kills it
    const double gold = c.dm->Gold();
    // Spawned again from the pool before the bullet would have arrived: a new life, not its target.
    EnemyController* again = c.Spawn();
    ASSERT_EQ(again, e);
    again->StopMove();
    eng.RunFor(1);
    EXPECT_FALSE(b->GetObject().ActiveSelf());
    EXPECT_DOUBLE_EQ(again->HP, 100);
    EXPECT_DOUBLE_EQ(c.dm->Gold(), gold);
    EXPECT_EQ(c.gpc->CurrentEnemyKilled(), 1);
}

TEST_F(BulletTest, TwoBulletsKillingAtOnceMakeOneDeathAndOneReward) {
    EnemyController* e = StandingEnemy();
    PlantController* p = c.Shooter(0, 60, 600);
    const double gold = c.dm->Gold();
    // Three in flight together, arriving in the same frame; two are enough to kill.
    Bullet* b1 = c.Fire(e, p, Aim(e) + Vec3{0, -300, 0});
    Bullet* b2 = c.Fire(e, p, Aim(e) + Vec3{0, -300, 0});
    Bullet* b3 = c.Fire(e, p, Aim(e) + Vec3{0, -300, 0});
    ASSERT_NE(b1, b2);
    ASSERT_NE(b2, b3);
    eng.RunUntil([e] { return e->dead; }, 2);
    EXPECT_DOUBLE_EQ(c.dm->Gold(), gold + 10);
    EXPECT_EQ(c.gpc->CurrentEnemyKilled(), 1);
    EXPECT_DOUBLE_EQ(c.gpc->TotalDamage, 120);  // the third found it dead and dealt nothing
    eng.RunFrames(2);
    for (Bullet* b : {b1, b2, b3}) EXPECT_FALSE(b->GetObject().ActiveSelf());
    EXPECT_EQ(c.IdleInPool(c.BulletTemplate()), 3);
    EXPECT_DOUBLE_EQ(c.dm->Gold(), gold + 10);
    EXPECT_EQ(c.gpc->CurrentEnemyKilled(), 1);
}

TEST_F(BulletTest, ShotAtAnInactiveOrMissingEnemyGoesBackAtOnce) {
    EnemyController* e = StandingEnemy();
    e->DealDamage(1000, false);  // dead, in the pool
    Bullet* b = c.Fire(e, c.Shooter(), {0, 0, 0});
    EXPECT_FALSE(b->GetObject().ActiveSelf());
    Bullet* none = c.Fire(nullptr, c.Shooter(), {0, 0, 0});
    EXPECT_FALSE(none->GetObject().ActiveSelf());
    EXPECT_EQ(c.IdleInPool(c.BulletTemplate()), 1);  // the same pooled bullet both times
}

TEST_F(BulletTest, TheShotKeepsItsValuesWhenTheShooterChangesMidFlight) {
    EnemyController* e = StandingEnemy();
    PlantController* p = c.Shooter(0, 10, 600);
    c.Fire(e, p, Aim(e) + Vec3{0, -300, 0});
    eng.RunFor(0.1);
    p->PlantData.Damage = 50;  // merged away, the pooled plant set up as another level
    p->SpeedBullet = 1;
    eng.RunFor(0.6);
    EXPECT_DOUBLE_EQ(e->HP, 90);
}

TEST_F(BulletTest, LevelsPastTheSpriteAndColourTablesFallBackWithOneLineEach) {
    c.res->SrBullet = {{"bullet_0", {20, 40}}, {"bullet_1", {30, 64}}};
    EnemyController* e = StandingEnemy();
    Bullet* b = c.Fire(e, c.Shooter(1), Aim(e) + Vec3{0, -300, 0});
    EXPECT_EQ(b->ImgBullet->Sprite(), "bullet_1");
    EXPECT_FLOAT_EQ(b->Trail->startWidth, 64 * 0.0625f);
    Log::Clear();

    Bullet* far = c.Fire(e, c.Shooter(90), Aim(e) + Vec3{0, -300, 0});
    EXPECT_EQ(far->ImgBullet->Sprite(), "bullet_1");
    EXPECT_EQ(far->Trail->startColor, engine::Color::White());
    EXPECT_EQ(Log::Count("no sprite for plant level 90"), 1u);
    EXPECT_EQ(Log::Count("no trail colour for level 90"), 1u);
}

TEST_F(BulletTest, FollowsAWalkingTarget) {
    EnemyController* e = c.Spawn();
    Bullet* b = c.Fire(e, c.Shooter(0, 10, 400), Aim(e) + Vec3{200, -200, 0});
    eng.RunFor(0.05);
    EXPECT_LT(b->GetObject().Rotation(), 0);  // turned towards the upper left
    // The walk moves it two thirds of a unit a frame, more than the hit distance.
    eng.RunFor(1.5);
    EXPECT_DOUBLE_EQ(e->HP, 90);
    EXPECT_FALSE(b->GetObject().ActiveSelf());
}
