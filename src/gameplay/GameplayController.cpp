#include "gameplay/GameplayController.h"

void GameplayController::TestGotoLevel(int stage) { gotoCalls_.push_back(stage); }

bool GameplayController::AddPlant(PlantShowUpType showType, int level, bool increase, PlantShowUpType sourceType,
                                  int gridIndex) {
    addPlantCalls_.push_back({showType, level, increase, sourceType, gridIndex});
    return false;
}
