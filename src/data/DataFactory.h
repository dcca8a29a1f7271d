#pragma once
#include "data/GameData.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// Owns the save record for the whole run. Loading and saving come with the save file.
class DataFactory : public engine::SceneSingleton<DataFactory, ComponentCore> {
public:
    GameData GD;
};
