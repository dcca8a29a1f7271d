/*
 * Spawns enemies in a small simulated match and checks their speed and skeleton rules, set-up,
 * walk, slowing and freezing, damage numbers, death and targeting. Two table tests call the static
 * rules directly, while the rest share a fixture that joins an engine with a combat kit. A test
 * usually sets the save and the config tables, spawns through the kit, advances frames with RunFor
 * and then reads the enemy, the kit's counters or the pool. A plain enemy covers 2400 units in 60
 * s, so the times used here translate directly into positions and waypoints. The time scale is set
 * through a static call, and the tests that stop it set it back to 1 before they end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonPlayer.h"
#include "engine/Time.h"
#include "gameplay/EnemyPool.h"
#include "gameplay/GridPlantController.h"
#include "support/CombatKit.h"

using combat_kit::Combat;
using engine::Engine;
using engine::Log;

namespace {

struct EnemyTest : ::testing::Test {
    // The engine has to stay declared before the kit: members are built in declaration order, and
    // the kit is handed a reference to it. Destruction then runs the other way round, with the kit
    // going first.
    Engine eng;
    Combat c{eng};

    // Reads the width of the bar's fill. A full bar is 180 wide and the width follows the share of
    // HP left, so 70 of 100 HP gives 126.
    float BarWidth(EnemyController* e) {
        return e->ImgHPProgress->GetObject().GetComponent<engine::RectTransform>()->Size().x;
    }
    // Waves the match counted as lost (the saved loss count).
    int LostWaves() const { return c.dm->GD().TrackingLoseCount; }
    int ActiveTexts() const {
        int n = 0;
        // The prefab is itself a TextGold in the scene, so it is left out by its address. Texts
        // lying idle in the pool must not count either, since the tests expect zero once the
        // numbers have gone back.
        for (auto* t : eng.FindObjectsOfType<TextGold>())
            if (&t->GetObject() != c.pfTextGold) ++n;
        return n;
    }
};

}  // namespace

// ---------------------------------------------------------------- speed and looks

TEST(EnemyRules, SpeedFactorFollowsTheSavedStage) {
    struct Case {
        EnemyType type;
        int saved;
        float factor;
    };
    // With 1.15 and 1.3 passed in, stage 7 expects 1.15 squared and stage 9 expects 1.15 to the
    // fourth power, while stages 0 and 5 stay at 1. Stage 1 takes the 1.3 instead of a power. A
    // boss gets 0.8 on both stages tried, so neither argument reaches it.
    for (const Case& k : {Case{EnemyType::Enemy, 7, 1.3225f}, Case{EnemyType::Enemy, 1, 1.3f},
                          Case{EnemyType::MiniBoss, 1, 1.3f}, Case{EnemyType::Enemy, 5, 1.f},
                          Case{EnemyType::Enemy, 0, 1.f}, Case{EnemyType::MiniBoss, 9, 1.74900625f},
                          Case{EnemyType::Boss, 7, 0.8f}, Case{EnemyType::Boss, 1, 0.8f}})
        EXPECT_NEAR(EnemyController::SpeedFactor(k.type, k.saved, 1.15f, 1.3f), k.factor, 1e-4f)
            << int(k.type) << " at " << k.saved;
}

TEST(EnemyRules, SkeletonIdsByChapterAndKeys) {
    struct Case {
        EnemyType type;
        int level, chapter, keys;
        const char* id;
    };
    // In chapters 1 and 2 the last number fits keys / 5 + 1 in whole numbers: 12 keys give 3 and 4
    // keys give 1, with the mini-boss one higher. In chapters 3 and 4 the id is the level alone:
    // 25 stays 25, the mini-boss takes 26, and a boss at 25 gets 5 while one at 19 keeps 19.
    for (const Case& k : {Case{EnemyType::Enemy, 0, 2, 12, "zombie_2_3"}, Case{EnemyType::MiniBoss, 0, 2, 12, "zombie_2_4"},
                          Case{EnemyType::Boss, 0, 2, 12, "boss_2_3"}, Case{EnemyType::Enemy, 3, 1, 4, "zombie_1_1"},
                          Case{EnemyType::Enemy, 25, 3, 0, "25"}, Case{EnemyType::MiniBoss, 25, 3, 0, "26"},
                          Case{EnemyType::Boss, 25, 3, 0, "5"}, Case{EnemyType::Boss, 19, 4, 0, "19"}})
        EXPECT_EQ(EnemyController::SkeletonId(k.type, k.level, k.chapter, k.keys), k.id) << k.id;
}

TEST_F(EnemyTest, SetupPicksSkeletonRecordScaleAndFullBar) {
    c.dm->GD().KeyEarn = 7;  // chapter 1 (no map), k = 1
    // The key count and the record have to be in place before the spawn, because the checks below
    // read the finished enemy without running a frame. The 250 comes back as HP and the 4 as the
    // speed behind SpeedRate.
    c.res->EnemyDatas[1] = {250, 4, 30};
    EnemyController* e = c.Spawn(EnemyType::Enemy, 1);
    EXPECT_EQ(e->SkeEnemy->SkeletonDataName(), "zombie_1_2");
    EXPECT_EQ(e->SkeEnemy->CurrentAnimation(), "run");
    EXPECT_TRUE(e->SkeEnemy->IsLooping());
    EXPECT_DOUBLE_EQ(e->HP, 250);
    EXPECT_EQ(e->GetObject().LocalScale().x, 0.7f);
    EXPECT_EQ(e->GetObject().Parent(), c.gpc->EnemyLayer);
    EXPECT_EQ(BarWidth(e), 180);
    EXPECT_EQ(e->BoneFollowHP->BoneName(), "HP");
    EXPECT_FLOAT_EQ(e->SpeedRate(), 1.2f);  // 4 / 4 x 1.2

    c.dm->GD().KeyEarn = 0;
    Log::Clear();
    EnemyController* boss = c.Spawn(EnemyType::Boss, 0);
    EXPECT_EQ(boss->SkeEnemy->SkeletonDataName(), "boss_1_1");
    EXPECT_FALSE(Log::Contains("not found"));
    EXPECT_EQ(boss->GetObject().LocalScale().x, 1.f);
    // This makes 75 s, which is the plain 60 s walk divided by the boss factor of 0.8.
    EXPECT_DOUBLE_EQ(boss->WalkSeconds(), 4 * 18.75);
}

TEST_F(EnemyTest, ConfigurationOutOfRangeFallsBackWithOneLogLine) {
    EnemyController* e = c.Spawn(EnemyType::MiniBoss, 9);  // three records only
    // The log is cleared between the cases, so a count of one means that a single spawn reports
    // its problem once and not at each place that reads the record.
    EXPECT_EQ(Log::Count("no mini-boss record for level 9"), 1u);
    EXPECT_DOUBLE_EQ(e->Data.Reward, 30);  // the last record

    Log::Clear();
    c.res->EnemyDatas[0].Speed = 0;
    EnemyController* still = c.Spawn(EnemyType::Enemy, 0);
    EXPECT_EQ(Log::Count("speed 0"), 1u);
    EXPECT_DOUBLE_EQ(still->WalkSeconds(), 60);  // a walker that reaches the end, not one that is there at once

    Log::Clear();
    // With an empty table there is no last record to fall back on, so the boss must still get some
    // positive HP; at zero it would start its life already beaten.
    c.res->EnemyBDatas.clear();
    EnemyController* boss = c.Spawn(EnemyType::Boss, 0);
    EXPECT_EQ(Log::Count("no boss records"), 1u);
    EXPECT_GT(boss->HP, 0);

    Log::Clear();
    // From chapter 3 on the skeleton id is the bare level, which is how level 2 asks for an asset
    // named "2".
    c.res->MapData = {MapData{}, MapData{}, MapData{}};  // every stage lies in the last chapter (3)
    EnemyController* odd = c.Spawn(EnemyType::Enemy, 2);  // skeleton "2" is not among the assets
    EXPECT_EQ(Log::Count("Enermy with ID 2 not found"), 1u);
    EXPECT_EQ(odd->SkeEnemy->SkeletonDataName(), "zombie_1_1");  // the first of the list
}

// ---------------------------------------------------------------- the walk

TEST_F(EnemyTest, WalksThePathOnGameTimeAndLosesTheWaveAtTheEnd) {
    EnemyController* e = c.Spawn();
    eng.RunFor(30);
    EXPECT_NEAR(e->GetObject().Position().x, 1200, 5);  // half of 2400 units in half of 60 s
    EXPECT_NEAR(e->CurrentWaypoint, 12, 1);

    engine::Time::SetScale(0);  // a popup holds game time
    eng.RunFor(10);
    EXPECT_NEAR(e->GetObject().Position().x, 1200, 5);
    engine::Time::SetScale(1);

    EXPECT_EQ(LostWaves(), 0);
    // Game time is now 30 + 29.5 = 59.5 s of the 60 s walk; the 10 s spent at scale 0 must not
    // count. The next second crosses the end.
    eng.RunFor(29.5);
    EXPECT_EQ(LostWaves(), 0);
    eng.RunFor(1);
    EXPECT_EQ(LostWaves(), 1);
    EXPECT_EQ(e->CurrentWaypoint, Combat::Waypoints - 1);
}

TEST_F(EnemyTest, WaypointsTurnTheEnemyAndGiveItItsOwnLayer) {
    EnemyController* e = c.Spawn();
    // A waypoint is reached every 2.5 s, so 12 of them take 30 s, and the extra 0.1 s puts the
    // check safely past the boundary instead of on it.
    eng.RunFor(2.5 * 12 + 0.1);
    EXPECT_EQ(e->CurrentWaypoint, 12);
    EXPECT_EQ(e->SkeEnemy->ScaleX(), 1.f);
    eng.RunFor(2.5);
    EXPECT_EQ(e->CurrentWaypoint, 13);
    EXPECT_EQ(e->SkeEnemy->ScaleX(), -1.f);
    EXPECT_EQ(e->TfHP->LocalScale().x, -1.f);
    // The canvas does not exist until a waypoint asks for a layer. Waypoint 20 creates it, and a
    // later life keeps the component but switches it off, which is why the respawn checks Enabled
    // and not null.
    EXPECT_FALSE(e->CanvasSelf);
    eng.RunFor(2.5 * 7);
    EXPECT_EQ(e->CurrentWaypoint, 20);
    ASSERT_TRUE(e->CanvasSelf);
    EXPECT_TRUE(e->CanvasSelf->Enabled());
    EXPECT_EQ(e->CanvasSelf->SortOrder(), 3);

    // Killed and spawned again: a clean start without the old layer or turn.
    e->DealDamage(1000, false);
    EnemyController* again = c.Spawn();
    // The checks that follow mean something only if the pool hands back the same object, so the
    // test stops here otherwise.
    ASSERT_EQ(again, e);
    EXPECT_FALSE(e->CanvasSelf->Enabled());
    EXPECT_EQ(e->SkeEnemy->ScaleX(), 1.f);
    EXPECT_FALSE(e->dead);
    EXPECT_DOUBLE_EQ(e->HP, 100);
    EXPECT_EQ(BarWidth(e), 180);
}

TEST_F(EnemyTest, SlowDownBoosterDoublesTheWalkAndCompounds) {
    // The booster is read at spawn, so the flag must be set first. Half the time scale stretches
    // the 60 s walk to 120 s, hence no loss at 119.5 s and one at 120.5 s.
    c.dm->GD().SlowDowning = true;
    EnemyController* e = c.Spawn();
    EXPECT_FLOAT_EQ(e->TMove.TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(e->SpeedRate(), 0.6f);
    eng.RunFor(119.5);
    EXPECT_EQ(LostWaves(), 0);
    eng.RunFor(1);
    EXPECT_EQ(LostWaves(), 1);

    c.dm->GD().SlowDowning = false;
    EnemyController* f = c.Spawn();
    f->SlowBoost();
    // Slows multiply: two calls give 0.5 x 0.5 = 0.25, and one UnslowBoost doubles that to 0.5.
    // Each slow therefore needs its own release to get back to full speed.
    f->SlowBoost();
    EXPECT_FLOAT_EQ(f->TMove.TimeScale(), 0.25f);
    f->UnslowBoost();
    EXPECT_FLOAT_EQ(f->TMove.TimeScale(), 0.5f);
}

TEST_F(EnemyTest, TutorialHoldAndFreezeEndingTogether) {
    EnemyController* e = c.Spawn();
    eng.RunFor(5);
    e->StopMove();
    const float x = e->GetObject().Position().x;
    eng.RunFor(3);
    EXPECT_EQ(e->GetObject().Position().x, x);
    e->ResumeMove();
    eng.RunFor(1);
    EXPECT_GT(e->GetObject().Position().x, x);

    // Held by the tutorial, then frozen: the end of the freeze sets the walk going again.
    e->StopMove();
    e->Stun();
    EXPECT_TRUE(e->GOStunEffect->ActiveSelf());
    EXPECT_FLOAT_EQ(e->SkeEnemy->TimeScale(), 0);
    eng.RunFor(1.1);
    EXPECT_FLOAT_EQ(e->TMove.TimeScale(), 1);
    EXPECT_FALSE(e->GOStunEffect->ActiveSelf());
    // The animation returns to the enemy's own rate of 1.2 and not to 1, unlike the walk's time
    // scale above.
    EXPECT_FLOAT_EQ(e->SkeEnemy->TimeScale(), 1.2f);
}

TEST_F(EnemyTest, FreezeThenSlowMovesAtHalfSpeedAtOnceAndEndsASecondAfterTheSlow) {
    EnemyController* e = c.Spawn();
    e->Stun();
    eng.RunFor(0.6);
    e->SlowDown();
    EXPECT_FLOAT_EQ(e->TMove.TimeScale(), 0.5f);
    // This is 1.5 s after the freeze began, later than it would have ended by itself, and 0.9 s
    // after the slow. A leftover end of the freeze would already have put the scale back to 1.
    eng.RunFor(0.9);
    EXPECT_FLOAT_EQ(e->TMove.TimeScale(), 0.5f);  // the freeze's end was replaced
    eng.RunFor(0.2);
    EXPECT_FLOAT_EQ(e->TMove.TimeScale(), 1);
}

// ---------------------------------------------------------------- damage and death

TEST_F(EnemyTest, DamageNumbersAtMostEveryQuarterSecondAndBackToThePool) {
    EnemyController* e = c.Spawn();
    e->DealDamage(10, false);
    eng.RunFor(0.1);
    // Coming 0.1 s after the first number, this hit shows none, yet its damage counts in full: 30
    // in total and a bar at 70 %. The next hit is 0.3 s after the first number and gets its own.
    e->DealDamage(20, true);
    EXPECT_EQ(ActiveTexts(), 1);
    EXPECT_FLOAT_EQ(BarWidth(e), 180 * 0.7f);
    EXPECT_DOUBLE_EQ(c.gpc->TotalDamage, 30);
    eng.RunFor(0.2);
    e->DealDamage(5, false);
    EXPECT_EQ(ActiveTexts(), 2);

    eng.RunFor(2.1);
    EXPECT_EQ(ActiveTexts(), 0);  // both back in the pool after 2 s
    EXPECT_EQ(c.IdleInPool(c.pfTextGold), 2);
    e->DealDamage(1, false);
    EXPECT_EQ(ActiveTexts(), 1);
    EXPECT_EQ(c.IdleInPool(c.pfTextGold), 1);  // reused, none made
}

TEST_F(EnemyTest, DamageNumbersStopWithGameTimeButLeaveOnRealTime) {
    EnemyController* e = c.Spawn();
    e->DealDamage(1, false);
    // Two clocks are at work: the gap between numbers runs on game time, while the return to the
    // pool runs on real time. With the game stopped, the number still leaves after 1 + 1.1 = 2.1
    // s.
    engine::Time::SetScale(0);
    eng.RunFor(1);
    e->DealDamage(1, false);  // no game time has passed: no second number
    EXPECT_EQ(ActiveTexts(), 1);
    eng.RunFor(1.1);
    EXPECT_EQ(ActiveTexts(), 0);
    engine::Time::SetScale(1);
}

TEST_F(EnemyTest, DeathPaysOnceCountsOnceAndReturnsToThePool) {
    EnemyController* e = c.Spawn(EnemyType::Enemy, 1);
    EnemyController* other = c.Spawn();
    const double gold = c.dm->Gold();
    e->DealDamage(60, false);
    e->DealDamage(60, false);  // the kill
    // Both this hit and the direct Die call find the enemy dead and must change nothing; otherwise
    // gold and kills would be paid again for one death.
    e->DealDamage(60, false);  // a second bullet arriving in the same frame
    e->Die();
    EXPECT_DOUBLE_EQ(c.dm->Gold(), gold + 20);
    EXPECT_EQ(c.gpc->CurrentEnemyKilled(), 1);
    EXPECT_TRUE(e->dead);
    EXPECT_EQ(e->CurrentWaypoint, -1);
    EXPECT_FALSE(e->GetObject().ActiveSelf());
    EXPECT_EQ(c.gpc->CurrentEnemySpawned, std::vector<EnemyController*>{other});
    // This outlasts the 60 s walk, so a walk still running on the dead enemy would show up as a
    // second loss.
    eng.RunFor(61);
    EXPECT_EQ(LostWaves(), 1);  // only the living one reached the end
}

TEST_F(EnemyTest, MiniBossPaysNothingOnEveryFifthPlayedStageBossNeverHereAndDoubleGoldDoubles) {
    struct Case {
        EnemyType type;
        int stage;
        double paid;
        bool doubleGold = false;  // the double-gold booster runs
    };
    // Stage 0 counts as a multiple of five like 10, so the mini-boss pays nothing there. Doubling
    // acts on what would be paid: 20 becomes 40, while 0 stays 0.
    for (const Case& k : {Case{EnemyType::MiniBoss, 10, 0}, Case{EnemyType::MiniBoss, 11, 20},
                          Case{EnemyType::MiniBoss, 0, 0}, Case{EnemyType::Enemy, 10, 20}, Case{EnemyType::Boss, 14, 0},
                          Case{EnemyType::Enemy, 10, 40, true}, Case{EnemyType::MiniBoss, 11, 40, true},
                          Case{EnemyType::MiniBoss, 10, 0, true}, Case{EnemyType::Boss, 14, 0, true}}) {
        c.gpc->CurrentStage = k.stage;
        c.dm->GD().DoubleRiching = k.doubleGold;
        EnemyController* e = c.Spawn(k.type, 1);
        const double gold = c.dm->Gold();
        e->DealDamage(1e9, false);
        EXPECT_DOUBLE_EQ(c.dm->Gold() - gold, k.paid) << int(k.type) << " on " << k.stage << " x2 " << k.doubleGold;
    }
}

TEST_F(EnemyTest, PlantsAimingAtTheDeadChooseAgain) {
    EnemyController* e = c.Spawn();
    c.gpc->GridPlants.clear();
    eng.BeginBuild();
    auto* slot = eng.CreateObject("Slot")->AddComponent<GridPlantController>();
    slot->SetEnabled(false);
    eng.EndBuild();
    PlantController* p = c.Shooter();
    slot->SetCurrentPlant(p);
    // The death reaches the plant by way of GridPlants, from slot to plant to target, so the slot
    // has to be in this list and hold the plant. The target is cleared within the DealDamage call,
    // as no frame runs before the check.
    c.gpc->GridPlants.push_back(slot);
    p->CurrentTargetEnemy = e;
    e->DealDamage(1000, false);
    EXPECT_FALSE(p->CurrentTargetEnemy);
}

TEST_F(EnemyTest, FallbackSearchKeepsActiveEnemiesInTheSlotsWaypoints) {
    EnemyController* a = c.Spawn();
    EnemyController* b = c.Spawn();
    eng.RunFor(2.6);  // both at waypoint 1
    eng.BeginBuild();
    auto* slot = eng.CreateObject("Slot")->AddComponent<GridPlantController>();
    slot->SetEnabled(false);
    auto* pool = eng.CreateObject("EnemyPoolList")->AddComponent<EnemyPool>();
    eng.EndBuild();
    slot->PlantRange = {1, 2};
    pool->enemyPool = {a, b};
    // Both enemies stand at waypoint 1, which is in the range, so the earlier one in the list
    // wins. Once it is dead, the search passes over it and also drops it from the list.
    EXPECT_EQ(pool->GetEnemyBackup(slot), a);
    a->DealDamage(1000, false);
    EXPECT_EQ(pool->GetEnemyBackup(slot), b);
    EXPECT_EQ(pool->enemyPool.size(), 1u);
    slot->PlantRange = {5};
    EXPECT_EQ(pool->GetEnemyBackup(slot), nullptr);
}
