#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/AchievementPlayerData.h"
#include "data/LabResearchPlayerData.h"

class GamePlayResource;

// A copy of the player's progress kept in the cloud, offered by the progress restore popup.
struct FirebaseUserData {
    static constexpr int GridSize = 12;

    double Gold = 0;
    int Gem = 0;
    int Stage = 0;
    int Angry = 0;
    int FastGen = 0;
    int AutoMerge = 0;
    int DoubleRich = 0;
    int HighestPlantLevel = 0;
    bool RemoveAds = false;  // ads removed (bought or earned)
    std::vector<int> GridPlant = std::vector<int>(GridSize, -1);  // plant level per slot, -1 empty
    int SlotUnlock = 0;
    int Key = 0;
    int LoginRewardDay7 = 0;
    int LoginRewardDay30 = 0;
    AchievementPlayerData Achievement;
    LabResearchPlayerData LabResearch;
    bool DoneLabTut = false;
    bool DoneLabAutoTut = false;

    // Reads the JSON text (written to the log). Unreadable text leaves `out` empty and is false.
    static bool FromJsonText(std::string_view text, FirebaseUserData& out);

    // A copy from outside may hold anything: puts every field in the range the game indexes and
    // counts by (board of 12, nothing negative, levels and stage within the tables, at most 12
    // slots). Returns the names of the fields it changed.
    std::vector<std::string> BringIntoRange(const GamePlayResource* res);

    template <class V>
    void Fields(V& v) {
        v("Gold", Gold); v("Gem", Gem); v("Stage", Stage); v("Angry", Angry); v("FastGen", FastGen);
        v("AutoMerge", AutoMerge); v("DoubleRich", DoubleRich); v("HighestPlantLevel", HighestPlantLevel);
        v("RemoveAds", RemoveAds);
        v("GridPlant", GridPlant); v("SlotUnlock", SlotUnlock); v("Key", Key);
        v("LoginRewardDay7", LoginRewardDay7); v("LoginRewardDay30", LoginRewardDay30);
        v("Achievement", Achievement); v("LabResearch", LabResearch);
        v("DoneLabTut", DoneLabTut); v("DoneLabAutoTut", DoneLabAutoTut);
    }
};
