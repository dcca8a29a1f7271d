/*
 * Repairs a player's loaded progress so that the rest of the game can index and calculate with it,
 * and draws the day's missions. HandleData goes first through the plain range limits, then the
 * per-plant arrays, the old ad counter and the skill list, and ends with the two lab checks. Steps
 * that compare against configuration tables run only when the GamePlayResource holder exists. The
 * one-time lab conversion is remembered in Prefs rather than in the save, and it replaces both lab
 * levels, so it comes after the other lab repairs.
 */
#include "data/GameData.h"

#include <algorithm>
#include <string>

#include "data/GamePlayResource.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "foundation/Constants.h"
#include "foundation/TWMaths.h"

namespace {

constexpr const char* kNewUserLab = "NewUserLab";
constexpr int kFirstSkillId = 100001;
constexpr int kSkillCount = 9;

// Only ever lengthens: a save with more entries than the current table keeps its surplus instead
// of losing progress.
template <class T>
void GrowTo(std::vector<T>& values, size_t size, T fill) {
    if (values.size() < size) values.resize(size, fill);
}

// The older lab rule over one of the plant records' thresholds.
template <class Threshold>
int OldLevel(const GamePlayResource& res, int highest, size_t tableLength, Threshold threshold) {
    // Takes the index before the first record whose threshold minus one exceeds `highest`. With
    // thresholds 3, 5, 8 leading a longer table and `highest` 4, 4 < 2 and 4 < 4 fail and 4 < 7
    // holds at index 2, so the result is 1.
    const int n = int(res.PlantDatas.size());
    // Reaching the last plant record counts as having the whole lab table; an empty plant table
    // also ends here.
    if (highest >= n - 1) return int(tableLength);
    for (int i = 0; i < n; ++i)
        if (highest < threshold(res.PlantDatas[size_t(i)]) - 1) return i - 1;
    return 0;
}

}  // namespace

GamePlayResource* GameData::gpr() { return GamePlayResource::Instance(); }

void GameData::HandleData() {
    GamePlayResource* res = gpr();
    if (!res) engine::Log::Warning("[GameData] no configuration: migrations that read the tables are skipped");

    // Values the rest of the game indexes by: a damaged file must not put them out of range.
    CurrentStage = std::clamp(CurrentStage, 0, Constants::StageCount - 1);
    // A longer grid is cut to the first 12 slots, a shorter one gets empty slots (-1) at its end.
    if (GridPlant.size() != size_t(GridSize)) GridPlant.resize(GridSize, -1);
    // Brought into range before the steps below do arithmetic on them (a level of INT_MIN minus one).
    for (SkillInfor& s : skillInfor) {
        s.level = std::max(0, s.level);
        s.percentUnlock = std::max(0, s.percentUnlock);
    }
    for (auto* line : {&LabResearch.Auto, &LabResearch.Manual}) {
        line->Level = std::max(0, line->Level);
        line->Time = std::max(0, line->Time);
        line->MaxTime = std::max(0, line->MaxTime);
        line->Order = std::max(0, line->Order);
        if (line->State != LabResearchState::Waiting && line->State != LabResearchState::Cooldown &&
            line->State != LabResearchState::Leveling) {
            engine::Log::Warning("[GameData] lab line in unknown state " + std::to_string(int(line->State)) +
                                 "; waiting again");
            line->State = LabResearchState::Waiting;
        }
    }
    if (res) {
        const auto& lab = res->LabResearchDatabase;
        // A level equal to the table length is allowed: it means every step is researched, which
        // CheckDataLabOldUser tests with >=.
        LabResearch.Auto.Level = std::min(LabResearch.Auto.Level, int(lab.Auto.waterNeed.size()));
        LabResearch.Manual.Level = std::min(LabResearch.Manual.Level, int(lab.Manual.waterNeed.size()));
    }

    if (res) {
        GrowTo(PlantBuyCount, res->PlantDatas.size(), 0);
        GrowTo(PlantVideoBuy, res->PlantDatas.size(), false);
    }

    if (WatchAdsCount > 0) {
        if (engine::Random::Range(0, 2) == 0)
            buyFairy = WatchAdsCount;
        else
            buyFastGen = WatchAdsCount;
        // Clearing the old counter makes the move happen once; otherwise each load would overwrite
        // one of the new counters again.
        WatchAdsCount = 0;
    }

    if (skillInfor.empty()) {
        indexUnlockSkill = 0;
        for (int i = 0; i < kSkillCount; ++i) skillInfor.emplace_back(kFirstSkillId + i, 0, StateSkill::Lock);
    }

    if (res) {
        const auto& table = res->SkillGames;
        // Puts the skills in table order: after step i, skillInfor[i] has the id of table[i]. The
        // search starts at i, so entries already placed stay put, and saved skills the table
        // doesn't list drift to the tail.
        for (size_t i = 0; i < table.size(); ++i) {
            const SkillGame& entry = table[i];
            auto from = skillInfor.begin() + std::ptrdiff_t(std::min(i, skillInfor.size()));
            auto found = std::find_if(from, skillInfor.end(), [&](const SkillInfor& s) { return s.id == entry.Id; });
            if (found == skillInfor.end()) {
                // A skill newer than the save starts locked, rather than borrowing another's state.
                skillInfor.insert(from, SkillInfor(entry.Id, 0, StateSkill::Lock));
            } else {
                std::iter_swap(from, found);
            }
            SkillInfor& s = skillInfor[i];
            if (s.stateSkill == StateSkill::Unlock || s.stateSkill == StateSkill::MaxLevel) {
                // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined
                // when the bounds cross.
                s.level = std::clamp(s.level, 1, std::max(1, entry.LevelMax));
                // Recomputed from the table, so retuning reaches old saves: first value 10, raise
                // 2 and level 3 give 10 + 2 * 2 = 14.
                s.value = entry.ValueLevel1 + entry.Raises * float(s.level - 1);
                s.percentUnlock = 0;
            } else {
                s.level = 0;
                s.value = 0;
                s.percentUnlock = entry.PercentUnlock;
            }
        }
    }

    CheckDataLabOldUser();
    CheckNewUserLab();
}

void GameData::CheckDataLabOldUser() {
    auto& autoLine = LabResearch.Auto;
    auto& shopLine = LabResearch.Manual;
    // Keeps the automatic line behind the shop line: levels 5 and 5 become 4 and 5, and with the
    // shop line at 0 both end at 0.
    if (autoLine.Level > 0 && autoLine.Level >= shopLine.Level) autoLine.Level = std::max(0, shopLine.Level - 1);
    for (auto* line : {&autoLine, &shopLine})
        if (line->Order > 0 && line->Time <= 0) line->Order = 0;
    if (GamePlayResource* res = gpr()) {
        const auto& lab = res->LabResearchDatabase;
        shopLine.onMaxResearch = shopLine.Level >= int(lab.Manual.waterNeed.size());
        autoLine.onMaxResearch = autoLine.Level >= int(lab.Auto.waterNeed.size());
    }
}

void GameData::CheckNewUserLab() {
    if (engine::Prefs::GetInt(kNewUserLab) != 0) return;
    if (!gpr()) return;  // the old rule needs the plant table; try again at the next load
    // The old rule gives -1 when the first plant record matches; a level is never negative.
    LabResearch.Auto.Level = std::max(0, AutoLevelPlantOld());
    // The marker is written only after both levels are set, so a run that stopped early for lack
    // of tables is repeated.
    LabResearch.Manual.Level = std::max(0, ShopLevelPlantOld());
    engine::Prefs::SetInt(kNewUserLab, 1);
    engine::Prefs::Save();
}

int GameData::AutoLevelPlantOld() const {
    const GamePlayResource* res = gpr();
    if (!res) return 0;
    return OldLevel(*res, HighestPlantLevel, res->PlantDatabase.AutoLevelUnlock.size(),
                    [](const PlantData& p) { return p.AutoLevelUnlock; });
}

int GameData::ShopLevelPlantOld() const {
    const GamePlayResource* res = gpr();
    if (!res) return 0;
    return OldLevel(*res, HighestPlantLevel, res->PlantDatabase.ShopLevelUnlock.size(),
                    [](const PlantData& p) { return p.ShopLevelUnlock; });
}

void GameData::GenerateDailyMission() {
    DailyMission.clear();
    DailyMission.emplace_back(0);
    DailyMission.emplace_back(1);
    DailyMission.emplace_back(engine::Random::Range(7, 12));
    DailyMission[0].SetQuantity(1);
    // The pool holds at least three ids, so two different ones can be drawn; 4 and 5 join once
    // their tutorial is done or the player owns that boost.
    std::vector<int> pool{2, 3, 6};
    if (DoneDoubleRichTut || BoostDoubleRich > 0) pool.push_back(4);
    if (DoneAutoMergeTut || BoostAutoMerge > 0) pool.push_back(5);
    for (int id : Tallwick::Tools::TWMaths::GetRandomNoDuplicate(pool, 2)) DailyMission.emplace_back(id);
}

void GameData::NewDay() {
    AdsShowCount = 0;
    WaterFreeCount = 0;
    GemFreeCount = 0;
    CanShowLoginReward = true;
}
