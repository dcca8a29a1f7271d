#pragma once
#include <vector>

#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"
#include "gameplay/PlantShowUpType.h"

class GridPlantController;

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

    // The twelve board slots in slot order.
    std::vector<GridPlantController*> GridPlants;
    // A chapter unlock is pending after a won stage (set and cleared by the stage-won popup).
    bool unlockNewChap = false;

    // Booster effects in play. Placeholders until the match is built: each call is counted.
    void StopAngry() { ++stopAngryCalls_; }
    void RunFastGen() { ++runFastGenCalls_; }
    void StopRunFastGen() { ++stopRunFastGenCalls_; }
    int StopAngryCalls() const { return stopAngryCalls_; }
    int RunFastGenCalls() const { return runFastGenCalls_; }
    int StopRunFastGenCalls() const { return stopRunFastGenCalls_; }

    const std::vector<int>& GotoLevelCalls() const { return gotoCalls_; }
    const std::vector<AddPlantCall>& AddPlantCalls() const { return addPlantCalls_; }

private:
    std::vector<int> gotoCalls_;
    std::vector<AddPlantCall> addPlantCalls_;
    int stopAngryCalls_ = 0, runFastGenCalls_ = 0, stopRunFastGenCalls_ = 0;
};
