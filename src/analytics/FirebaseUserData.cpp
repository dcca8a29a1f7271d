/*
 * Reads a progress copy from JSON text and forces its numbers into limits taken from constants and
 * the resource tables. The two steps are separate: FromJsonText does not call BringIntoRange, so a
 * caller must run that before using a parsed value as an index. The repair works in place and
 * collects the names of the fields it moved.
 */
#include "analytics/FirebaseUserData.h"

#include <algorithm>
#include <cmath>

#include "data/GamePlayResource.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "foundation/Constants.h"

namespace {

// Clamps `value` into [lo, hi], noting `name` when it moved.
template <class T>
void Into(T& value, T lo, T hi, const char* name, std::vector<std::string>& changed) {
    // std::clamp is defined only when lo is not above hi, so no limit passed in may fall below its
    // lower bound.
    const T fixed = std::clamp(value, lo, hi);
    if (fixed != value) {
        value = fixed;
        changed.emplace_back(name);
    }
}

}  // namespace

bool FirebaseUserData::FromJsonText(std::string_view text, FirebaseUserData& out) {
    engine::Log::Info("[FirebaseUserData] " + std::string(text));
    // Parsing fills a separate object, so a document that fails halfway leaves none of its values
    // in `out`.
    FirebaseUserData fresh;
    if (!engine::JsonUtil::FromText(text, fresh, "cloud progress")) {
        out = FirebaseUserData{};
        return false;
    }
    out = std::move(fresh);
    return true;
}

std::vector<std::string> FirebaseUserData::BringIntoRange(const GamePlayResource* res) {
    std::vector<std::string> changed;
    // 1073741824, about half the range of a 32-bit int, which leaves room to add to a clamped
    // count before it overflows.
    constexpr int kMax = 1 << 30;
    // Must come before the clamp: comparisons with NaN are false, so std::clamp would hand it back
    // unchanged. Infinity also becomes 0 here instead of 1e300.
    if (!std::isfinite(Gold)) {
        Gold = 0;
        changed.emplace_back("Gold");
    }
    Into(Gold, 0.0, 1e300, "Gold", changed);
    Into(Gem, 0, kMax, "Gem", changed);
    Into(Angry, 0, kMax, "Angry", changed);
    Into(FastGen, 0, kMax, "FastGen", changed);
    Into(AutoMerge, 0, kMax, "AutoMerge", changed);
    Into(DoubleRich, 0, kMax, "DoubleRich", changed);
    Into(Key, 0, kMax, "Key", changed);
    Into(Stage, 0, Constants::StageCount - 1, "Stage", changed);
    // The last valid index: 60 entries give 59. A missing or empty table gives 0, which pulls all
    // plant levels down to 0.
    const int plantMax = res && !res->PlantDatas.empty() ? int(res->PlantDatas.size()) - 1 : 0;
    Into(HighestPlantLevel, 0, plantMax, "HighestPlantLevel", changed);
    // A long board loses its tail and a short one gains empty cells: 10 saved cells become 12, the
    // last two -1.
    if (GridPlant.size() != size_t(GridSize)) {
        GridPlant.resize(GridSize, -1);
        changed.emplace_back("GridPlant");
    }
    // One flag for the whole board, so it is named once here however many cells move. With
    // plantMax 59, a cell of 80 becomes 59 and -5 becomes -1.
    bool cellMoved = false;
    for (int& cell : GridPlant) {
        const int fixed = std::clamp(cell, -1, plantMax);
        cellMoved |= fixed != cell;
        cell = fixed;
    }
    if (cellMoved) changed.emplace_back("GridPlant");
    Into(SlotUnlock, 0, GridSize, "SlotUnlock", changed);
    Into(LoginRewardDay7, 0, 7, "LoginRewardDay7", changed);
    Into(LoginRewardDay30, 0, 30, "LoginRewardDay30", changed);

    Into(LabResearch.Water, 0, kMax, "LabResearch.Water", changed);
    // Lab levels may equal the table size, unlike plant levels, which stop one below it. Without
    // `res` both lab levels fall to 0.
    const int autoMax = res ? int(res->LabResearchDatabase.Auto.waterNeed.size()) : 0;
    const int manualMax = res ? int(res->LabResearchDatabase.Manual.waterNeed.size()) : 0;
    Into(LabResearch.Auto.Level, 0, autoMax, "LabResearch.Auto.Level", changed);
    Into(LabResearch.Manual.Level, 0, manualMax, "LabResearch.Manual.Level", changed);
    for (auto* line : {&LabResearch.Auto, &LabResearch.Manual}) {
        Into(line->Time, 0, kMax, "LabResearch.Time", changed);
        Into(line->MaxTime, 0, kMax, "LabResearch.MaxTime", changed);
        Into(line->Order, 0, kMax, "LabResearch.Order", changed);
    }

    auto& a = Achievement;
    for (int* id : {&a.AchieGetPlantHighestID, &a.AchieGetPlantID1, &a.AchieGetPlantID2, &a.AchieGetPlantID3,
                    &a.AchieVictoryStageID, &a.AchieUnlockSlotID, &a.AchieKillMiniBossID,
                    &a.AchieCompleteDailyMissionID, &a.AchieWatchVideoAdsID})
        Into(*id, 0, kMax, "Achievement", changed);
    for (auto* p : {&a.ProgressAchieGetPlant1, &a.ProgressAchieGetPlant2, &a.ProgressAchieGetPlant3,
                    &a.ProgressVictoryStage, &a.ProgressUnlockSlot, &a.ProgressKillMiniBoss,
                    &a.ProgressCompleteDailyMission, &a.ProgressWatchVideoAds})
        Into(p->Quantity, 0, kMax, "Achievement", changed);
    // std::unique drops only neighbouring repeats. That folds a run of "Achievement" or a double
    // "GridPlant", since those are pushed one after another.
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    return changed;
}
