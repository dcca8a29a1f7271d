#pragma once
#include <vector>

#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"
#include "gameplay/PlantShowUpType.h"

// The match controller. So far only what the tester panel calls; both calls are recorded.
class GameplayController : public engine::SceneSingleton<GameplayController, ComponentCore> {
public:
    struct AddPlantCall {
        PlantShowUpType showType;
        int level;
        bool increase;
        PlantShowUpType sourceType;
        int gridIndex;
    };

    // Jumps to the given stage (0-based).
    void TestGotoLevel(int stage);
    // Puts a plant of `level` on slot `gridIndex`, or the first free slot when it is below 0.
    // Returns whether a plant was placed; there is no board yet, so none is.
    bool AddPlant(PlantShowUpType showType, int level, bool increase, PlantShowUpType sourceType, int gridIndex);

    const std::vector<int>& GotoLevelCalls() const { return gotoCalls_; }
    const std::vector<AddPlantCall>& AddPlantCalls() const { return addPlantCalls_; }

private:
    std::vector<int> gotoCalls_;
    std::vector<AddPlantCall> addPlantCalls_;
};
