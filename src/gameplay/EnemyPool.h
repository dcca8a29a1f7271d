#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class EnemyController;
class GridPlantController;

// A fallback target search over a scene-editor list of enemies; the game itself never adds to it.
class EnemyPool : public engine::Component {
public:
    std::vector<engine::Handle<EnemyController>> enemyPool;

    // The first living enemy of the list whose waypoint the slot's plant reaches, or none.
    EnemyController* GetEnemyBackup(const GridPlantController* slot);
    // Keeps only the enemies that are active now.
    void EnemySetup();
};
