#pragma once
#include <vector>

#include "data/AchievementPlayerData.h"
#include "data/DailyMissionPlayerData.h"
#include "data/LabResearchPlayerData.h"
#include "data/SkillInfor.h"
#include "engine/DateTime.h"

class GamePlayResource;

// The whole of one player's progress. Every field listed in Fields() is a key of the save file,
// in this order; the two dates are not written (TimeOffline is only read from the legacy copy).
// Times are seconds; stamps are the game's local wall-clock stamps (see Extensions).
struct GameData {
    static constexpr int GridSize = 12;
    static constexpr int PlantLevels = 85;
    static constexpr int DailyMissionCount = 5;  // the day's missions
    static constexpr engine::DateTime DefaultDate{630298368000000000};  // 1998-05-04 00:00:00

    double Gold = 0;
    int Gem = 0;
    int HighestPlantLevel = 0;
    std::vector<int> GridPlant = std::vector<int>(GridSize, -1);  // plant level per slot, -1 empty
    std::vector<int> PlantBuyCount = std::vector<int>(PlantLevels, 0);
    std::vector<bool> PlantVideoBuy = std::vector<bool>(PlantLevels, false);
    int CurrentStage = 0;
    int SlotUnlockedCount = 0;
    int DronePlantBought = 0;
    engine::DateTime TimeOffline = DefaultDate;  // legacy copy only
    double TimeOffGame = 0;                      // stamp of the last save
    int OfflineRewardCount = 0;
    bool DidMeetBoss = false;
    int AdsNum = 0;
    double lastTime = 0;
    bool Angrying = false;
    int TimeAngry = 0;
    bool FastGening = false;
    int TimeFastGen = 0;
    bool DoubleRiching = false;
    int TimeDoubleRich = 0;
    bool AutoMergeing = false;
    int TimeAutoMerge = 0;
    bool SlowDowning = false;
    int TimeSlowDown = 0;
    bool SFXOn = true;  // sound effects
    bool BGMOn = true;  // music
    bool VIBOn = true;  // vibration
    bool DoneHardTut = false;
    bool DoneFairyTut = false;
    bool DoneTrashTut = false;
    bool DoneAngryTut = false;
    int AngryTutWave = -1;
    int AngryTutStage = -1;
    int DoneAngryTutStage = 0;
    bool DoneFastGenTut = false;
    bool DoneDoubleRichTut = false;
    int DoneDoubleRichTutStage = 0;
    bool DoneAutoMergeTut = false;
    int FirstTimeUseAngry = -1;
    int CountLoseShowBtn = 0;
    bool ShowAutoMergeTut = false;
    bool DoneLabTut = false;
    bool DoneLabAutoTut = false;
    bool isClickFreeLap = false;
    bool DoneSkillTut = false;
    int LastOnlineDay = 0;
    int AdsShowCount = 0;
    float AdsShowTime = 0;
    bool SkipGemAds = false;
    int AdsUseCount = 0;
    int BoostAngry = 0;
    int BoostFastGen = 0;
    int BoostDoubleRich = 0;
    int BoostAutoMerge = 0;
    int BoostSlowDown = 0;
    bool CanShowRate = false;
    bool Rated = false;
    int ShowRateCount = 0;
    int stageShowRate = 11;
    int CountWatchFreeGem = 0;
    int TimeWatchFreeGem = -1;
    int CountWatchFreeGemMoneyTree = 0;
    int TimeWatchFreeGemMoneyTree = -1;
    float TotalInApp = 0;
    bool PermRemoveAds = false;
    int TimeUnlockSlot = -1;
    int AutoPlantBornCount = 0;
    bool GoldenPlantBorn = false;
    float GoldenPlantTime = 0;
    int TrackingLoseCount = 0;
    bool CanShowLoginReward = false;
    engine::DateTime TimeClaimLoginReward = DefaultDate;  // not saved; nothing reads it
    double TimeLoginReward = 0;
    int LoginRewardDay7 = 0;
    int LoginRewardDay30 = 0;
    bool FirstShowLoginReward = false;
    int LoginChestDay = 0;  // milestone day (8, 15, 22, 30) whose login chest waits to be claimed; 0 none
    int X2WinRewardCount = 0;
    int X2UnlockPlantRewardCount = 0;
    std::vector<DailyMissionPlayerData> DailyMission;
    AchievementPlayerData Achievement;
    int KeyEarn = 0;
    int completeWave = 0;
    LabResearchPlayerData LabResearch;
    int WaterFreeCount = 0;
    int GemFreeCount = 0;
    double BestTotalDamage = 0;
    double NativeAdsByAnotherAdsTypeTimeStamp = 0;
    int WatchAdsCount = 0;  // older counter, moved into buyFastGen or buyFairy by HandleData
    int buyAngry = 0;
    int buyDouble = 0;
    int buyFastGen = 0;
    int buyAutoMerge = 0;
    int buyFairy = 0;
    int buyGolden = 0;
    bool onNotiBtnSkill = false;
    int indexUnlockSkill = 0;
    std::vector<SkillInfor> skillInfor;
    bool checkLoseStageBoss = false;
    int totalWatchedVideoAds = -1;
    int userType = 0;
    int AdsShowCountRemoveAds = 0;  // interstitials in the current remove-ads cycle

    // ---- migrations, run after every load and after new-player values
    // Grows the per-level arrays, moves the older ad counter, fills and orders the skills,
    // then the two lab checks. Reads the configuration tables; without them only the table-free
    // steps run (logged).
    void HandleData();
    void CheckDataLabOldUser();
    void CheckNewUserLab();
    // The older rule for the lab levels (may give -1 when the first plant record matches).
    int AutoLevelPlantOld() const;
    int ShopLevelPlantOld() const;
    // A fresh set of the day's five missions, drawn by the daily reset.
    void GenerateDailyMission();
    // The daily reset; the one that runs lives in DataFactory::SetLastOnlineDay.
    void NewDay();
    // The configuration holder, or null (logged) before it woke up.
    static GamePlayResource* gpr();

    template <class V>
    void Fields(V& v) {
        v("Gold", Gold);
        v("Gem", Gem);
        v("HighestPlantLevel", HighestPlantLevel);
        v("GridPlant", GridPlant);
        v("PlantBuyCount", PlantBuyCount);
        v("PlantVideoBuy", PlantVideoBuy);
        v("CurrentStage", CurrentStage);
        v("SlotUnlockedCount", SlotUnlockedCount);
        v("DronePlantBought", DronePlantBought);
        v("TimeOffGame", TimeOffGame);
        v("OfflineRewardCount", OfflineRewardCount);
        v("DidMeetBoss", DidMeetBoss);
        v("AdsNum", AdsNum);
        v("lastTime", lastTime);
        v("Angrying", Angrying);
        v("TimeAngry", TimeAngry);
        v("FastGening", FastGening);
        v("TimeFastGen", TimeFastGen);
        v("DoubleRiching", DoubleRiching);
        v("TimeDoubleRich", TimeDoubleRich);
        v("AutoMergeing", AutoMergeing);
        v("TimeAutoMerge", TimeAutoMerge);
        v("SlowDowning", SlowDowning);
        v("TimeSlowDown", TimeSlowDown);
        v("SFXOn", SFXOn);
        v("BGMOn", BGMOn);
        v("VIBOn", VIBOn);
        v("DoneHardTut", DoneHardTut);
        v("DoneFairyTut", DoneFairyTut);
        v("DoneTrashTut", DoneTrashTut);
        v("DoneAngryTut", DoneAngryTut);
        v("AngryTutWave", AngryTutWave);
        v("AngryTutStage", AngryTutStage);
        v("DoneAngryTutStage", DoneAngryTutStage);
        v("DoneFastGenTut", DoneFastGenTut);
        v("DoneDoubleRichTut", DoneDoubleRichTut);
        v("DoneDoubleRichTutStage", DoneDoubleRichTutStage);
        v("DoneAutoMergeTut", DoneAutoMergeTut);
        v("FirstTimeUseAngry", FirstTimeUseAngry);
        v("CountLoseShowBtn", CountLoseShowBtn);
        v("ShowAutoMergeTut", ShowAutoMergeTut);
        v("DoneLabTut", DoneLabTut);
        v("DoneLabAutoTut", DoneLabAutoTut);
        v("isClickFreeLap", isClickFreeLap);
        v("DoneSkillTut", DoneSkillTut);
        v("LastOnlineDay", LastOnlineDay);
        v("AdsShowCount", AdsShowCount);
        v("AdsShowTime", AdsShowTime);
        v("SkipGemAds", SkipGemAds);
        v("AdsUseCount", AdsUseCount);
        v("BoostAngry", BoostAngry);
        v("BoostFastGen", BoostFastGen);
        v("BoostDoubleRich", BoostDoubleRich);
        v("BoostAutoMerge", BoostAutoMerge);
        v("BoostSlowDown", BoostSlowDown);
        v("CanShowRate", CanShowRate);
        v("Rated", Rated);
        v("ShowRateCount", ShowRateCount);
        v("stageShowRate", stageShowRate);
        v("CountWatchFreeGem", CountWatchFreeGem);
        v("TimeWatchFreeGem", TimeWatchFreeGem);
        v("CountWatchFreeGemMoneyTree", CountWatchFreeGemMoneyTree);
        v("TimeWatchFreeGemMoneyTree", TimeWatchFreeGemMoneyTree);
        v("TotalInApp", TotalInApp);
        v("PermRemoveAds", PermRemoveAds);
        v("TimeUnlockSlot", TimeUnlockSlot);
        v("AutoPlantBornCount", AutoPlantBornCount);
        v("GoldenPlantBorn", GoldenPlantBorn);
        v("GoldenPlantTime", GoldenPlantTime);
        v("TrackingLoseCount", TrackingLoseCount);
        v("CanShowLoginReward", CanShowLoginReward);
        v("TimeLoginReward", TimeLoginReward);
        v("LoginRewardDay7", LoginRewardDay7);
        v("LoginRewardDay30", LoginRewardDay30);
        v("FirstShowLoginReward", FirstShowLoginReward);
        v("LoginChestDay", LoginChestDay);
        v("X2WinRewardCount", X2WinRewardCount);
        v("X2UnlockPlantRewardCount", X2UnlockPlantRewardCount);
        v("DailyMission", DailyMission);
        v("Achievement", Achievement);
        v("KeyEarn", KeyEarn);
        v("completeWave", completeWave);
        v("LabResearch", LabResearch);
        v("WaterFreeCount", WaterFreeCount);
        v("GemFreeCount", GemFreeCount);
        v("BestTotalDamage", BestTotalDamage);
        v("NativeAdsByAnotherAdsTypeTimeStamp", NativeAdsByAnotherAdsTypeTimeStamp);
        v("WatchAdsCount", WatchAdsCount);
        v("buyAngry", buyAngry);
        v("buyDouble", buyDouble);
        v("buyFastGen", buyFastGen);
        v("buyAutoMerge", buyAutoMerge);
        v("buyFairy", buyFairy);
        v("buyGolden", buyGolden);
        v("onNotiBtnSkill", onNotiBtnSkill);
        v("indexUnlockSkill", indexUnlockSkill);
        v("skillInfor", skillInfor);
        v("checkLoseStageBoss", checkLoseStageBoss);
        v("totalWatchedVideoAds", totalWatchedVideoAds);
        v("userType", userType);
        v("AdsShowCountRemoveAds", AdsShowCountRemoveAds);
    }
    bool operator==(const GameData&) const = default;
};
