#pragma once
#include <string>

// Booster durations and caps in seconds, and the automatic plant spawn period (key
// "booster_config").
struct BoosterConfig {
    int AutoMergeTime = 0;
    int AutoMergeMaxTime = 0;
    int AngryTime = 0;
    int AngryMaxTime = 0;
    int DoubleRichTime = 0;
    int DoubleRichMaxTime = 0;
    int FastGenTime = 0;
    int FastGenMaxTime = 0;
    int FastGenAutoMerge = 0;
    int AutoSpawnPlant = 0;

    // No negative value; every cap that is set at least its grant. A member left out keeps its
    // default of 0.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("AutoMergeTime", AutoMergeTime);
        v("AutoMergeMaxTime", AutoMergeMaxTime);
        v("AngryTime", AngryTime);
        v("AngryMaxTime", AngryMaxTime);
        v("DoubleRichTime", DoubleRichTime);
        v("DoubleRichMaxTime", DoubleRichMaxTime);
        v("FastGenTime", FastGenTime);
        v("FastGenMaxTime", FastGenMaxTime);
        v("FastGenAutoMerge", FastGenAutoMerge);
        v("AutoSpawnPlant", AutoSpawnPlant);
    }
};
