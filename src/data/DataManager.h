#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DailyMissionRequest.h"
#include "data/GameData.h"
#include "data/ResourceFlow.h"
#include "data/TypeBooster.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

struct SkillInfor;
struct LabResearchPlayerSingleData;

// The game-wide state: the one way gameplay, popups and the interface read and change the save
// record. Currencies, boosters and progress change only through it, with its change events
// (raised after the store, before any save). It also runs the two one-second timers (boosters on
// game time; cool-downs, slot unlocking and lab research on real time), settles offline time
// and gates interstitial ads.
//
// The record is DataFactory's GD; without a DataFactory (tests, tools) a record of its own is
// used, logged once at wake-up.
class DataManager : public engine::SceneSingleton<DataManager, ComponentCore> {
    using Base = engine::SceneSingleton<DataManager, ComponentCore>;

public:
    // Marks of TimeUnlockSlot; a positive value is the seconds left of a timed unlock.
    static constexpr int SlotUnlockIdle = -1;
    static constexpr int SlotUnlockReady = -2;  // the next tap on the slot unlocks it
    static constexpr int SlotUnlockPaid = -3;   // paid with gems; the next real-time tick makes it ready
    static constexpr int FreeGemWaitSeconds = 300;  // wait after the last free-gem video of a cycle
    // Offline settlement: absences are counted between 15 minutes and 6 hours, one step per 5 minutes.
    static constexpr double OfflineMinSeconds = 900;
    static constexpr double OfflineMaxSeconds = 21600;
    static constexpr double OfflineStepSeconds = 300;
    static constexpr float RemoveAdsCooldown = 99999;  // a class cool-down this long removes ads
    static constexpr int StageMax = 299;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    GameData& GD();
    const GameData& GD() const;

    // ---- currencies and progress
    double Gold() const { return GD().Gold; }
    void SetGold(double value);  // event; written at the next save
    int Gem() const { return GD().Gem; }
    void SetGem(int value);  // event, save
    int HighestPlantLevel() const { return GD().HighestPlantLevel; }
    void SetHighestPlantLevel(int value);  // event, save
    int CurrentStage() const { return GD().CurrentStage; }
    // The stage as players and reports count it, from 1; 1 before the manager is up.
    static int StageNumber() {
        const DataManager* d = Instance();
        return d ? d->CurrentStage() + 1 : 1;
    }
    // A multiple of 5 clears DidMeetBoss; the stored stage is kept within 0..StageMax; saves.
    void SetCurrentStage(int value);
    int Water() const { return GD().LabResearch.Water; }
    void SetWater(int value);  // event, save

    // ---- booster charges (each setter saves, no event)
    int BoostAngry() const { return GD().BoostAngry; }
    void SetBoostAngry(int value);
    int BoostFastGen() const { return GD().BoostFastGen; }
    void SetBoostFastGen(int value);
    int BoostAutoMerge() const { return GD().BoostAutoMerge; }
    void SetBoostAutoMerge(int value);
    int BoostDoubleRich() const { return GD().BoostDoubleRich; }
    void SetBoostDoubleRich(int value);
    int BoostSlowDown() const { return GD().BoostSlowDown; }
    void SetBoostSlowDown(int value);

    // ---- booster seconds left (each setter raises its time event, no save)
    int TimeAngry() const { return GD().TimeAngry; }
    void SetTimeAngry(int value);
    int TimeFastGen() const { return GD().TimeFastGen; }
    void SetTimeFastGen(int value);
    int TimeDoubleRich() const { return GD().TimeDoubleRich; }
    void SetTimeDoubleRich(int value);
    int TimeAutoMerge() const { return GD().TimeAutoMerge; }
    void SetTimeAutoMerge(int value);
    int TimeSlowDown() const { return GD().TimeSlowDown; }
    void SetTimeSlowDown(int value);

    // ---- flags and counters
    bool DoneHardTut() const { return GD().DoneHardTut; }
    void SetDoneHardTut(bool value);  // also the preference "DoneHardTut"; no save
    bool onNotiBtnSkill() const { return GD().onNotiBtnSkill; }
    void SetOnNotiBtnSkill(bool value);  // shows or hides the skill button's notice mark
    int CountWatchFreeGem() const { return GD().CountWatchFreeGem; }
    void SetCountWatchFreeGem(int value);  // reaching the ad table's maximum starts the wait
    int CountWatchFreeGemMoneyTree() const { return GD().CountWatchFreeGemMoneyTree; }
    void SetCountWatchFreeGemMoneyTree(int value);
    double NativeAdsByAnotherAdsTypeTimeStamp() const { return GD().NativeAdsByAnotherAdsTypeTimeStamp; }
    void SetNativeAdsByAnotherAdsTypeTimeStamp(double value);  // save
    int DronePlantBought() const { return GD().DronePlantBought; }
    void SetDronePlantBought(int value) { GD().DronePlantBought = value; }
    double TimeOffGame() const { return GD().TimeOffGame; }
    void SetTimeOffGame(double value) { GD().TimeOffGame = value; }
    int TimeUnlockSlot() const { return GD().TimeUnlockSlot; }
    void SetTimeUnlockSlot(int value) { GD().TimeUnlockSlot = value; }
    int AutoPlantBornCount() const { return GD().AutoPlantBornCount; }
    void SetAutoPlantBornCount(int value) { GD().AutoPlantBornCount = value; }

    // ---- plant levels by progress (0-based levels)
    int CostBuyLevelPlant() const;  // level whose base price prices the offline reward
    int QuickBuyLevelPlant() const;
    int VideoLevelPlant() const;
    int AutoLevelPlant() const;
    int ShopLevelPlant() const;
    int HighestCanBuyLevelPlant() const { return ShopLevelPlant(); }
    int DroneLevelPlant() const { return ShopLevelPlant(); }

    // ---- chapters and keys
    int ChapterByStage(int stage) const;
    int GetKeyByChap(int chap) const;
    int Chapter() const { return ChapterByStage(GD().CurrentStage); }
    int KeyByChap() const { return GetKeyByChap(Chapter()); }

    // ---- operations (each reported to analytics with the stage as CurrentStage + 1)
    void AddGold(double amount, std::string_view source, std::string_view sourceDetail);
    // No balance check; callers check Gold first.
    void UseGold(double amount, std::string_view source, std::string_view sourceDetail);
    void AddWater(int amount, std::string_view source, std::string_view sourceDetail);
    // Angry, fast-generation and auto-merge charges only; any other kind does nothing at all.
    void AddBoost(TypeBooster type, int qty, std::string_view source, std::string_view sourceDetail);
    void RemoveBoost(TypeBooster type, int qty, std::string_view source, std::string_view sourceDetail);
    // Writes the twelve slots' plant levels (-1 empty) into GD.GridPlant.
    void UpdateGridPlant();
    // One more of what a daily mission asks for: each of today's unfinished missions of that kind
    // steps by `amount`. The progress reaches the file with the next save.
    void StepDailyMission(DailyMissionRequest request, int amount = 1);
    bool CheckShowRate() const;
    SkillInfor* GetSkillInfor(int id);

    // ---- timers
    void StartUpdateTimerBooster(bool isStart);
    void StopUpdateTimerBooster();
    void StartTimeBoostItem(bool isStart);  // the booster timer and fast generation together
    void StopTimeBoostItem();
    void StartUpdateTimer();
    // One step of a lab line: counts a research down, or applies a finished one.
    void UpdateLabResearchData(LabResearchPlayerSingleData& data, int second);

    // Settles `time` seconds away: the offline gold offer, automatic plants and the timers that
    // ran meanwhile. A clock set back (negative time) offers no gold, still brings the minimum of
    // plants, and the running timers grow by the difference.
    void CalcOfflineTime(double time);

    // ---- interstitial gate
    bool CanShowInterstitialAds();
    // Shows one when the cool-down is over and ads are on; otherwise returns without onClose.
    void ShowInterstitialAds(std::function<void()> onClose);
    // Reading first takes over an ads-free player class; both directions write "RemoveAds".
    bool PermRemoveAds();
    void SetPermRemoveAds(bool value);
    // The player's total spend; a change raises OnTotalInAppchange.
    float TotalInApp() const;
    void SetTotalInApp(float value);

    // Heads-up lab countdown text: "HH:MM:SS", with the days first ("D.HH:MM:SS") from a day up.
    static std::string FormatLabTime(int seconds);
    // An amount as tracking takes it: truncated toward zero, NaN as 0, saturated at the 64-bit range.
    static int64_t TrackedAmount(double amount);

    // Writes the record to the save file now (through DataFactory; nothing without one).
    void Save();
    int SaveCount() const { return saves_; }  // save requests made so far

    // ---- events, raised after the value changed
    engine::Event<> OnGoldChange;
    engine::Event<> OnGemChange;
    engine::Event<> OnHighestPlantLevelChange;
    engine::Event<> OnWaterChange;
    engine::Event<> OnTimeAngryChange;
    engine::Event<> OnTimeFastGenChange;
    engine::Event<> OnTimeDoubleRichChange;
    engine::Event<> OnTimeAutoMergeChange;
    engine::Event<> OnTimeSlowDownChange;
    // Each earn and spend of AddGold, UseGold, AddWater, AddBoost and RemoveBoost, after the change
    // event; analytics reports it.
    static inline engine::Event<const ResourceFlow&> OnResourceFlow;

    // ---- what the state tells the game above it. The board and the hub subscribe (the live
    // instance acts); each is raised at the moment the state needs it, and with nobody subscribed
    // nothing happens. What it asks goes through ports (BoardReader, TutorialState, PopupHost).
    static inline engine::Event<bool> OnSkillNoticeChange;           // the skill button's notice mark
    static inline engine::Event<> OnFastGenRun;                      // restart the fast-generation countdown
    static inline engine::Event<> OnFastGenStop;                     // stop it
    static inline engine::Event<> OnAngryEnd;                        // the angry booster's time ran out
    static inline engine::Event<int> OnSlotReady;                    // the slot of this index may now be unlocked
    static inline engine::Event<> OnLabResearchDone;                 // a lab line went up a level
    static inline engine::Event<int> OnLabTimeChange;                // the lab countdown shows these seconds
    static inline engine::Event<> OnOfflineSettle;                   // an offline settlement begins
    static inline engine::Event<double> OnOfflineGoldOffer;          // offer this much offline gold
    static inline engine::Event<int, int> OnOfflinePlants;
    static inline engine::Event<> OnTotalInAppchange;  // the total spend changed  // add this many automatic plants of this level

    engine::RoutineHandle runTimerBooster;
    engine::RoutineHandle runTimer;
    // Set on the first resume after start-up, which is not a return from the background.
    bool FirstLoad = false;

private:
    engine::Routine IUpdateTimerBooster(bool isStart);
    engine::Routine IUpdateTimer();
    void TickBoosters();
    void TickRealTime();
    // TimeUnlockSlot becomes SlotUnlockReady and the next slot for sale shows it.
    void MarkSlotReady();
    double OfflineBaseGold() const;

    GameData ownRecord_;  // only without a DataFactory
    int saves_ = 0;
};
