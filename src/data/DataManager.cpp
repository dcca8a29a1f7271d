#include "data/DataManager.h"

void DataManager::SetGold(double value) {
    gold_ = value;
    OnGoldChange.Invoke();
}

void DataManager::SetGem(int value) {
    gem_ = value;
    OnGemChange.Invoke();
    Save();
}

// Writing the file comes with the save file; until then a save is only counted.
void DataManager::Save() { ++saves_; }
