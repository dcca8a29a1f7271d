#pragma once
#include <vector>

struct PlantDatabase;

// One plant level, derived from PlantDatabase after every synchronisation.
struct PlantData {
    int Level = 0;
    double Firerate = 0;
    double Damage = 0;
    double CostBase = 0;
    int GemPrice = 0;
    int GemPrizeUnlock = 0;
    int ShopLevelUnlock = 0;
    int QuickBuyLevelUnlock = 0;
    int VideoLevelUnlock = 0;
    int AutoLevelUnlock = 0;
    int DroneLevelUnlock = 0;

    // One entry per level of db.Firerates: damage and base price as running products in double
    // precision, the running-sum thresholds, the quick-buy and video thresholds taken as they
    // are (past the end of an array its last entry repeats). Arrays shorter than Firerates
    // (a record that failed its check) read their last entry, with a log line, instead of
    // reading past the end.
    static std::vector<PlantData> Build(const PlantDatabase& db);

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Firerate", Firerate);
        v("Damage", Damage);
        v("CostBase", CostBase);
        v("GemPrice", GemPrice);
        v("GemPrizeUnlock", GemPrizeUnlock);
        v("ShopLevelUnlock", ShopLevelUnlock);
        v("QuickBuyLevelUnlock", QuickBuyLevelUnlock);
        v("VideoLevelUnlock", VideoLevelUnlock);
        v("AutoLevelUnlock", AutoLevelUnlock);
        v("DroneLevelUnlock", DroneLevelUnlock);
    }
};
