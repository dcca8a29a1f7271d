/*
 * Finds a fallback target in a list filled by hand: each search first drops gone and inactive
 * enemies, then returns the first match in list order, not the nearest one.
 */
#include "gameplay/EnemyPool.h"

#include "engine/Object.h"
#include "gameplay/EnemyController.h"
#include "gameplay/GridPlantController.h"

void EnemyPool::EnemySetup() {
    std::erase_if(enemyPool, [](const engine::Handle<EnemyController>& h) {
        const EnemyController* e = h.Get();
        return !e || !e->GetObject().ActiveInHierarchy();
    });
}

EnemyController* EnemyPool::GetEnemyBackup(const GridPlantController* slot) {
    EnemySetup();
    if (!slot) return nullptr;
    for (auto& h : enemyPool) {
        EnemyController* e = h.Get();
        if (e && !e->dead && slot->IsInPlantRange(e->CurrentWaypoint)) return e;
    }
    return nullptr;
}
