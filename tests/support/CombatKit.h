#pragma once
#include <string>
#include <vector>

#include "boot/GameSceneBuilder.h"
#include "data/AssetCatalog.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SkeletonDataRegistry.h"
#include "engine/Text.h"
#include "foundation/SmartPool.h"
#include "gameplay/Bullet.h"
#include "gameplay/CombatTemplates.h"
#include "gameplay/EnemyController.h"
#include "gameplay/GameplayController.h"
#include "gameplay/PlantController.h"
#include "ui/TextGold.h"
#include "ui/UIController.h"

// The combat half of a game scene for tests: the game scene as the game builds it
// (GameSceneBuilder; the match controller and the hub switched off, their start-up is not under
// test) with a straight path of `Waypoints` points `Spacing` apart instead of the board's, the
// scene's enemy, bullet and floating-number templates, and enemy tables the test can shape. Enemies and bullets come from the pool as in play.
namespace combat_kit {

inline void RegisterSkeletons() {
    for (const char* name : {"zombie_1_1", "zombie_1_2", "boss_1_1", "zombie_2_3", "zombie_2_4", "boss_2_3"})
        engine::SkeletonDataRegistry::Register(engine::SkeletonData(name)
                                                   .AddAnimation("run", 1.0f)
                                                   .AddBone("HP", {0, 150, 0})
                                                   .AddBone("bullet", {0, 60, 0}));
}

struct Combat {
    static constexpr int Waypoints = 25;
    static constexpr float Spacing = 100;

    engine::Engine& eng;
    GamePlayResource* res = nullptr;
    DataManager* dm = nullptr;
    GameplayController* gpc = nullptr;
    UIController* ui = nullptr;
    engine::Object* path = nullptr;
    engine::Object* pfTextGold = nullptr;

    explicit Combat(engine::Engine& e) : eng(e) {
        RegisterSkeletons();
        // The configuration holder as the bootstrap scene has it, with enemies on test skeletons.
        eng.BeginBuild();
        res = eng.CreateObject("GamePlayResource")->AddComponent<GamePlayResource>();
        res->SetEnabled(false);
        AssetCatalog::Load(*res);
        res->enermyList.clear();
        res->bossList.clear();
        for (const char* id : {"zombie_1_1", "zombie_1_2", "zombie_2_3", "zombie_2_4"})
            res->enermyList.push_back({id, engine::SkeletonDataRegistry::Find(id)});
        for (const char* id : {"boss_1_1", "boss_2_3"}) res->bossList.push_back({id, "", engine::SkeletonDataRegistry::Find(id)});
        eng.EndBuild();

        // The game scene as the game builds it; the match and the hub are switched off.
        const GameSceneBuilder::Parts scene = GameSceneBuilder::Build(*eng.ActiveScene());
        dm = scene.dm;
        gpc = scene.gpc;
        gpc->SetEnabled(false);
        ui = scene.ui;
        ui->SetEnabled(false);
        pfTextGold = res->PfTextGold;

        // A straight path instead of the board's.
        eng.BeginBuild();
        path = eng.CreateObject("Path");
        gpc->Path.clear();
        for (int i = 0; i < Waypoints; ++i) {
            engine::Object* w = eng.CreateObject("W" + std::to_string(i), path);
            w->SetLocalPosition({float(i) * Spacing, 1000, 0});
            gpc->Path.push_back(w);
        }
        eng.EndBuild();

        // Three levels of each kind: HP 100, speed 4 (a 60 s walk at factor 1), reward 10 x level + 10.
        for (auto* table : {&res->EnemyDatas, &res->EnemyMBDatas, &res->EnemyBDatas}) {
            table->clear();
            for (int level = 0; level < 3; ++level) table->push_back({100, 4, 10.0 * level + 10});
        }
        dm->GD().CurrentStage = 5;  // speed factor 1
        engine::Log::Clear();
    }

    // A pooled enemy set up as the spawner does.
    EnemyController* Spawn(EnemyType type = EnemyType::Enemy, int level = 0) {
        engine::Object* o = Tallwick::Tools::SmartPool::Instance()->Spawn(res->PfEnemy, {0, 0, 0});
        auto* e = o->GetComponent<EnemyController>();
        e->SetupData(type, level);
        gpc->CurrentEnemySpawned.push_back(e);
        ++gpc->CurrentEnemySpawn;
        return e;
    }

    // A shooter that only carries the values a bullet reads.
    PlantController* Shooter(int level = 0, double damage = 10, float speedBullet = 2000) {
        eng.BeginBuild();
        engine::Object* o = eng.CreateObject("Shooter");
        auto* p = o->AddComponent<PlantController>();
        p->SetEnabled(false);
        eng.EndBuild();
        p->Level = level;
        p->PlantData.Damage = damage;
        p->SpeedBullet = speedBullet;
        return p;
    }

    // The scene's bullet template, on the plant template.
    engine::Object* BulletTemplate() { return res->PfPlant->GetComponent<PlantController>()->PfBullet.Get(); }

    // A bullet from the pool at `at`, launched as the plant's shot event does.
    Bullet* Fire(EnemyController* enemy, PlantController* shooter, engine::Vec3 at) {
        engine::Object* o = Tallwick::Tools::SmartPool::Instance()->Spawn(BulletTemplate(), {at.x, at.y, 0});
        o->SetParent(ui->bullets.Get(), true);
        auto* b = o->GetComponent<Bullet>();
        b->SetupData(enemy, shooter);
        return b;
    }

    int IdleInPool(engine::Object* templ) const {
        auto* pool = Tallwick::Tools::SmartPool::Instance()->GetPool(templ);
        if (!pool) return 0;
        int n = 0;
        for (auto& h : pool->GetInactiveObjects())
            if (h && !h->ActiveSelf()) ++n;
        return n;
    }
};

}  // namespace combat_kit
