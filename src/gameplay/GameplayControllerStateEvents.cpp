/*
 * Reads the plants of the board into a plain list of levels and lets the board react to
 * DataManager events for fast generation, angry mode, ready slots and offline plants.
 */
#include "data/DataManager.h"
#include "data/GameData.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"

void GameplayController::ReadPlantLevels(std::vector<int>& levels) const {
    // A grid that is too small leaves the caller's list as it was; otherwise the list gets exactly
    // GridSize entries, with -1 for a slot without a plant.
    if (GridPlants.size() < size_t(GameData::GridSize)) return;
    levels.assign(GameData::GridSize, -1);
    for (int i = 0; i < GameData::GridSize; ++i) {
        auto* slot = GridPlants[size_t(i)];
        auto* plant = slot ? slot->CurrentPlant() : nullptr;
        if (plant) levels[size_t(i)] = plant->Level;
    }
}

// The board's side of the game state's events. Only the live controller answers, as the state
// used to reach it through Instance().
void GameplayController::SubscribeStateEvents() {
    // Dropping the old subscriptions first keeps a second call from handling each event twice.
    stateEvents_.Clear();
    // Evaluated when an event arrives, not on subscribing, as the live instance may have changed
    // by then.
    auto live = [this] { return Instance() == this; };
    stateEvents_.Add(DataManager::OnFastGenRun.Subscribe([this, live] {
        if (live()) RunFastGen();
    }));
    stateEvents_.Add(DataManager::OnFastGenStop.Subscribe([this, live] {
        if (live()) StopRunFastGen();
    }));
    stateEvents_.Add(DataManager::OnAngryEnd.Subscribe([this, live] {
        if (live()) StopAngry();
    }));
    stateEvents_.Add(DataManager::OnSlotReady.Subscribe([this, live](int index) {
        if (live() && index >= 0 && size_t(index) < GridPlants.size() && GridPlants[size_t(index)])
            GridPlants[size_t(index)]->SetupData(index);
    }));
    stateEvents_.Add(DataManager::OnOfflinePlants.Subscribe([this, live](int count, int level) {
        if (!live()) return;
        for (int i = 0; i < count; ++i) AddPlant(PlantShowUpType::Auto, level, false, PlantShowUpType::None, -1);
    }));
}
