#pragma once
#include <string>
#include <vector>

// Plant tuning (key "plant_database"): arrays indexed by plant level, level 0 being the first
// plant. Damages and CostBase hold the level-0 value, then the factor over the level before.
// Thresholds: ShopLevelUnlock, AutoLevelUnlock and DroneLevelUnlock are steps of a running
// sum; QuickBuyLevelUnlock and VideoLevelUnlock are taken as they are. A default-built record
// holds the built-in tables.
struct PlantDatabase {
    std::vector<float> Firerates;  // fire interval; its length is the number of plant levels
    std::vector<float> Damages;
    std::vector<float> CostBase;
    std::vector<float> CostNext;   // price growth per plant already bought
    std::vector<int> CostGem;      // 0: not sold for gems
    std::vector<int> RewardGem;    // gems when a level is first reached
    std::vector<int> ShopLevelUnlock;
    std::vector<int> QuickBuyLevelUnlock;
    std::vector<int> VideoLevelUnlock;
    std::vector<int> AutoLevelUnlock;
    std::vector<int> DroneLevelUnlock;
    std::vector<int> UnlockRewardPlantLevel;  // carried only

    PlantDatabase();

    int LevelCount() const { return int(Firerates.size()); }

    // At least one level; the per-level arrays (Damages, CostBase, CostNext, CostGem, RewardGem)
    // as long as Firerates; intervals, damages and prices above 0; no threshold array empty.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("Firerates", Firerates);
        v("Damages", Damages);
        v("CostBase", CostBase);
        v("CostNext", CostNext);
        v("CostGem", CostGem);
        v("RewardGem", RewardGem);
        v("ShopLevelUnlock", ShopLevelUnlock);
        v("QuickBuyLevelUnlock", QuickBuyLevelUnlock);
        v("VideoLevelUnlock", VideoLevelUnlock);
        v("AutoLevelUnlock", AutoLevelUnlock);
        v("DroneLevelUnlock", DroneLevelUnlock);
        v("UnlockRewardPlantLevel", UnlockRewardPlantLevel);
    }
};
