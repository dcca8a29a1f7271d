/*
 * Keeps a player's position in the achievement lines as plain numbers with starting values, next
 * to one progress record per row. The plant line has three rows, each with an ID, a star and a
 * record; the other five lines have one ID and one record each. Fields hands all of it to a
 * visitor by name, and equality compares all of it.
 */
#pragma once
#include "data/AchievementProgressPlayerData.h"

// The player's place in each achievement line and the progress of each shown row.
struct AchievementPlayerData {
    // Starts at 2, the largest of the three row IDs 0, 1 and 2 set below.
    int AchieGetPlantHighestID = 2;
    int AchieGetPlantID1 = 0;
    int AchieGetPlantID2 = 1;
    int AchieGetPlantID3 = 2;
    int AchieGetPlantStar1 = 0;
    int AchieGetPlantStar2 = 0;
    int AchieGetPlantStar3 = 0;
    int AchieVictoryStageID = 0;
    int AchieUnlockSlotID = 0;
    int AchieKillMiniBossID = 0;
    int AchieCompleteDailyMissionID = 0;
    int AchieWatchVideoAdsID = 0;
    AchievementProgressPlayerData ProgressAchieGetPlant1;
    AchievementProgressPlayerData ProgressAchieGetPlant2;
    AchievementProgressPlayerData ProgressAchieGetPlant3;
    AchievementProgressPlayerData ProgressVictoryStage;
    AchievementProgressPlayerData ProgressUnlockSlot;
    AchievementProgressPlayerData ProgressKillMiniBoss;
    AchievementProgressPlayerData ProgressCompleteDailyMission;
    AchievementProgressPlayerData ProgressWatchVideoAds;

    template <class V>
    void Fields(V& v) {
        // A new field needs a line here as well, or a visitor never sees it while equality still
        // compares it.
        v("AchieGetPlantHighestID", AchieGetPlantHighestID);
        v("AchieGetPlantID1", AchieGetPlantID1);
        v("AchieGetPlantID2", AchieGetPlantID2);
        v("AchieGetPlantID3", AchieGetPlantID3);
        v("AchieGetPlantStar1", AchieGetPlantStar1);
        v("AchieGetPlantStar2", AchieGetPlantStar2);
        v("AchieGetPlantStar3", AchieGetPlantStar3);
        v("AchieVictoryStageID", AchieVictoryStageID);
        v("AchieUnlockSlotID", AchieUnlockSlotID);
        v("AchieKillMiniBossID", AchieKillMiniBossID);
        v("AchieCompleteDailyMissionID", AchieCompleteDailyMissionID);
        v("AchieWatchVideoAdsID", AchieWatchVideoAdsID);
        v("ProgressAchieGetPlant1", ProgressAchieGetPlant1);
        v("ProgressAchieGetPlant2", ProgressAchieGetPlant2);
        v("ProgressAchieGetPlant3", ProgressAchieGetPlant3);
        v("ProgressVictoryStage", ProgressVictoryStage);
        v("ProgressUnlockSlot", ProgressUnlockSlot);
        v("ProgressKillMiniBoss", ProgressKillMiniBoss);
        v("ProgressCompleteDailyMission", ProgressCompleteDailyMission);
        v("ProgressWatchVideoAds", ProgressWatchVideoAds);
    }
    // Compares member by member, which is why the progress record needs an equality of its own.
    bool operator==(const AchievementPlayerData&) const = default;
};
