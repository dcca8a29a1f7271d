// Plants choosing targets, keeping their rhythm on game time and shooting bullets whose hits
// trigger the plants' skills.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "data/SkillInfor.h"
#include "engine/Animator.h"
#include "engine/BoneFollower.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "gameplay/Bullet.h"
#include "gameplay/CombatTemplates.h"
#include "gameplay/EllipseRange.h"
#include "gameplay/EnemyController.h"
#include "gameplay/EnemyPool.h"
#include "support/AllocationCounter.h"  // the one counter of this test program
#include "support/AttackKit.h"


using board_kit::Board;
using engine::Log;
using engine::Object;
using engine::Vec3;

namespace {

constexpr float kReach = 300;  // each slot's attack ellipse, 300 x 300 around the slot

struct AttackFixture : ::testing::Test {
    engine::Engine eng;
    attack_kit::ShootingBoard kit{eng, kReach, 5000};
    Board& b = kit.b;
    PlantController* tpl = kit.tpl;
    engine::Object* pfBullet = kit.pfBullet;

    AttackFixture() {
        b.res->PfEnemy->GetComponent<EnemyController>()->GOCritEffect->SetController(
            engine::AnimatorController().AddState("Crit", 0.5f));
        b.res->EnemyDatas.assign(3, EnemyData{1e9, 4, 10});
        for (auto& s : b.gd().skillInfor) s.value = 0;
        eng.RunFrames(1);  // the ellipses start
        Log::Clear();
    }

    PlantController* Plant(int slot, int level, double firerate = 1) { return kit.Plant(slot, level, firerate); }

    // Counts the plant's shot events from now on.
    engine::Subscription CountShots(PlantController* p, int& shots) {
        return p->SkePlant->animationEvent.Subscribe([&shots](const std::string&, const std::string& ev) {
            if (ev == "onatk") ++shots;
        });
    }

    // An enemy from the pool standing at `at` (no path), or walking a short path around it.
    EnemyController* Enemy(Vec3 at, bool walk = false, double hp = 1e9) {
        for (auto& d : b.res->EnemyDatas) d.HP = hp;
        std::vector<Object*> path;
        if (walk)
            for (int i = 0; i < 3; ++i) {
                Object* w = eng.CreateObject("W");
                w->SetPosition(at + Vec3{float(i) * 5, 0, 0});
                path.push_back(w);
            }
        b.gpc->Path = path;
        EnemyController* e = kit.Spawn(at);
        if (!walk) e->GetObject().SetPosition(at);
        return e;
    }

    static Vec3 SlotAt(int i) { return attack_kit::ShootingBoard::SlotAt(i); }

    // The attack swings a plant shows, read frame by frame as a screen would: a swing is seen when
    // an attack animation shows and did not at the frame before, or shows again from its start.
    struct Swings {
        Swings(engine::Engine& e, const PlantController* plant) : eng(e), p(plant) {}
        engine::Engine& eng;
        const PlantController* p;
        int count = 0;
        std::string shown;
        float at = 0;
        // The steps of Engine::RunFor, with a look after each.
        void Run(double seconds, double dt = 1.0 / 60.0) {
            const double end = eng.RealTime() + seconds - 1e-9;
            while (eng.RealTime() < end) {
                eng.Tick(std::min(dt, end - eng.RealTime() + 1e-9));
                const engine::SkeletonPlayer& s = *p->SkePlant;
                const bool attack = s.CurrentAnimation().rfind("atk", 0) == 0;
                if (attack && (s.CurrentAnimation() != shown || s.TrackTime() < at)) ++count;
                shown = attack ? s.CurrentAnimation() : "";
                at = s.TrackTime();
            }
        }
    };
    Swings Watch(const PlantController* p) { return Swings(eng, p); }

    void SetSkill(int id, float value) {
        auto& skills = b.gd().skillInfor;
        auto it = std::find_if(skills.begin(), skills.end(), [id](const SkillInfor& s) { return s.id == id; });
        if (it == skills.end()) it = skills.insert(skills.end(), SkillInfor(id, 1, StateSkill::Unlock));
        it->value = value;
    }
};

}  // namespace

// ---------------------------------------------------------------- target choice

TEST_F(AttackFixture, TheFirstLivingEnemyInSpawnOrderWithinReachIsChosen) {
    PlantController* p = Plant(0, 3);
    EnemyController* far = Enemy(SlotAt(0) + Vec3{400, 0, 0});
    EnemyController* dead = Enemy(SlotAt(0) + Vec3{50, 0, 0});
    dead->dead = true;
    EnemyController* hidden = Enemy(SlotAt(0) + Vec3{60, 0, 0});
    hidden->GetObject().SetActive(false);
    EnemyController* near1 = Enemy(SlotAt(0) + Vec3{100, 0, 0});
    EnemyController* near2 = Enemy(SlotAt(0) + Vec3{-20, 0, 0});
    EXPECT_EQ(p->GetAvailEnemy(), near1);

    // The boundary of the ellipse counts as inside.
    far->GetObject().SetPosition(SlotAt(0) + Vec3{kReach / 2, 0, 0});
    far->pivotAttack->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(p->GetAvailEnemy(), far);
    EXPECT_TRUE(b.slots[0]->IsInRange(far));
    EXPECT_FALSE(b.slots[1]->IsInRange(near2));
}

TEST_F(AttackFixture, WithoutRangeLogicTheSlotsWaypointsDecide) {
    PlantController* p = Plant(0, 3);
    b.gpc->isAttackLogicRange = false;
    b.slots[0]->PlantRange = {4, 5};
    EnemyController* close = Enemy(SlotAt(0));
    close->CurrentWaypoint = 2;
    EnemyController* listed = Enemy(SlotAt(8) + Vec3{0, 900, 0});
    listed->CurrentWaypoint = 5;
    EXPECT_EQ(p->GetAvailEnemy(), listed);
    EXPECT_FALSE(p->InReach(close));

    // A slot with no ellipse falls back on its waypoints even with range logic on.
    b.gpc->isAttackLogicRange = true;
    b.slots[0]->ellipseRange.Reset();
    EXPECT_EQ(p->GetAvailEnemy(), listed);
}

TEST_F(AttackFixture, WhenNoneQualifiesTheEnemyPoolsBackupIsAsked) {
    PlantController* p = Plant(0, 3);
    b.slots[0]->PlantRange = {7};
    auto* pool = eng.CreateObject("EnemyLookup")->AddComponent<EnemyPool>();
    b.gpc->enemyPool = pool;
    EXPECT_EQ(p->GetAvailEnemy(), nullptr);

    EnemyController* listed = Enemy(SlotAt(11) + Vec3{0, 2000, 0});
    b.gpc->CurrentEnemySpawned.clear();
    listed->CurrentWaypoint = 7;
    pool->enemyPool.push_back(listed);
    EXPECT_EQ(p->GetAvailEnemy(), listed);
    b.gpc->enemyPool = nullptr;
}

TEST_F(AttackFixture, NoEnemyInReachMeansNoAttackAndNoBullet) {
    PlantController* p = Plant(0, 3, 0.5);
    EnemyController* e = Enemy(SlotAt(3) + Vec3{0, 500, 0});
    Swings swings = Watch(p);
    swings.Run(3);
    EXPECT_EQ(swings.count, 0);
    EXPECT_EQ(b.ui->bullets->ChildCount(), 0u);
    EXPECT_EQ(e->HP, 1e9);
    EXPECT_EQ(p->CurrentTargetEnemy.Get(), nullptr);
}

TEST_F(AttackFixture, ATargetLeavingReachIsDroppedAtTheNextAttack) {
    PlantController* p = Plant(0, 3, 1);
    EnemyController* first = Enemy(SlotAt(0) + Vec3{100, 0, 0});
    Swings swings = Watch(p);
    swings.Run(1.1);
    ASSERT_EQ(swings.count, 1);
    EXPECT_EQ(p->SkePlant->CurrentAnimation(), "atkR");
    EXPECT_EQ(p->CurrentTargetEnemy.Get(), first);

    EnemyController* later = Enemy(SlotAt(0) + Vec3{-100, 0, 0});
    EnemyController* latest = Enemy(SlotAt(0) + Vec3{50, 0, 0});
    first->GetObject().SetPosition(SlotAt(0) + Vec3{1000, 0, 0});
    swings.Run(1);
    EXPECT_EQ(swings.count, 2);
    EXPECT_EQ(p->CurrentTargetEnemy.Get(), later);  // spawned before `latest`
    EXPECT_EQ(p->SkePlant->CurrentAnimation(), "atkL");
    (void)latest;
}

TEST_F(AttackFixture, AttacksTurnTowardsTheTargetAndEndInTheMatchingIdle) {
    struct Case { float dx; const char* attack; const char* idle; };
    for (auto c : {Case{120, "atkR", "idleR"}, Case{-120, "atkL", "idleL"}}) {
        PlantController* p = Plant(0, 3, 1);
        EnemyController* e = Enemy(SlotAt(0) + Vec3{c.dx, 0, 0});
        eng.RunFor(1.1);
        EXPECT_EQ(p->SkePlant->CurrentAnimation(), c.attack);
        EXPECT_TRUE(p->SkePlant->IsLooping());
        EXPECT_NEAR(p->SkePlant->TrackTime(), 0.1, 0.02) << "the swing of 1.0 s plays from its start";
        eng.RunFor(0.5);  // the attack (0.5 s at time scale 1) has completed
        EXPECT_EQ(p->SkePlant->CurrentAnimation(), c.idle) << c.attack;
        EXPECT_LT(e->HP, 1e9);
        p->ThrowToTrash(false);
        e->Die();
    }
}

// ---------------------------------------------------------------- rhythm

TEST_F(AttackFixture, FiresEveryIntervalOfGameTimeAndTwiceAsOftenWhileAngry) {
    PlantController* p = Plant(0, 3, 1.2);
    Enemy(SlotAt(0) + Vec3{100, 0, 0});
    Swings swings = Watch(p);
    swings.Run(1.1, 0.01);
    EXPECT_EQ(swings.count, 0);
    swings.Run(0.2, 0.01);  // 1.3
    EXPECT_EQ(swings.count, 1);
    swings.Run(1.2, 0.01);  // 2.5
    EXPECT_EQ(swings.count, 2);
    EXPECT_FLOAT_EQ(p->SkePlant->TimeScale(), float(1 / 1.2));

    // Angry acts from the next wait on: attacks at 3.6, 4.2, 4.8.
    p->Angry();
    EXPECT_DOUBLE_EQ(p->FireInterval(), 0.6);
    EXPECT_FLOAT_EQ(p->SkePlant->TimeScale(), float(2 / 1.2));
    swings.Run(1.4, 0.01);  // 3.9
    EXPECT_EQ(swings.count, 3);
    swings.Run(0.6, 0.01);  // 4.5
    EXPECT_EQ(swings.count, 4);
    swings.Run(0.6, 0.01);  // 5.1
    EXPECT_EQ(swings.count, 5);

    p->Normal();
    EXPECT_DOUBLE_EQ(p->FireInterval(), 1.2);
    EXPECT_FLOAT_EQ(p->SkePlant->TimeScale(), float(1 / 1.2));
    p->Normal();  // not angry: the speed stays
    EXPECT_FLOAT_EQ(p->SkePlant->TimeScale(), float(1 / 1.2));
    EXPECT_FALSE(p->GOEffectAngry->ActiveSelf());
}

TEST_F(AttackFixture, APopupThatStopsGameTimeStallsTheShots) {
    PlantController* p = Plant(0, 3, 1);
    EnemyController* e = Enemy(SlotAt(0) + Vec3{100, 0, 0});
    Swings swings = Watch(p);
    swings.Run(0.5);
    eng.SetTimeScale(0);
    swings.Run(10);
    EXPECT_EQ(swings.count, 0);
    EXPECT_EQ(e->HP, 1e9);
    eng.SetTimeScale(1);
    swings.Run(0.6);
    EXPECT_EQ(swings.count, 1);
}

TEST_F(AttackFixture, AnAngryMatchMakesNewPlantsAngryAndNoAttackWhilePlantsMayNotAttack) {
    b.gd().Angrying = true;
    PlantController* p = Plant(0, 3, 1);
    EXPECT_TRUE(p->Angrying);
    EXPECT_TRUE(p->GOEffectAngry->ActiveSelf());
    EnemyController* e = Enemy(SlotAt(0) + Vec3{100, 0, 0});
    Swings swings = Watch(p);
    swings.Run(0.55);
    EXPECT_EQ(swings.count, 1);

    b.gpc->isPlantCanAttack = false;
    swings.Run(3);
    EXPECT_EQ(swings.count, 1);
    const double hp = e->HP;
    swings.Run(3);
    EXPECT_EQ(e->HP, hp) << "no hit lands while plants may not attack";
}

// ---------------------------------------------------------------- muzzles

TEST_F(AttackFixture, MultiShotLevelsTakeTheirMuzzlesInTurn) {
    struct Case {
        int level;
        std::vector<const char*> attacks;
        std::vector<float> muzzleX;  // offsets of the bones the bullets leave from
    };
    const std::vector<Case> cases{
        {44, {"atkR1", "atkR2", "atkR3", "atkR1"}, {-30, 30, 60, -30}},
        {80, {"atkR", "atkR", "atkR", "atkR"}, {0, 30, 0, 30}},
        {29, {"atkR1", "atkR2", "atkR1", "atkR2"}, {-30, 30, -30, 30}},
        {72, {"atkR", "atkR", "atkR", "atkR"}, {30, 30, 30, 30}},
        {5, {"atkR", "atkR", "atkR", "atkR"}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        PlantController* p = Plant(0, c.level, 1);
        p->SpeedBullet = 0.001f;  // the bullets stay where they left
        EnemyController* e = Enemy(SlotAt(0) + Vec3{120, 0, 0});
        std::vector<std::string> attacks;
        std::vector<float> xs;
        std::vector<Object*> known;
        auto seen = p->SkePlant->animationEvent.Subscribe([&](const std::string& a, const std::string& ev) {
            if (ev != "onatk") return;
            attacks.push_back(a);
            Object* layer = b.ui->bullets.Get();
            for (size_t i = 0; i < layer->ChildCount(); ++i) {
                Object* o = layer->Child(i);
                if (!o->ActiveSelf() || std::find(known.begin(), known.end(), o) != known.end()) continue;
                known.push_back(o);
                xs.push_back(o->Position().x - SlotAt(0).x);
            }
        });
        eng.RunFor(4.3);
        ASSERT_EQ(attacks.size(), 4u) << c.level;
        ASSERT_EQ(xs.size(), 4u) << c.level;
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(attacks[i], c.attacks[i]) << c.level << " shot " << i;
            EXPECT_NEAR(xs[i], c.muzzleX[i], 0.5f) << c.level << " shot " << i;
        }
        seen.Reset();
        p->ThrowToTrash(false);
        e->Die();
        for (size_t i = b.ui->bullets->ChildCount(); i-- > 0;)
            if (auto* bl = b.ui->bullets->Child(i)->GetComponent<Bullet>()) bl->BulletDone();
    }
}

TEST_F(AttackFixture, MuzzleBonesFollowTheLevelAndUnnamedFollowersKeepTheirBone) {
    struct Case { int level; const char* b1; const char* b2; const char* b3; };
    // The template's followers all start on "bullet".
    for (auto c : {Case{29, "bullet1", "bullet2", "bullet"}, Case{69, "bullet1", "bullet2", "bullet"},
                   Case{77, "bullet1", "bullet2", "bullet"}, Case{44, "bullet1", "bullet2", "bullet3"},
                   Case{80, "bullet", "bullet2", "bullet"}, Case{70, "bullet1", "bullet", "bullet"},
                   Case{72, "bullet2", "bullet", "bullet"}, Case{5, "bullet", "bullet", "bullet"}}) {
        PlantController* p = Plant(0, c.level);
        EXPECT_EQ(p->BulletFollowBone->BoneName(), c.b1) << c.level;
        EXPECT_EQ(p->BulletFollowBone2->BoneName(), c.b2) << c.level;
        EXPECT_EQ(p->BulletFollowBone3->BoneName(), c.b3) << c.level;
        p->ThrowToTrash(false);
        // Put the pooled plant's followers back on the scene's bone for the next case.
        for (auto* f : {p->BulletFollowBone.Get(), p->BulletFollowBone2.Get(), p->BulletFollowBone3.Get()})
            f->SetBoneName("bullet");
    }
}

TEST_F(AttackFixture, ASetUpStartsTheTurnAgainAndTheTurnWraps) {
    PlantController* p = Plant(0, 44);
    for (int v : {1, 2}) {
        p->SetAttackCountAnim(v);
        EXPECT_EQ(p->AttackCountAnim(), v);
    }
    p->SetAttackCountAnim(3);
    EXPECT_EQ(p->AttackCountAnim(), 0);
    p->SetAttackCountAnim(2);
    p->ThrowToTrash(false);
    PlantController* q = Plant(1, 80);
    EXPECT_EQ(q->AttackCountAnim(), 0);
    q->SetAttackCountAnim(2);
    EXPECT_EQ(q->AttackCountAnim(), 0);
}

// ---------------------------------------------------------------- hits and skills

TEST_F(AttackFixture, ACertainSkillTriggersItsEffectOnTheTarget) {
    struct Case { int level; PlantSkillType skill; };
    for (auto c : {Case{3, PlantSkillType::Slow}, Case{4, PlantSkillType::Double}, Case{5, PlantSkillType::Freeze}}) {
        PlantController* p = Plant(0, c.level, 1);
        ASSERT_EQ(p->SkillType, c.skill);

        p->SkillChance = 100;
        p->PlantData.Damage = 100;
        EnemyController* e = Enemy(SlotAt(0) + Vec3{100, 0, 0}, true);
        const int impacts = e->PSImpact->PlayCount();
        Swings swings = Watch(p);
        swings.Run(1.4);
        ASSERT_EQ(swings.count, 1);
        switch (c.skill) {
            case PlantSkillType::Slow:
                EXPECT_FLOAT_EQ(e->TMove.TimeScale(), 0.5f);
                EXPECT_FLOAT_EQ(e->SkeEnemy->TimeScale(), 0.5f);
                EXPECT_DOUBLE_EQ(e->HP, 1e9 - 100);
                break;
            case PlantSkillType::Freeze:
                EXPECT_FLOAT_EQ(e->TMove.TimeScale(), 0);
                EXPECT_TRUE(e->GOStunEffect->ActiveSelf());
                EXPECT_EQ(e->SkeEnemy->TintColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
                EXPECT_DOUBLE_EQ(e->HP, 1e9 - 100);
                break;
            case PlantSkillType::Double:
                EXPECT_TRUE(e->GOCritEffect->GetObject().ActiveSelf());
                EXPECT_DOUBLE_EQ(e->HP, 1e9 - 200);
                break;
        }
        EXPECT_EQ(e->PSImpact->PlayCount(), impacts + 1);
        p->ThrowToTrash(false);
        e->Die();
    }
}

TEST_F(AttackFixture, ACriticalHitAddsTheDamageSkillAndDoubles) {
    SetSkill(100004, 20);
    PlantController* p = Plant(0, 4, 1);  // Double
    p->SkillChance = 100;
    p->PlantData.Damage = 100;
    EnemyController* e = Enemy(SlotAt(0) + Vec3{100, 0, 0});
    eng.RunFor(1.4);
    EXPECT_DOUBLE_EQ(e->HP, 1e9 - 240);

    // A chance below zero never triggers: 120 a hit.
    p->SkillChance = -5;
    eng.RunFor(1);
    EXPECT_DOUBLE_EQ(e->HP, 1e9 - 240 - 120);
}

TEST_F(AttackFixture, TheSkillChanceIsRolledOnceAHitWithTheSeededRandom) {
    SetSkill(100003, 5);
    PlantController* p = Plant(0, 4, 0.05);  // Double; chance int(5 + 3.7) = 8
    p->SkillChance = 3.7f;
    p->PlantData.Damage = 10;
    EnemyController* e = Enemy(SlotAt(0) + Vec3{100, 0, 0});
    engine::Random::Seed(1234);
    eng.RunFor(30.02, 0.01);
    const int hits = e->PSImpact->PlayCount();
    ASSERT_EQ(hits, 599);  // a shot every 0.05 s; the 600th is still in the air
    const int crits = int(std::lround((1e9 - e->HP) / 10)) - hits;
    // Seed 1234: 56 of the first 599 draws in [0, 100) are 8 or less (the standard 64-bit
    // Mersenne Twister, one draw a hit).
    EXPECT_EQ(crits, 56);
}

TEST_F(AttackFixture, ATargetThatDiesBeforeTheShotLandsTakesNoHit) {
    // Two plants on the same enemy; the first bullet kills it, the second one is in the air.
    PlantController* killer = Plant(0, 3, 1);
    PlantController* late = Plant(1, 3, 1);
    killer->PlantData.Damage = 50;
    late->SpeedBullet = 50;  // a slow bullet: 2 s or so to arrive
    EnemyController* e = Enemy(SlotAt(0) + Vec3{100, 0, 0}, false, 50);
    EnemyController* next = Enemy(SlotAt(1) + Vec3{0, 100, 0}, false, 1e9);
    b.gpc->CurrentEnemySpawned = {e, next};
    const uint64_t life = e->LifeId();
    eng.RunFor(1.4);
    EXPECT_NE(e->LifeId(), life);
    EXPECT_TRUE(e->dead);
    EXPECT_EQ(late->CurrentTargetEnemy.Get(), next);  // chose again when its target died
    EXPECT_EQ(killer->CurrentTargetEnemy.Get(), nullptr);  // `next` is out of its reach

    // The enemy comes back from the pool as another life on the late bullet's way.
    EnemyController* again = Enemy(SlotAt(1) + Vec3{0, -400, 0}, false, 1e9);
    ASSERT_EQ(again, e);
    eng.RunFor(0.5);
    EXPECT_EQ(again->HP, 1e9);
    EXPECT_EQ(Log::Count("[PlantController]"), 0u);
}

TEST_F(AttackFixture, ATargetThatGoesDuringTheSwingGetsNoBulletAndIsReplaced) {
    PlantController* p = Plant(0, 3, 1);
    EnemyController* e = Enemy(SlotAt(0) + Vec3{100, 0, 0});
    EnemyController* other = Enemy(SlotAt(0) + Vec3{-100, 0, 0});
    Swings swings = Watch(p);
    swings.Run(1.05);  // swinging: the shot is due at 1.25
    ASSERT_EQ(swings.count, 1);
    e->GetObject().SetActive(false);
    eng.RunFor(0.4);
    EXPECT_EQ(b.ui->bullets->ChildCount(), 0u);
    EXPECT_EQ(p->CurrentTargetEnemy.Get(), other);
    EXPECT_EQ(other->HP, 1e9);
}

// ---------------------------------------------------------------- broken scene data

TEST_F(AttackFixture, MissingBulletTemplateOrSwingIsLoggedOnceAndNothingBreaks) {
    tpl->PfBullet.Reset();
    PlantController* p = Plant(0, 3, 0.5);
    EnemyController* e = Enemy(SlotAt(0) + Vec3{100, 0, 0});
    Swings swings = Watch(p);
    swings.Run(3);
    EXPECT_GE(swings.count, 5);
    EXPECT_EQ(Log::Count("no bullet template"), 1u);
    EXPECT_EQ(e->HP, 1e9);
    p->ThrowToTrash(false);
    e->Die();

    // A skeleton without attack animations shoots without the swing.
    tpl->PfBullet = pfBullet;
    engine::SkeletonDataRegistry::Register(engine::SkeletonData("plant").AddAnimation("idleL", 1).AddBone("bullet", {0, 60, 0}));
    Log::Clear();
    PlantController* q = Plant(1, 3, 0.5);
    q->PfBullet = pfBullet;  // a pooled plant keeps what it had
    EnemyController* f = Enemy(SlotAt(1) + Vec3{100, 0, 0});
    eng.RunFor(1.2);
    EXPECT_EQ(Log::Count("has no animation atkR"), 1u);
    EXPECT_LT(f->HP, 1e9);
}

// ---------------------------------------------------------------- steady state

// The plant's side of a shot: the loop, target checks, attack animation, the "onatk" event and
// the bullet taken from the pool and handed its target. The targets' aim points are hidden, so
// every bullet goes straight back to the pool: its flight and the hit are not measured here.
TEST_F(AttackFixture, TwelveShootingPlantsAllocateNothingOnceRunning) {
    const int levels[] = {44, 80, 29, 69, 77, 44, 80, 29, 60, 61, 62, 70};
    std::vector<PlantController*> plants;
    for (int i = 0; i < 12; ++i) plants.push_back(Plant(i, levels[i], 0.3));
    for (int i = 0; i < 12; ++i) Enemy(SlotAt(i) + Vec3{40, 10, 0})->TfBullet->SetActive(false);
    int shots = 0;
    engine::Subscription counted = CountShots(plants[0], shots);
    eng.RunFor(30);  // long enough for every skeleton's call log to be full
    ASSERT_GT(shots, 90);
    const int before = shots;

    g_allocations = 0;
    g_counting = true;
    eng.RunFor(5);
    g_counting = false;
    EXPECT_GT(shots, before + 15);
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(b.ui->bullets->ChildCount(), 1u);  // one pooled bullet serves them all
}

// The whole loop: spawns at the path's start, walks, target choice, bullets in flight, hits,
// damage numbers, deaths paying gold and the pool round trips of enemies, bullets and numbers.
TEST(BusyCombat, AFullWaveUnderTwelvePlantsAllocatesNothingOnceWarm) {
    engine::Engine eng;
    attack_kit::BusyCombat c(eng);
    c.Play(60 * 20);
    // The stand-in skeletons keep a log of their last calls for tests; fill it to its cap so only
    // the game's own allocations are counted.
    for (auto* ske : eng.FindObjectsOfType<engine::SkeletonPlayer>(true))
        for (int i = 0; i < 300; ++i) ske->SetToSetupPose();
    c.Play(60 * 40);  // the pools reach what the wave needs
    const double goldBefore = c.b.gd().Gold;
    const size_t spawnedBefore = c.enemies.size();

    g_allocations = 0;
    g_counting = true;
    c.Play(60 * 20);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_GT(c.enemies.size(), spawnedBefore + 40);  // about one kill every 0.3 s
    EXPECT_GT(c.b.gd().Gold, goldBefore);
    EXPECT_EQ(c.Alive(), attack_kit::BusyCombat::Wave);
}
