/*
 * Holds the step tables of six achievement lines and names each one to a visitor.
 */
#pragma once
#include "data/AchievementData.h"
#include "data/AchievementGetPlantData.h"

// Achievements, set with the holder (no configuration key); all six lines start empty.
struct AchievementDatabase {
    AchievementGetPlantData AchieGetPlant;
    AchievementData AchieVictoryStage;
    AchievementData AchieUnlockSlot;
    AchievementData AchieKillMiniBoss;
    AchievementData AchieCompleteDailyMission;
    AchievementData AchieWatchVideoAds;

    template <class V>
    void Fields(V& v) {
        // The visitor gets each key with a reference to its field, so this one method can serve
        // both reading and writing; a field not named here is never visited.
        v("AchieGetPlant", AchieGetPlant);
        v("AchieVictoryStage", AchieVictoryStage);
        v("AchieUnlockSlot", AchieUnlockSlot);
        v("AchieKillMiniBoss", AchieKillMiniBoss);
        v("AchieCompleteDailyMission", AchieCompleteDailyMission);
        v("AchieWatchVideoAds", AchieWatchVideoAds);
    }
};
