#pragma once
#include <vector>

#include "engine/Handle.h"
#include "foundation/ComponentCore.h"
#include "gameplay/PlantController.h"

// One board slot.
// Members arrive with the work that needs them.
class GridPlantController : public ComponentCore {
public:
    int ID = 0;  // slot index 0..11

    // (Re)builds the slot's look for index `id` from the save record. Placeholder until the board
    // is built: stores the index and records the call.
    void SetupData(int id) {
        ID = id;
        setupCalls_.push_back(id);
    }
    const std::vector<int>& SetupCalls() const { return setupCalls_; }

    // The plant standing on the slot, or none.
    PlantController* CurrentPlant() const { return currentPlant_.Get(); }
    void SetCurrentPlant(PlantController* plant) { currentPlant_ = plant; }

private:
    std::vector<int> setupCalls_;
    engine::Handle<PlantController> currentPlant_;

public:
};
