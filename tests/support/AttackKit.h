#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/AssetCatalog.h"
#include "engine/BoneFollower.h"
#include "engine/Log.h"
#include "engine/SkeletonPlayer.h"
#include "engine/Text.h"
#include "engine/SkeletonDataRegistry.h"
#include "foundation/SmartPool.h"
#include "gameplay/CombatTemplates.h"
#include "gameplay/EllipseRange.h"
#include "gameplay/EnemyController.h"
#include "support/BoardKit.h"
#include "ui/TextGold.h"

// A board that shoots: the board kit's scene (twelve slots with an attack ellipse each, muzzles
// on the plant template following its bullet bones, the bullet and enemy templates) with the top
// plant levels (up to 85). Attack animations last 0.5 s (at time scale 1) and shoot at their middle.
namespace attack_kit {

inline void RegisterSkeletons() {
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

struct ShootingBoard {
    engine::Engine& eng;
    board_kit::Board b;
    PlantController* tpl = nullptr;
    engine::Object* pfBullet = nullptr;

    // Every slot reaches `reach` x `reach` around itself; bullets fly at `bulletSpeed`.
    ShootingBoard(engine::Engine& e, float reach, float bulletSpeed) : eng(e), b(e, 12) {
        RegisterSkeletons();
        b.res->attackRangeConfig = {reach, reach, 1};
        // The ellipses took their size from the built-in configuration when the scene started.
        for (auto* slot : b.slots) {
            slot->ellipseRange->width = reach;
            slot->ellipseRange->height = reach;
        }

        // The scene's plant template: muzzles on its bullet bones, the bullet template.
        tpl = b.pfPlant->GetComponent<PlantController>();
        pfBullet = tpl->PfBullet.Get();
        tpl->SpeedBullet = bulletSpeed;
        b.res->enermyList.push_back({"zombie_1_1", engine::SkeletonDataRegistry::Find("zombie_1_1")});
        b.res->PlantDatas.resize(85, b.res->PlantDatas.back());
        b.res->SkillChance.resize(85, 0);
    }

    // A plant whose attacks come every `firerate` seconds.
    PlantController* Plant(int slot, int level, double firerate = 1) {
        b.res->PlantDatas[size_t(level)].Firerate = firerate;
        PlantController* p = b.Put(slot, level);
        p->SkePlant->ClearCallLog();
        return p;
    }

    // An ordinary enemy of level 0 from the pool, walking the match's path (none: standing).
    EnemyController* Spawn(engine::Vec3 at = {}) {
        engine::Object* o = Tallwick::Tools::SmartPool::Instance()->Spawn(b.res->PfEnemy, at);
        auto* e = o->GetComponent<EnemyController>();
        e->SetupData(EnemyType::Enemy, 0);
        b.gpc->CurrentEnemySpawned.push_back(e);
        return e;
    }

    static engine::Vec3 SlotAt(int i) { return engine::Vec3(board_kit::Board::SlotPoint(i)); }
};

// The busiest combat the game reaches: twelve plants of levels 44-80 firing every 0.3 s at a
// wave kept at `Wave` enemies (the largest wave of the stage table, 11, and its mini-boss) that
// walks a path winding past every slot, with enemies and catalogue skeletons as the game loads them.
struct BusyCombat {
    static constexpr int Wave = 12;
    static constexpr double Frame = 1.0 / 60.0;

    engine::Engine& eng;
    ShootingBoard kit;
    board_kit::Board& b = kit.b;
    // Every enemy spawned, with the life it was spawned for: the pool hands the same enemy out
    // again, and only its current life counts.
    struct Spawned {
        EnemyController* e;
        uint64_t life;
        bool Alive() const { return e->LifeId() == life && e->IsAlive(); }
    };
    std::vector<Spawned> enemies;

    // Bullets at 800 are slow enough that many are in the air at once.
    explicit BusyCombat(engine::Engine& e, double enemyHp = 3000, float enemySpeed = 4)
        : eng(e), kit(e, 300, 800) {
        enemies.reserve(4096);
        AssetCatalog::Load(*b.res);
        b.res->enermyList.push_back({"zombie_1_1", engine::SkeletonDataRegistry::Find("zombie_1_1")});
        b.res->BuildAssetDictionaries();
        if (!b.res->PfTextGold) {
            engine::Object* t = eng.CreateObject("PfTextGold");
            auto* tg = t->AddComponent<TextGold>();
            tg->TxtGold = eng.CreateObject("Txt", t)->AddComponent<engine::Text>();
            t->SetActive(false);
            b.res->PfTextGold = t;
        }
        b.res->EnemyDatas.assign(3, EnemyData{enemyHp, enemySpeed, 10});

        // Along each row of slots and back, just above the row.
        std::vector<engine::Object*> path;
        for (int row = 0; row < 3; ++row) {
            const engine::Vec3 left = ShootingBoard::SlotAt(row * 4), right = ShootingBoard::SlotAt(row * 4 + 3);
            for (float x : {left.x - 110, right.x + 30}) {
                engine::Object* w = eng.CreateObject("W");
                w->SetPosition(engine::Vec3{row % 2 ? left.x + right.x - x : x, left.y + 40, 0});
                path.push_back(w);
            }
        }
        b.gpc->Path = path;
        eng.RunFrames(1);

        const int levels[] = {44, 80, 29, 69, 77, 44, 80, 29, 60, 61, 62, 70};
        for (int i = 0; i < 12; ++i) kit.Plant(i, levels[i], 0.3);
        engine::Log::Clear();
    }

    int Alive() const {
        int n = 0;
        for (const auto& s : enemies) n += s.Alive();
        return n;
    }

    // `frames` of play, a new enemy at the path's start every tenth frame while the wave is short.
    void Play(int frames) {
        for (int f = 0; f < frames; ++f) {
            if (f % 10 == 0 && Alive() < Wave) {
                EnemyController* e = kit.Spawn();
                ++b.gpc->CurrentEnemySpawn;
                enemies.push_back({e, e->LifeId()});
            }
            eng.Tick(Frame);
        }
    }

    // Enemies killed since the last end; clears the wave for the next round.
    long EndRound() {
        const long kills = long(enemies.size()) - Alive();
        for (const auto& e : enemies)
            if (e.Alive()) e.e->Die();
        eng.RunFrames(2, Frame);
        b.gpc->CurrentEnemySpawned.clear();
        b.gpc->CurrentEnemySpawn = 0;
        enemies.clear();
        return kills;
    }
};

}  // namespace attack_kit
