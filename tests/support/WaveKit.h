#pragma once
#include <vector>

#include "data/GamePlayResource.h"
#include "data/StageData.h"
#include "gameplay/CombatTemplates.h"
#include "gameplay/EnemyController.h"
#include "gameplay/GameplayController.h"
#include "support/CombatKit.h"

// Small enemy tables and a scripted player for tests that play whole waves.
namespace wave_kit {

// Every stage of the first ten has `every` for its waves; ordinary enemies, mini-bosses and bosses
// have 100 HP and walk the path in 3 s (speed 0.2), paying 10, 20 and 30 by level; a spawn every
// 2 s, no stage speed-up. The enemy template is the game's own.
inline void SmallStages(GamePlayResource& res, const StageData& every) {
    combat_kit::RegisterSkeletons();
    res.PfEnemy = CombatTemplates::BuildEnemyTemplate();
    res.StageDatas.assign(10, every);
    for (auto* table : {&res.EnemyDatas, &res.EnemyMBDatas, &res.EnemyBDatas}) {
        table->clear();
        for (int level = 0; level < 3; ++level) table->push_back({100, 0.2f, 10.0 * level + 10});
    }
    res.EnemyDatabase.TimeSpawn = {2, 2, 2};
    res.EnemySpeedStage2Multiplier = 1;
    res.EnemySpeedMultiplier = 1;
}

// The scripted player's shot: every living enemy that has walked half a second dies.
inline void ShootWalkedEnemies(GameplayController& gpc) {
    for (auto* e : std::vector<EnemyController*>(gpc.CurrentEnemySpawned))
        if (e && e->IsAlive() && e->TMove && e->TMove.Elapsed() >= 0.5) e->DealDamage(1000, false);
}

}  // namespace wave_kit
