// Cost of the busiest combat frame: twelve high-level plants shooting at the largest wave on the
// path with their bullets in flight, and of a minute of such play.
#include <benchmark/benchmark.h>

#include "data/AssetCatalog.h"
#include "engine/Text.h"
#include "ui/TextGold.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/BoneFollower.h"
#include "engine/Log.h"
#include "engine/SkeletonDataRegistry.h"
#include "foundation/SmartPool.h"
#include "gameplay/Bullet.h"
#include "gameplay/CombatTemplates.h"
#include "gameplay/EllipseRange.h"
#include "gameplay/EnemyController.h"
#include "support/BoardKit.h"

#define ALLOCATION_COUNTER_ON  // a benchmark counts from the start
#include "support/AllocationCounter.h"

namespace {

using engine::Object;
using engine::Vec3;

constexpr float kReach = 300;
constexpr int kWave = 12;  // the largest wave of the stage table (11) plus its mini-boss
constexpr double kFrame = 1.0 / 60.0;

void RegisterAttackSkeleton() {
    std::vector<engine::SkeletonData::EventKey> shot{{"onatk", 0.25f}};
    engine::SkeletonData data("plant");
    data.AddAnimation("idleL", 1.0f).AddAnimation("idleR", 1.0f).AddAnimation("income", 0.3f);
    for (const char* n : {"atkR", "atkL", "atkR1", "atkR2", "atkR3", "atkL1", "atkL2", "atkL3"})
        data.AddAnimation(n, 0.5f, shot);
    data.AddBone("bullet", {0, 60, 0})
        .AddBone("bullet1", {-30, 60, 0})
        .AddBone("bullet2", {30, 60, 0})
        .AddBone("bullet3", {60, 60, 0});
    engine::SkeletonDataRegistry::Register(std::move(data));
    engine::SkeletonDataRegistry::Register(engine::SkeletonData("zombie_1_1")
                                               .AddAnimation("run", 1.0f)
                                               .AddBone("HP", {0, 150, 0})
                                               .AddBone("bullet", {0, 60, 0}));
}

// A full board of shooting plants and a path that winds past every slot.
struct Scene {
    engine::Engine& eng;
    board_kit::Board b;
    std::vector<EnemyController*> enemies;  // the match controller may clear its own list

    explicit Scene(engine::Engine& e, double enemyHp, float enemySpeed) : eng(e), b(e, 12) {
        RegisterAttackSkeleton();
        b.res->attackRangeConfig = {kReach, kReach, 1};
        b.ui->bullets = eng.CreateObject("Bullets");
        b.ui->texts = eng.CreateObject("Texts");

        auto* tpl = b.pfPlant->GetComponent<PlantController>();
        eng.BeginBuild();
        engine::Handle<Object>* points[] = {&tpl->TfBullet, &tpl->TfBullet2, &tpl->TfBullet3};
        engine::Handle<engine::BoneFollower>* follow[] = {&tpl->BulletFollowBone, &tpl->BulletFollowBone2,
                                                          &tpl->BulletFollowBone3};
        for (int i = 0; i < 3; ++i) {
            Object* m = eng.CreateObject("TfBullet" + std::to_string(i + 1), b.pfPlant);
            auto* f = m->AddComponent<engine::BoneFollower>();
            f->SetSkeleton(tpl->SkePlant.Get());
            f->SetBoneName("bullet");
            *points[i] = m;
            *follow[i] = f;
        }
        eng.EndBuild();
        tpl->PfBullet = CombatTemplates::BuildBulletTemplate();
        tpl->SpeedBullet = 800;  // slow enough that many bullets are in the air at once

        for (auto* slot : b.slots) slot->ellipseRange = slot->GetObject().AddComponent<EllipseRange>();
        b.res->PfEnemy = CombatTemplates::BuildEnemyTemplate();
        AssetCatalog::Load(*b.res);  // every enemy the stages name, as the game loads them
        b.res->enermyList.push_back({"zombie_1_1", engine::SkeletonDataRegistry::Find("zombie_1_1")});
        b.res->BuildAssetDictionaries();
        if (!b.res->PfTextGold) {
            Object* t = eng.CreateObject("PfTextGold");
            auto* tg = t->AddComponent<TextGold>();
            tg->TxtGold = eng.CreateObject("Txt", t)->AddComponent<engine::Text>();
            t->SetActive(false);
            b.res->PfTextGold = t;
        }
        b.res->EnemyDatas.assign(3, EnemyData{enemyHp, enemySpeed, 10});
        b.res->PlantDatas.resize(85, b.res->PlantDatas.back());
        b.res->SkillChance.resize(85, 0);

        // Along each row of slots and back, three times.
        std::vector<Object*> path;
        for (int row = 0; row < 3; ++row) {
            const float y = 600.f + 200.f * float(row);
            for (float x : {100.f, 900.f}) {
                Object* w = eng.CreateObject("W");
                w->SetPosition(Vec3{row % 2 ? 1000 - x : x, y + 40, 0});
                path.push_back(w);
            }
        }
        b.gpc->Path = path;
        eng.RunFrames(1);

        const int levels[] = {44, 80, 29, 69, 77, 44, 80, 29, 60, 61, 62, 70};
        for (int i = 0; i < 12; ++i) {
            b.res->PlantDatas[size_t(levels[i])].Firerate = 0.3;
            b.Put(i, levels[i]);
        }
        engine::Log::Clear();
    }

    EnemyController* Spawn() {
        Object* o = Tallwick::Tools::SmartPool::Instance()->Spawn(b.res->PfEnemy, {0, 0, 0});
        auto* e = o->GetComponent<EnemyController>();
        e->SetupData(EnemyType::Enemy, 0);
        b.gpc->CurrentEnemySpawned.push_back(e);
        ++b.gpc->CurrentEnemySpawn;
        enemies.push_back(e);
        return e;
    }

    int Alive() const {
        int n = 0;
        for (auto* e : enemies) n += e->IsAlive();
        return n;
    }

    size_t BulletsInFlight() const {
        size_t n = 0;
        Object* layer = b.ui->bullets.Get();
        for (size_t i = 0; i < layer->ChildCount(); ++i) n += layer->Child(i)->ActiveSelf();
        return n;
    }
};


// A minute of play (3600 frames): the wave kept full by spawns at the path's start as enemies die,
// so spawning, hits, deaths and the pool round trips are all in the bill.
void BM_CombatMinute(benchmark::State& state) {
    engine::Engine eng;
    Scene s(eng, 3000, 4);
    long kills = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocations.load();
        for (int f = 0; f < 3600; ++f) {
            if (f % 10 == 0 && s.Alive() < kWave) s.Spawn();
            eng.Tick(kFrame);
        }
        allocs += g_allocations.load() - before;
        state.PauseTiming();
        kills += long(s.enemies.size()) - s.Alive();
        for (auto* e : s.enemies)
            if (e->IsAlive()) e->Die();
        eng.RunFrames(2, kFrame);
        s.b.gpc->CurrentEnemySpawned.clear();
        s.b.gpc->CurrentEnemySpawn = 0;
        s.enemies.clear();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["allocs_per_stage"] = benchmark::Counter(double(allocs) / n);
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocs) / n / 3600);
    state.counters["kills_per_stage"] = benchmark::Counter(double(kills) / n);
}
BENCHMARK(BM_CombatMinute)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
