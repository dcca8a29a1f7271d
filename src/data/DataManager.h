#pragma once
#include "engine/Event.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// The game-wide state API. So far only the two currencies the tester panel changes.
class DataManager : public engine::SceneSingleton<DataManager, ComponentCore> {
public:
    double Gold() const { return gold_; }
    // Stores and raises OnGoldChange; gold is written at the next save.
    void SetGold(double value);
    int Gem() const { return gem_; }
    // Stores, raises OnGemChange and saves at once.
    void SetGem(int value);

    int SaveCount() const { return saves_; }

    engine::Event<> OnGoldChange;
    engine::Event<> OnGemChange;

private:
    void Save();

    // Kept here until the save record carries them.
    double gold_ = 0;
    int gem_ = 0;
    int saves_ = 0;
};
