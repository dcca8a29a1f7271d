/*
 * Acts as the game's access point to the player record: setters change it, raise the matching
 * event and in part save it. Two timer loops drive it, one in game seconds for boosters and one in
 * real seconds for the slot unlock, the interstitial countdown and the lab research. Going to the
 * background saves, and coming back runs CalcOfflineTime, which applies the time away to those
 * long timers and offers gold and plants. The record belongs to DataFactory when there is one,
 * otherwise to this object, and GD() picks between them on each call. Configuration may be absent,
 * so the rules that need it have a fallback.
 */
#include "data/DataManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>

#include "data/AdsGate.h"
#include "data/BoardReader.h"
#include "data/DailyMissionData.h"
#include "data/DataFactory.h"
#include "data/GamePlayResource.h"
#include "data/LabResearchPlayerSingleData.h"
#include "data/PlayerAdClass.h"
#include "data/PopupHost.h"
#include "data/SkillInfor.h"
#include "data/TutorialState.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "foundation/Extensions.h"

using engine::Log;

namespace {

// Adds without wrapping past the int range (charges and water may be paid in large amounts).
int SaturatingAdd(int a, long long b) {
    // The sum is made in 64 bits and then cut to the int range: INT_MAX plus 5 stays INT_MAX.
    // Callers pass b within about the int range, so the 64-bit sum cannot overflow either.
    long long r = (long long)a + b;
    return int(std::clamp<long long>(r, INT_MIN, INT_MAX));
}

// Index of the first plant record i with h < threshold(i) - 1, minus one; 0 when none matches.
template <class F>
int WalkPlants(const std::vector<PlantData>& plants, int h, F threshold) {
    // With thresholds 1, 3, 5 and h = 3, the tests 3 < 0 and 3 < 2 fail and 3 < 4 holds at index
    // 2, so the result is 1. A match on the first record gives -1, which OfflineBaseGold clamps to
    // 0.
    for (size_t i = 0; i < plants.size(); ++i)
        if (h < threshold(plants[i]) - 1) return int(i) - 1;
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void DataManager::Awake() {
    Base::Awake();
    // Made with the game scene, after the resume reported as the app came up: the next resume is
    // a return from the background.
    if (auto* e = engine::Engine::TryGet(); e && e->StartupResumeReported()) FirstLoad = true;
    if (!DataFactory::Instance()) Log::Warning("[DataManager] no DataFactory: changes are kept in memory only");
}

void DataManager::OnDestroy() {
    StopAllCoroutines();
    Base::OnDestroy();
}

// The save made on pausing stamps TimeOffGame, and the resume measures the absence from that
// stamp. Without the save, the time since some earlier save would count as time away.
void DataManager::OnApplicationPause(bool paused) {
    if (paused) {
        Save();
        return;
    }
    if (FirstLoad)
        CalcOfflineTime(Extensions::NowStamp() - GD().TimeOffGame);
    else
        FirstLoad = true;  // the resume reported as the app comes up
}

void DataManager::OnApplicationQuit() { Save(); }

// The factory is looked up at each call. A reference taken from here should stay short-lived, as
// the record in force can change once a factory appears or goes.
GameData& DataManager::GD() {
    if (auto* f = DataFactory::Instance()) return f->GD;
    return ownRecord_;
}

const GameData& DataManager::GD() const {
    if (auto* f = DataFactory::Instance()) return f->GD;
    return ownRecord_;
}

void DataManager::Save() {
    // Counts requests, not files written: it also rises without a factory or when the factory
    // refuses because nothing is loaded yet.
    ++saves_;
    if (auto* f = DataFactory::Instance()) f->Save(false);
}

// ---------------------------------------------------------------- properties

void DataManager::SetGold(double value) {
    // Unlike gems and water, gold is not saved here; it reaches the disk with the next save made
    // for another reason.
    GD().Gold = value;
    OnGoldChange.Invoke();
}

void DataManager::SetGem(int value) {
    GD().Gem = value;
    // The event comes before the save, so what its listeners change in the record is written too.
    OnGemChange.Invoke();
    Save();
}

void DataManager::SetHighestPlantLevel(int value) {
    GD().HighestPlantLevel = value;
    OnHighestPlantLevelChange.Invoke();
    Save();
}

void DataManager::SetCurrentStage(int value) {
    auto& gd = GD();
    // The test uses the value as passed, before clamping: 10 clears the flag, 11 to 14 leave it.
    if (value % 5 == 0) gd.DidMeetBoss = false;  // a new block of five stages: its boss is not met yet
    if (value < 0 || value > StageMax)
        Log::Warning("[DataManager] stage " + std::to_string(value) + " kept within 0.." + std::to_string(StageMax));
    gd.CurrentStage = std::clamp(value, 0, StageMax);
    Save();
}

void DataManager::SetWater(int value) {
    GD().LabResearch.Water = value;
    OnWaterChange.Invoke();
    Save();
}

// Charge counts are saved at once but raise no event.
void DataManager::SetBoostAngry(int value) { GD().BoostAngry = value; Save(); }
void DataManager::SetBoostFastGen(int value) { GD().BoostFastGen = value; Save(); }
void DataManager::SetBoostAutoMerge(int value) { GD().BoostAutoMerge = value; Save(); }
void DataManager::SetBoostDoubleRich(int value) { GD().BoostDoubleRich = value; Save(); }
void DataManager::SetBoostSlowDown(int value) { GD().BoostSlowDown = value; Save(); }

// Remaining times raise an event but do not save. TickBoosters sets them every second, so a save
// here would write the whole file each second while a booster runs.
void DataManager::SetTimeAngry(int value) { GD().TimeAngry = value; OnTimeAngryChange.Invoke(); }
void DataManager::SetTimeFastGen(int value) { GD().TimeFastGen = value; OnTimeFastGenChange.Invoke(); }
void DataManager::SetTimeDoubleRich(int value) { GD().TimeDoubleRich = value; OnTimeDoubleRichChange.Invoke(); }
void DataManager::SetTimeAutoMerge(int value) { GD().TimeAutoMerge = value; OnTimeAutoMergeChange.Invoke(); }
void DataManager::SetTimeSlowDown(int value) { GD().TimeSlowDown = value; OnTimeSlowDownChange.Invoke(); }

void DataManager::SetDoneHardTut(bool value) {
    GD().DoneHardTut = value;
    engine::Prefs::SetInt("DoneHardTut", value ? 1 : 0);
    engine::Prefs::Save();  // a once-only mark that must outlive a lost save
}

void DataManager::SetOnNotiBtnSkill(bool value) {
    GD().onNotiBtnSkill = value;
    OnSkillNoticeChange.Invoke(value);
}

void DataManager::SetCountWatchFreeGem(int value) {
    auto& gd = GD();
    gd.CountWatchFreeGem = value;
    // The wait starts only when the count lands exactly on the limit, so setting a higher count
    // does not start it again. CalcOfflineTime ends the cycle by resetting the count.
    if (auto* r = gpr(); r && value == r->AdsConfig.MaxFreeGemAds) gd.TimeWatchFreeGem = FreeGemWaitSeconds;
}

void DataManager::SetCountWatchFreeGemMoneyTree(int value) {
    auto& gd = GD();
    gd.CountWatchFreeGemMoneyTree = value;
    if (auto* r = gpr(); r && value == r->AdsConfig.MaxFreeGemAds) gd.TimeWatchFreeGemMoneyTree = FreeGemWaitSeconds;
}

void DataManager::SetNativeAdsByAnotherAdsTypeTimeStamp(double value) {
    GD().NativeAdsByAnotherAdsTypeTimeStamp = value;
    Save();
}

// ---------------------------------------------------------------- plant-level rules

int DataManager::CostBuyLevelPlant() const {
    auto* r = gpr();
    if (!r) return 0;
    const int n = int(r->PlantDatas.size());
    const int h = GD().HighestPlantLevel;
    // The highest plant is at or past the last table entry, so the threshold walk is skipped and
    // the last index of the unlock list is used.
    if (h >= n - 1) return int(r->PlantDatabase.QuickBuyLevelUnlock.size()) - 1;
    return WalkPlants(r->PlantDatas, h, [](const PlantData& p) { return p.QuickBuyLevelUnlock; });
}

int DataManager::QuickBuyLevelPlant() const {
    auto* r = gpr();
    if (!r) return 0;
    // Below the last level the quick-buy button always starts from level 0.
    if (GD().HighestPlantLevel >= int(r->PlantDatas.size()) - 1) return CostBuyLevelPlant();
    return 0;
}

int DataManager::VideoLevelPlant() const {
    auto* r = gpr();
    if (!r) return 0;
    const int n = int(r->PlantDatas.size());
    const int h = GD().HighestPlantLevel;
    if (h >= n - 1) return int(r->PlantDatabase.VideoLevelUnlock.size());
    return WalkPlants(r->PlantDatas, h, [](const PlantData& p) { return p.VideoLevelUnlock; });
}

int DataManager::AutoLevelPlant() const {
    const auto& lab = GD().LabResearch;
    const int s = lab.Manual.Level, a = lab.Auto.Level;
    // Automatic generation stays at least one level below Manual: Manual 5 with Auto 7 gives 4,
    // with Auto 3 gives 3. Manual 0 is kept apart because s - 1 would be -1.
    return s == 0 ? a : std::min(a, s - 1);
}

int DataManager::ShopLevelPlant() const {
    const auto& gd = GD();
    const int s = gd.LabResearch.Manual.Level;
    // Until the Manual line has finished its research, the shop level is simply that line's level.
    if (!gd.LabResearch.Manual.onMaxResearch) return s;
    auto* r = gpr();
    if (!r) return s;
    const auto& c = r->LabResearchDatabase.Manual.conditionLevel;
    // The number of research times doubles as the index of the first condition after the last
    // research, so the condition list must be longer than the time list.
    const size_t t = r->LabResearchDatabase.Manual.timeNeed.size();
    if (t >= c.size()) {
        Log::Warning("[DataManager] lab table has no condition level past its last research; shop level stays " +
                     std::to_string(s));
        return s;
    }
    const int h = gd.HighestPlantLevel;
    if (h < c[t] - 1) return s;
    // Finds the first condition still above the highest plant. With conditions 40 and 45 from t on
    // and h = 41, 39 > 41 fails and 44 > 41 holds, so the result is 45 - 9 = 36.
    size_t j = t;
    while (j < c.size() && !(c[j] - 1 > h)) ++j;
    if (j == c.size()) j = c.size() - 1;
    // After the last research the shop follows the highest plant, nine levels below the next condition.
    return c[j] - 9;
}

// ---------------------------------------------------------------- chapters

int DataManager::ChapterByStage(int stage) const {
    auto* r = gpr();
    if (!r || r->MapData.empty()) return 0;
    const auto& maps = r->MapData;
    // Key is the stage count at which a chapter closes, so the list must rise. With keys 10 and
    // 25, stage 9 is chapter 0 and stage 10 is chapter 1; stage 30 stays in the last chapter, 1.
    for (size_t i = 0; i < maps.size(); ++i)
        if (stage < maps[i].Key) return int(i);
    return int(maps.size()) - 1;
}

int DataManager::GetKeyByChap(int chap) const {
    int before = 0;
    if (chap > 0) {
        auto* r = gpr();
        if (r && !r->MapData.empty()) {
            // Past the last chapter the last chapter's closing count is the base.
            size_t i = std::min(size_t(chap - 1), r->MapData.size() - 1);
            before = r->MapData[i].Key;
        }
    }
    // KeyEarn counts over the whole game, so the previous chapter's closing count is taken off.
    // With keys 10 and 25 and 17 earned, chapter 1 has 7 and chapter 2, not reached yet, has 0
    // instead of -8.
    return std::max(0, GD().KeyEarn - before);
}

// ---------------------------------------------------------------- operations

int64_t DataManager::TrackedAmount(double amount) {
    if (std::isnan(amount)) return 0;
    // Casting a double outside the int64_t range is undefined, hence the limits first. The
    // constant rounds to 2^63, the first value that no longer fits. The final cast drops
    // fractions: 1.9 becomes 1.
    if (amount >= 9223372036854775807.0) return INT64_MAX;
    if (amount <= -9223372036854775808.0) return INT64_MIN;
    return int64_t(amount);
}

void DataManager::AddGold(double amount, std::string_view source, std::string_view sourceDetail) {
    SetGold(Gold() + amount);
    // The flow is raised after the gold has changed, so listeners read the new total. Stages count
    // from 0 in the record and from 1 in the flow.
    OnResourceFlow.Invoke({ResourceFlow::Resource::Gold, true, TypeBooster::unset, CurrentStage() + 1, source,
                           sourceDetail, TrackedAmount(amount)});
}

void DataManager::UseGold(double amount, std::string_view source, std::string_view sourceDetail) {
    // The balance is not checked here: covering the amount is up to the caller. The flow carries
    // the amount as a positive number, with false marking it as spent.
    SetGold(Gold() - amount);
    OnResourceFlow.Invoke({ResourceFlow::Resource::Gold, false, TypeBooster::unset, CurrentStage() + 1, source,
                           sourceDetail, TrackedAmount(amount)});
}

void DataManager::AddWater(int amount, std::string_view source, std::string_view sourceDetail) {
    SetWater(SaturatingAdd(Water(), amount));
    OnResourceFlow.Invoke(
        {ResourceFlow::Resource::Water, true, TypeBooster::unset, CurrentStage() + 1, source, sourceDetail, amount});
}

void DataManager::AddBoost(TypeBooster type, int qty, std::string_view source, std::string_view sourceDetail) {
    switch (type) {
        case TypeBooster::OnAngry: SetBoostAngry(SaturatingAdd(BoostAngry(), qty)); break;
        case TypeBooster::OnFastGen: SetBoostFastGen(SaturatingAdd(BoostFastGen(), qty)); break;
        case TypeBooster::OnAutoMerge: SetBoostAutoMerge(SaturatingAdd(BoostAutoMerge(), qty)); break;
        // Returning here also skips the flow event, so nothing is reported for a type that was not
        // changed.
        default: return;  // double gold and slow enemies change only through their properties
    }
    OnResourceFlow.Invoke({ResourceFlow::Resource::Booster, true, type, CurrentStage() + 1, source, sourceDetail, qty});
}

void DataManager::RemoveBoost(TypeBooster type, int qty, std::string_view source, std::string_view sourceDetail) {
    switch (type) {
        // The quantity is widened before the sign is turned, because negating INT_MIN as an int
        // would overflow.
        case TypeBooster::OnAngry: SetBoostAngry(SaturatingAdd(BoostAngry(), -(long long)qty)); break;
        case TypeBooster::OnFastGen: SetBoostFastGen(SaturatingAdd(BoostFastGen(), -(long long)qty)); break;
        case TypeBooster::OnAutoMerge: SetBoostAutoMerge(SaturatingAdd(BoostAutoMerge(), -(long long)qty)); break;
        default: return;
    }
    OnResourceFlow.Invoke({ResourceFlow::Resource::Booster, false, type, CurrentStage() + 1, source, sourceDetail, qty});
}

void DataManager::StepDailyMission(DailyMissionRequest request, int amount) {
    for (auto& m : GD().DailyMission) {
        // Finished missions are passed over before the table lookup, which logs a warning for a
        // bad ID. Several open missions with the same request all advance.
        if (m.Done || m.Claim) continue;
        const DailyMissionData* mission = m.Mission();
        if (!mission || mission->Request != int(request)) continue;
        m.SetQuantity(SaturatingAdd(m.Quantity(), amount));
    }
}

void DataManager::UpdateGridPlant() {
    std::vector<int> levels;
    // Without a board the list stays empty and the size test below keeps the saved plants.
    if (auto* board = BoardReader::Current()) board->ReadPlantLevels(levels);
    // A board that is not (fully) built must not wipe the saved plants.
    if (levels.size() < size_t(GameData::GridSize)) {
        Log::Warning("[DataManager] UpdateGridPlant: the board has no twelve slots; saved board kept");
        return;
    }
    GD().GridPlant.assign(levels.begin(), levels.begin() + GameData::GridSize);
}

bool DataManager::CheckShowRate() const {
    const auto& gd = GD();
    // True at exactly four stages past the stored one: with stageShowRate 6, only at stage 10. The
    // widening keeps the subtraction from overflowing.
    return (long long)gd.CurrentStage - gd.stageShowRate == 4;
}

SkillInfor* DataManager::GetSkillInfor(int id) {
    for (auto& s : GD().skillInfor)
        if (s.id == id) return &s;
    return nullptr;
}

// ---------------------------------------------------------------- timers

void DataManager::StartUpdateTimerBooster(bool isStart) {
    // The loop runs under the one handle that StopUpdateTimerBooster uses; two loops at once would
    // take off two seconds per second.
    RestartCoroutine(runTimerBooster, IUpdateTimerBooster(isStart));
}

void DataManager::StopUpdateTimerBooster() { StopOneCoroutine(runTimerBooster); }

void DataManager::StartTimeBoostItem(bool isStart) {
    StartUpdateTimerBooster(isStart);
    OnFastGenRun.Invoke();
}

void DataManager::StopTimeBoostItem() {
    StopUpdateTimerBooster();
    OnFastGenStop.Invoke();
}

void DataManager::StartUpdateTimer() {
    RestartCoroutine(runTimer, IUpdateTimer());
}

engine::Routine DataManager::IUpdateTimerBooster(bool isStart) {
    static constexpr engine::GameSecondsWait oneSecond{1.0};
    // With isStart the first tick comes a second later, so a booster just started keeps its full
    // first second.
    if (isStart) co_await oneSecond();
    while (true) {
        // An inactive object ends the loop for good; it has to be started again, not merely
        // reactivated.
        if (!GetObject().ActiveInHierarchy()) co_return;
        TickBoosters();
        co_await oneSecond();
    }
}

// Reaching 0 and ending are separate ticks: with TimeAngry 2, two ticks count to 0 and the third
// clears Angrying. Fast generation is not counted here; StartTimeBoostItem and StopTimeBoostItem
// only announce it by events.
void DataManager::TickBoosters() {
    auto& gd = GD();
    if (gd.TimeAngry > 0) {
        SetTimeAngry(gd.TimeAngry - 1);
    } else if (gd.Angrying) {
        // Cleared before the event, so listeners see the booster as ended and the next tick does
        // not raise the event again.
        gd.Angrying = false;
        OnAngryEnd.Invoke();
    }
    if (gd.TimeDoubleRich > 0) SetTimeDoubleRich(gd.TimeDoubleRich - 1);
    else if (gd.DoubleRiching) gd.DoubleRiching = false;
    if (gd.TimeAutoMerge > 0) SetTimeAutoMerge(gd.TimeAutoMerge - 1);
    else if (gd.AutoMergeing) gd.AutoMergeing = false;
    if (gd.TimeSlowDown > 0) SetTimeSlowDown(gd.TimeSlowDown - 1);
    else if (gd.SlowDowning) gd.SlowDowning = false;
}

engine::Routine DataManager::IUpdateTimer() {
    static constexpr engine::RealSecondsWait oneSecond{1.0};
    while (true) {
        if (!GetObject().ActiveInHierarchy()) co_return;
        TickRealTime();
        co_await oneSecond();
    }
}

void DataManager::TickRealTime() {
    if (auto* a = AdsGate::Current()) a->CountDownInterstitial();

    auto& gd = GD();
    if (gd.TimeUnlockSlot > 0) {
        // Going from 1 to 0 makes the slot ready in the same tick. The branch below picks up an
        // exact 0 left by CalcOfflineTime and the values from SlotUnlockPaid down; negative values
        // above that are left alone.
        if (--gd.TimeUnlockSlot == 0) MarkSlotReady();
    } else if (gd.TimeUnlockSlot == 0 || gd.TimeUnlockSlot <= SlotUnlockPaid) {
        MarkSlotReady();
    }

    UpdateLabResearchData(gd.LabResearch.Auto, 1);
    UpdateLabResearchData(gd.LabResearch.Manual, 1);
}

void DataManager::MarkSlotReady() {
    auto& gd = GD();
    // The state is set before the event so that listeners find the slot ready. SlotUnlockedCount
    // is passed on, not raised, here.
    gd.TimeUnlockSlot = SlotUnlockReady;
    OnSlotReady.Invoke(gd.SlotUnlockedCount);
}

std::string DataManager::FormatLabTime(int seconds) {
    if (seconds < 0) seconds = 0;
    // 90061 seconds give "1.01:01:01" and 3661 give "01:01:01"; the day part appears only from
    // 86400 on. Negative input shows as zero.
    const int days = seconds / 86400, rest = seconds % 86400;
    char buf[32];
    if (days > 0)
        std::snprintf(buf, sizeof buf, "%d.%02d:%02d:%02d", days, rest / 3600, rest / 60 % 60, rest % 60);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", rest / 3600, rest / 60 % 60, rest % 60);
    return buf;
}

// Moves one research line a step: Cooldown counts down, turns to Leveling at 0 or below, and the
// next call raises the level and returns to Waiting. With Time 1, the first call reaches 0 and the
// second adds the level.
void DataManager::UpdateLabResearchData(LabResearchPlayerSingleData& data, int second) {
    using S = LabResearchState;
    // The state may hold a number that is no enumerator. Resetting the line keeps it usable, at
    // the cost of the research under way; the level stays.
    if (data.State != S::Waiting && data.State != S::Cooldown && data.State != S::Leveling) {
        Log::Warning("[DataManager] lab line in unknown state " + std::to_string(int(data.State)) +
                     "; back to waiting");
        data.State = S::Waiting;
        data.Time = 0;
        data.Order = 0;
        return;
    }
    if (data.State == S::Leveling) {
        // The finished research is consumed here and only here: the line is waiting again before
        // anyone hears of the new level, so a refresh cannot apply it a second time.
        ++data.Level;
        data.Time = 0;
        data.Order = 0;
        data.State = S::Waiting;
        OnLabResearchDone.Invoke();
        return;
    }
    if (data.State != S::Cooldown) return;

    data.Time = SaturatingAdd(data.Time, -(long long)second);
    const auto& lab = GD().LabResearch;
    int shown;
    // One time is shown for both lines: that of the line with the higher Order. On equal orders
    // the shorter positive time wins, a 0 leaves the choice to the other line, and a negative time
    // shows 0. So Manual 30 with Auto 12 shows 12, with Auto 0 it shows 30.
    if (lab.Auto.Order != lab.Manual.Order) {
        shown = lab.Auto.Order > lab.Manual.Order ? lab.Auto.Time : lab.Manual.Time;
    } else {
        const int m = lab.Manual.Time, a = lab.Auto.Time;
        if (m == 0) shown = std::max(a, 0);
        else if (m < 0) shown = 0;
        else if (a == 0) shown = m;
        else if (a > 0) shown = std::min(m, a);
        else shown = 0;
    }
    OnLabTimeChange.Invoke(shown);
    if (data.Time <= 0) data.State = S::Leveling;  // applied at the next tick
}

// ---------------------------------------------------------------- offline settlement

double DataManager::OfflineBaseGold() const {
    auto* r = gpr();
    if (!r || r->PlantDatas.empty()) {
        Log::Warning("[DataManager] no plant table: offline gold is 0");
        return 0;
    }
    // The clamp is needed because CostBuyLevelPlant can give -1 and, at the top, takes its result
    // from the length of another list.
    const int level = std::clamp(CostBuyLevelPlant(), 0, int(r->PlantDatas.size()) - 1);
    return r->PlantDatas[size_t(level)].CostBase;
}

// Settles an absence in a fixed order: announcement, gold or push reward, plants, then the timers.
// A negative time runs through the same steps, but makes no gold offer and lengthens running
// timers.
void DataManager::CalcOfflineTime(double time) {
    if (!std::isfinite(time)) {
        Log::Warning("[DataManager] offline time is not a number; counted as 0");
        time = 0;
    } else if (time < 0) {
        // The clock was set back: no offer, and the running timers grow by the difference, so
        // moving the clock forward and back again gains nothing.
        Log::Info("[DataManager] clock set back by " + std::to_string(-time) + " s; running timers grow by it");
    }

    OnOfflineSettle.Invoke();

    const double base = OfflineBaseGold();
    // Only the reward uses this bounded time; the timers below use the real one. The multiplier
    // keeps its fraction for gold but loses it for plants: 4.5 steps pay 4.5 times the base and 4
    // plants.
    const double t = std::clamp(time, OfflineMinSeconds, OfflineMaxSeconds);
    const float multiplier = float(int(t)) / float(OfflineStepSeconds);

    auto* tutorial = TutorialState::Current();
    const bool tutorialShown = tutorial && tutorial->IsTutorialShowing();
    auto* ads = AdsGate::Current();
    // Tests the unclamped time, since t is never below the minimum. An absence during a rewarded
    // video or with a popup open brings no gold offer.
    if (time >= OfflineMinSeconds && !tutorialShown) {
        if (ads && ads->RewardedFlowUnderway()) {
            ads->EndRewardedFlow();  // the absence was a rewarded video
        } else {
            auto* popups = PopupHost::Current();
            if (popups && popups->HasOpenPopup()) {
                if (ads) ads->EndRewardedFlow();
            } else {
                OnOfflineGoldOffer.Invoke(base * multiplier);
            }
        }
    } else if (auto* r = gpr(); r && r->RemoteNoti) {
        auto* popups = PopupHost::Current();
        // The flag is cleared only when the reward was really offered; otherwise a later
        // settlement tries again.
        if (popups && popups->OfferRemotePushReward(*r)) r->RemoteNoti = false;
    }

    auto& gd = GD();
    // At least three plants per settlement, also after a short absence or a clock set back.
    if (gd.DoneHardTut) OnOfflinePlants.Invoke(int(multiplier), AutoLevelPlant());

    // Bounded to the int range before the cast, so the conversion is defined and the sign can be
    // turned in the sums below.
    const long long secs = (long long)std::clamp(time, double(INT_MIN), double(INT_MAX));
    if (gd.TimeUnlockSlot > 0) {
        // With 100 seconds left, 130 away gives -30 and the slot is ready at once; a clock set
        // back by 50 gives 150.
        const long long left = gd.TimeUnlockSlot - secs;
        if (left < 0) MarkSlotReady();
        else gd.TimeUnlockSlot = int(std::min<long long>(left, INT_MAX));  // exactly 0 waits for the next tick
    }

    // Without configuration the limit is out of practical reach, so no count is reset by mistake.
    const int maxFreeGem = gpr() ? gpr()->AdsConfig.MaxFreeGemAds : INT_MAX;
    auto settleFreeGem = [&](int& wait, int& count) {
        // Only a running wait moves. Otherwise a clock set back by 50 seconds would turn the idle
        // value -1 into a new wait of 49.
        if (wait > 0) wait = SaturatingAdd(wait, -secs);
        if (wait <= 0 && count >= maxFreeGem) {
            wait = -1;
            count = 0;  // a new cycle of free-gem videos
        }
    };
    settleFreeGem(gd.TimeWatchFreeGem, gd.CountWatchFreeGem);
    settleFreeGem(gd.TimeWatchFreeGemMoneyTree, gd.CountWatchFreeGemMoneyTree);

    // The next real-time tick finishes a line whose time has run out.
    gd.LabResearch.Auto.Time = SaturatingAdd(gd.LabResearch.Auto.Time, -secs);
    gd.LabResearch.Manual.Time = SaturatingAdd(gd.LabResearch.Manual.Time, -secs);
}

// ---------------------------------------------------------------- interstitial gate

bool DataManager::CanShowInterstitialAds() {
    auto* ads = AdsGate::Current();
    const int cooldown = ads ? ads->InterstitialCountdown() : 0;
    Log::Info("Check show ads countdown: " + std::to_string(cooldown));
    // PermRemoveAds comes last because it can write to the record and the preferences; it is not
    // asked when an earlier condition fails.
    return ads && cooldown <= 0 && !PermRemoveAds();
}

void DataManager::ShowInterstitialAds(std::function<void()> onClose) {
    auto* ads = AdsGate::Current();
    // On refusal onClose is dropped without being called, so a caller that must go on afterwards
    // should ask CanShowInterstitialAds first.
    if (!ads || ads->InterstitialCountdown() > 0 || PermRemoveAds()) return;
    ads->ShowInterstitial(std::move(onClose));
    auto& gd = GD();
    ++gd.AdsShowCountRemoveAds;
    // The count wraps at the configured number: with 3 it runs 1, 2, 0.
    if (auto* r = gpr(); r && gd.AdsShowCountRemoveAds == r->AdsConfig.AdsShowRemoveAds) gd.AdsShowCountRemoveAds = 0;
}

float DataManager::TotalInApp() const { return GD().TotalInApp; }

void DataManager::SetTotalInApp(float value) {
    auto& gd = GD();
    // An unchanged total raises no event. A changed one is not saved here.
    if (gd.TotalInApp == value) return;
    gd.TotalInApp = value;
    OnTotalInAppchange.Invoke();
}

// Reading can also grant: a class cooldown of at least RemoveAdsCooldown sets the mark in both the
// record and the preferences. A shorter cooldown later does not take it back.
bool DataManager::PermRemoveAds() {
    auto& gd = GD();
    auto* adClass = PlayerAdClass::Current();
    const std::optional<float> cooldown = adClass ? adClass->ClassAdsCooldown() : std::nullopt;
    if (cooldown && *cooldown >= RemoveAdsCooldown) {
        // Writes only when one of the two places lacks the mark, so repeated reads do not write
        // the preferences each time.
        if (!gd.PermRemoveAds || engine::Prefs::GetInt("RemoveAds") != 1) {
            gd.PermRemoveAds = true;
            engine::Prefs::SetInt("RemoveAds", 1);
            engine::Prefs::Save();
        }
    }
    return gd.PermRemoveAds;
}

// Setting false lasts only while the class cooldown is below RemoveAdsCooldown; otherwise the next
// PermRemoveAds call sets the mark again.
void DataManager::SetPermRemoveAds(bool value) {
    GD().PermRemoveAds = value;
    engine::Prefs::SetInt("RemoveAds", value ? 1 : 0);
    engine::Prefs::Save();
}
