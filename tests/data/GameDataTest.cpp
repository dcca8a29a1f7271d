/*
 * Checks how the player's save record is written as JSON, read back and repaired after loading.
 * The plain record tests work without a configuration, while the fixture tests register the
 * built-in one, since repair compares the save with its tables. The usual path is to fill a
 * GameData with old or damaged values, run HandleData, and compare the result with the tables in
 * res or with fixed limits. Preferences, the log and the random seed live outside the record, so
 * tests set or clear them before the call they examine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "data/DailyMissionPlayerData.h"
#include "data/GameData.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"

using engine::JsonUtil;
using engine::Log;

namespace {

// Members are destroyed in reverse order, so the engine goes away while the folder object still
// exists. The pointer res is filled in SetUp and never deleted here; tests edit the tables through
// it before calling HandleData.
struct GameDataFixture : ::testing::Test {
    TempDataFolder folder;
    engine::Engine eng;
    GamePlayResource* res = nullptr;

    void SetUp() override {
        res = save_kit::AddBuiltInConfig(eng);
        engine::Prefs::SetInt("NewUserLab", 1);  // most cases are about players that have it
        // Drops whatever setup logged, so that later log checks see messages from the test body.
        Log::Clear();
    }
    // Keeps list order, so comparing the result with TableIds checks the sequence as well as the
    // set of ids.
    std::vector<int> SkillIds(const GameData& gd) const {
        std::vector<int> ids;
        for (auto& s : gd.skillInfor) ids.push_back(s.id);
        return ids;
    }
    std::vector<int> TableIds() const {
        std::vector<int> ids;
        for (auto& s : res->SkillGames) ids.push_back(s.Id);
        return ids;
    }
};

}  // namespace

TEST(GameDataRecord, WritesTheFieldsByTheirNamesWithoutTheDates) {
    GameData gd;
    JsonUtil::Json json = JsonUtil::ToJson(gd);
    ASSERT_TRUE(json.is_object());  // a reader looks fields up by name
    // The names older files carry, with a new player's values.
    struct Case { const char* key; JsonUtil::Json value; };
    const Case cases[] = {
        {"Gold", 0},
        {"Gem", 0},
        {"HighestPlantLevel", 0},
        {"CurrentStage", 0},
        {"TimeOffGame", 0},
        {"GridPlant", JsonUtil::Json(std::vector<int>(12, -1))},
        {"AngryTutWave", -1},
        {"SFXOn", true},
        {"stageShowRate", 11},
        {"TimeUnlockSlot", -1},
        {"LoginChestDay", 0},  // no login chest waiting
        {"totalWatchedVideoAds", -1},
        {"userType", 0},
        {"AdsShowCountRemoveAds", 0},
    };
    // Presence is asserted before the value, so a renamed field fails as a missing name and not as
    // a wrong value.
    for (const Case& c : cases) {
        ASSERT_TRUE(json.contains(c.key)) << c.key;
        EXPECT_EQ(json[c.key], c.value) << c.key;
    }
    EXPECT_EQ(json["PlantBuyCount"].size(), 85u);
    EXPECT_EQ(json["PlantVideoBuy"].size(), 85u);
    EXPECT_EQ(json["Achievement"]["AchieGetPlantID3"], 2);
    // The dates are not written: no field of the record is text.
    EXPECT_EQ(json.count("TimeOffline"), 0u);
    EXPECT_EQ(json.count("TimeClaimLoginReward"), 0u);
    // Walks the top-level fields, which also catches a date written under some new name as text.
    for (auto it = json.begin(); it != json.end(); ++it) EXPECT_FALSE(it->is_string()) << it.key();

    // A reader takes the fields it knows and leaves the rest: a field from a later version is no
    // reason to refuse the file.
    JsonUtil::Json later = json;
    // The known field gets a value other than its default of 0, which proves the read took place
    // and did not merely leave a fresh record.
    later["Gem"] = 9;
    later["SomeLaterField"] = 1;
    GameData back;
    ASSERT_TRUE(JsonUtil::FromJson(later, back));
    EXPECT_EQ(back.Gem, 9);
}

TEST(GameDataRecord, RoundTripKeepsEverythingButTheDates) {
    // The values strain the text form: 1.5e12 does not fit a 32-bit integer, index 84 is the last
    // of the 85 entries, and 0.1f has no exact binary form, so dropping digits could give back a
    // different float.
    GameData gd;
    gd.Gold = 1.5e12;
    gd.Gem = 42;
    gd.GridPlant[3] = 7;
    gd.PlantVideoBuy[84] = true;
    gd.GoldenPlantTime = 0.1f;
    gd.TimeOffline = engine::DateTime::FromCivil(2025, 6, 1);
    gd.TimeClaimLoginReward = engine::DateTime::FromCivil(2025, 6, 2);
    gd.skillInfor.emplace_back(100004, 3, StateSkill::Unlock);
    gd.skillInfor.back().value = 9.5f;
    gd.DailyMission.emplace_back(7);
    gd.LabResearch.Manual.onMaxResearch = true;
    gd.Achievement.ProgressWatchVideoAds.Show = true;
    gd.AdsShowCountRemoveAds = 3;

    GameData back = JsonUtil::Read<GameData>(JsonUtil::ToText(gd));
    EXPECT_EQ(back.TimeOffline, GameData::DefaultDate);
    EXPECT_EQ(back.TimeClaimLoginReward, GameData::DefaultDate);
    // The dates come back as the default, so they are restored by hand; the whole-record
    // comparison can then cover the remaining fields.
    back.TimeOffline = gd.TimeOffline;
    back.TimeClaimLoginReward = gd.TimeClaimLoginReward;
    EXPECT_EQ(back, gd);
    EXPECT_EQ(back.skillInfor.at(0).stateSkill, StateSkill::Unlock);

    // A file written before the interstitial counter existed loads it as 0.
    JsonUtil::Json older = JsonUtil::ToJson(gd);
    // Removing the key imitates the older file. Gem is checked as well, to show that one absent
    // field does not stop the others from loading.
    older.erase("AdsShowCountRemoveAds");
    GameData fromOlder;
    ASSERT_TRUE(JsonUtil::FromJson(older, fromOlder));
    EXPECT_EQ(fromOlder.AdsShowCountRemoveAds, 0);
    EXPECT_EQ(fromOlder.Gem, 42);
}

// Saved entries keep their index and the tail is filled with 0 or false. Going from 60 to 85 adds
// 25 entries, with 59 the last saved one and 60 the first new one.
TEST_F(GameDataFixture, GrowsShortPerLevelArraysToThePlantTable) {
    res->PlantDatas.resize(85);
    GameData gd;
    gd.PlantBuyCount.assign(60, 0);
    gd.PlantBuyCount[0] = 5;
    gd.PlantBuyCount[59] = 2;
    gd.PlantVideoBuy.assign(60, true);
    gd.HandleData();
    ASSERT_EQ(gd.PlantBuyCount.size(), 85u);
    EXPECT_EQ(gd.PlantBuyCount[0], 5);
    EXPECT_EQ(gd.PlantBuyCount[59], 2);
    EXPECT_EQ(std::count(gd.PlantBuyCount.begin() + 60, gd.PlantBuyCount.end(), 0), 25);
    ASSERT_EQ(gd.PlantVideoBuy.size(), 85u);
    EXPECT_TRUE(gd.PlantVideoBuy[59]);
    EXPECT_FALSE(gd.PlantVideoBuy[60]);
}

// Either bar may receive the old count, so several seeds are tried and both outcomes accepted. The
// count replaces the bar's value: the receiving bar ends at 7, not 1 + 7 = 8, and the other keeps
// its 1.
TEST_F(GameDataFixture, MovesTheOlderAdCounterIntoOneBar) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        engine::Random::Seed(seed);
        GameData gd;
        gd.WatchAdsCount = 7;
        gd.buyFastGen = 1;
        gd.buyFairy = 1;
        gd.HandleData();
        EXPECT_EQ(gd.WatchAdsCount, 0);
        EXPECT_TRUE((gd.buyFastGen == 7 && gd.buyFairy == 1) || (gd.buyFairy == 7 && gd.buyFastGen == 1));
    }
}

TEST_F(GameDataFixture, EmptySkillListGetsNineSkillsInTableOrder) {
    GameData gd;
    // A leftover index must return to 0 when the list is built anew.
    gd.indexUnlockSkill = 4;
    gd.HandleData();
    EXPECT_EQ(gd.indexUnlockSkill, 0);
    EXPECT_EQ(SkillIds(gd), TableIds());
    for (size_t i = 0; i < gd.skillInfor.size(); ++i) {
        EXPECT_EQ(gd.skillInfor[i].stateSkill, StateSkill::Lock);
        EXPECT_EQ(gd.skillInfor[i].percentUnlock, res->SkillGames[i].PercentUnlock);
    }
}

// The save lists ids in numeric order while the table starts with 100004, so the entry at index 3
// has to move to index 0 and have its value computed from its level.
TEST_F(GameDataFixture, RefreshesSkillValuesFromTheTable) {
    GameData gd;
    for (int id = 100001; id <= 100009; ++id) gd.skillInfor.emplace_back(id, 2, StateSkill::Lock);
    auto& unlocked = gd.skillInfor[3];  // 100004, first in the built-in table
    unlocked.stateSkill = StateSkill::Unlock;
    unlocked.level = 3;
    unlocked.percentUnlock = 50;
    gd.HandleData();
    // HandleData reorders the list, so the entry is fetched again by position; the reference taken
    // earlier can no longer be relied on to name this skill.
    const SkillInfor& first = gd.skillInfor[0];
    ASSERT_EQ(first.id, res->SkillGames[0].Id);
    // Level 1 has the base value and further levels add one raise apiece, so level 3 means two
    // raises.
    EXPECT_FLOAT_EQ(first.value, res->SkillGames[0].ValueLevel1 + res->SkillGames[0].Raises * 2);
    // The saved 50 is dropped because the skill is already unlocked.
    EXPECT_EQ(first.percentUnlock, 0);
    EXPECT_EQ(first.level, 3);
    EXPECT_EQ(gd.skillInfor[1].level, 0);  // locked skills carry no level
    EXPECT_EQ(gd.skillInfor[1].value, 0);
}

TEST_F(GameDataFixture, SkillMissingFromTheSaveIsInsertedLocked) {
    GameData gd;
    // The save lacks the table's second skill; the others are unlocked at level 2.
    for (auto& s : res->SkillGames)
        if (s.Id != res->SkillGames[1].Id) gd.skillInfor.emplace_back(s.Id, 2, StateSkill::Unlock);
    gd.HandleData();
    EXPECT_EQ(SkillIds(gd), TableIds());
    EXPECT_EQ(gd.skillInfor[1].stateSkill, StateSkill::Lock);
    EXPECT_EQ(gd.skillInfor[1].level, 0);
    // These are the entry before the gap, the first one after it and the last, so a shifted or
    // overwritten neighbour would show up.
    for (size_t i : {size_t(0), size_t(2), size_t(8)}) {
        EXPECT_EQ(gd.skillInfor[i].stateSkill, StateSkill::Unlock) << i;
        EXPECT_EQ(gd.skillInfor[i].level, 2) << i;
    }
}

// The automatic line must stay below the shop line, with zero as the floor. For example, 4 against
// 3 drops to 3 - 1 = 2, 1 against 0 would give -1 and becomes 0, and 2 against 5 is left alone.
TEST_F(GameDataFixture, LabChecksOfAnOlderUser) {
    struct Case {
        int autoLevel, shopLevel, wantAuto;
    };
    for (Case c : {Case{4, 3, 2}, Case{1, 0, 0}, Case{3, 3, 2}, Case{2, 5, 2}, Case{0, 0, 0}}) {
        GameData gd;
        gd.LabResearch.Auto.Level = c.autoLevel;
        gd.LabResearch.Manual.Level = c.shopLevel;
        gd.CheckDataLabOldUser();
        EXPECT_EQ(gd.LabResearch.Auto.Level, c.wantAuto) << c.autoLevel << "/" << c.shopLevel;
    }
    // A line with an order but no time left loses the order, while one with 10 left keeps it. A
    // level equal to the number of waterNeed entries counts as fully researched and sets the flag.
    GameData gd;
    gd.LabResearch.Auto.Order = 2;
    gd.LabResearch.Auto.Time = 0;
    gd.LabResearch.Manual.Order = 1;
    gd.LabResearch.Manual.Time = 10;
    gd.LabResearch.Manual.Level = int(res->LabResearchDatabase.Manual.waterNeed.size());
    gd.CheckDataLabOldUser();
    EXPECT_EQ(gd.LabResearch.Auto.Order, 0);
    EXPECT_EQ(gd.LabResearch.Manual.Order, 1);
    EXPECT_TRUE(gd.LabResearch.Manual.onMaxResearch);
    EXPECT_FALSE(gd.LabResearch.Auto.onMaxResearch);
}

TEST_F(GameDataFixture, OlderRuleForLabLevelsIsAppliedOnceAndNeverBelowZero) {
    // SetUp stored this key, and with it present HandleData skips the older rule.
    engine::Prefs::DeleteKey("NewUserLab");
    res->PlantDatas[0].AutoLevelUnlock = 5;  // the first plant record matches: the old rule says -1
    res->PlantDatas[0].ShopLevelUnlock = 5;
    GameData gd;
    ASSERT_EQ(gd.AutoLevelPlantOld(), -1);
    gd.HandleData();
    EXPECT_EQ(gd.LabResearch.Auto.Level, 0);
    EXPECT_EQ(gd.LabResearch.Manual.Level, 0);
    // HandleData stores the marker itself, and the second half of this test depends on that.
    EXPECT_EQ(engine::Prefs::GetInt("NewUserLab"), 1);

    // Called directly, the old rule ignores the marker and gives this player the full size of both
    // tables. The levels therefore show whether HandleData applied it a second time.
    GameData veteran;
    veteran.HighestPlantLevel = int(res->PlantDatas.size()) - 1;
    EXPECT_EQ(veteran.AutoLevelPlantOld(), int(res->PlantDatabase.AutoLevelUnlock.size()));
    EXPECT_EQ(veteran.ShopLevelPlantOld(), int(res->PlantDatabase.ShopLevelUnlock.size()));
    veteran.HandleData();  // already marked: levels stay
    EXPECT_EQ(veteran.LabResearch.Auto.Level, 0);
}

TEST_F(GameDataFixture, CurrentStageIsClampedIntoTheStageRange) {
    // Valid stages run from 0 to 299, so 299 is kept and 300 is the first value pulled back.
    for (auto [saved, want] : std::vector<std::pair<int, int>>{{-3, 0}, {0, 0}, {299, 299}, {300, 299}, {100000, 299}}) {
        GameData gd;
        gd.CurrentStage = saved;
        gd.HandleData();
        EXPECT_EQ(gd.CurrentStage, want) << saved;
    }
}

// Clamping has to come first because signed overflow is undefined in C++: subtracting 1 from a
// level of INT_MIN, as the value formula or the shop limit would, already overflows. Unlocked
// skills are held between 1 and LevelMax, locked ones at 0, and the shop line between 0 and
// labTop.
TEST_F(GameDataFixture, DamagedSaveValuesAreBroughtIntoRangeBeforeAnyArithmetic) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const SkillGame& first = res->SkillGames[0];
    const int labTop = int(res->LabResearchDatabase.Manual.waterNeed.size());
    struct Case {
        const char* name;
        StateSkill state;
        int skillLevel, wantSkillLevel;
        int autoLevel, shopLevel, wantAuto, wantShop;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"unlocked skill at INT_MIN", StateSkill::Unlock, kMin, 1, 0, 0, 0, 0},
             {"unlocked skill below one", StateSkill::Unlock, -5, 1, 0, 0, 0, 0},
             {"unlocked skill past the table", StateSkill::MaxLevel, kMax, first.LevelMax, 0, 0, 0, 0},
             {"locked skill at INT_MIN", StateSkill::Lock, kMin, 0, 0, 0, 0, 0},
             {"lab line at INT_MIN", StateSkill::Lock, 0, 0, kMin, 3, 0, 3},
             {"shop line at INT_MIN", StateSkill::Lock, 0, 0, 1, kMin, 0, 0},
             {"shop line at INT_MAX", StateSkill::Lock, 0, 0, 0, kMax, 0, labTop},
         }) {
        GameData gd;
        for (auto& s : res->SkillGames) gd.skillInfor.emplace_back(s.Id, 2, StateSkill::Unlock);
        gd.skillInfor[0].level = c.skillLevel;
        gd.skillInfor[0].stateSkill = c.state;
        gd.LabResearch.Auto.Level = c.autoLevel;
        gd.LabResearch.Manual.Level = c.shopLevel;
        gd.LabResearch.Auto.Order = 2;
        gd.LabResearch.Auto.Time = kMin;
        gd.HandleData();
        EXPECT_EQ(gd.skillInfor[0].level, c.wantSkillLevel) << c.name;
        // The formula applies to unlocked skills; a locked one has level 0, for which level - 1
        // would make no sense.
        if (c.state != StateSkill::Lock) {
            EXPECT_FLOAT_EQ(gd.skillInfor[0].value, first.ValueLevel1 + first.Raises * float(c.wantSkillLevel - 1))
                << c.name;
        }
        EXPECT_EQ(gd.LabResearch.Auto.Level, c.wantAuto) << c.name;
        EXPECT_EQ(gd.LabResearch.Manual.Level, c.wantShop) << c.name;
        // The flag must follow the repaired level: a saved INT_MAX differs from labTop until it
        // has been clamped.
        EXPECT_EQ(gd.LabResearch.Manual.onMaxResearch, c.wantShop == labTop) << c.name;
        EXPECT_EQ(gd.LabResearch.Auto.Time, 0) << c.name;
        EXPECT_EQ(gd.LabResearch.Auto.Order, 0) << c.name;  // no time left: nothing runs
    }
}

TEST_F(GameDataFixture, MissionProgressMarksDoneOnlyUpward) {
    // Mission 6 asks for 30 in the built-in table.
    ASSERT_EQ(res->DailyMissionData.at(6).Quantity, 30);
    // Done is set on reaching the goal, so 29 of 30 is not enough, and it stays set when the
    // quantity later falls to 0.
    DailyMissionPlayerData m(6);
    m.SetQuantity(29);
    EXPECT_FALSE(m.Done);
    EXPECT_EQ(m.Quantity(), 29);
    m.SetQuantity(30);
    EXPECT_TRUE(m.Done);
    m.SetQuantity(0);
    EXPECT_TRUE(m.Done);
    ASSERT_NE(m.Mission(), nullptr);

    DailyMissionPlayerData unknown(99);
    // Cleared after construction, so the message must come from the calls below.
    Log::Clear();
    unknown.SetQuantity(1000);
    EXPECT_FALSE(unknown.Done);
    EXPECT_EQ(unknown.Mission(), nullptr);
    EXPECT_TRUE(Log::Contains("no mission record 99"));
}

// The first two slots are fixed, the third is drawn from ids 7 to 11, and the last two must differ
// from each other. Twenty seeds are tried because a single draw could satisfy this by luck.
TEST_F(GameDataFixture, DailyMissionDrawFollowsItsPools) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        GameData gd;
        // Even seeds have the tutorial done and odd ones do not, giving ten runs of both kinds.
        gd.DoneAutoMergeTut = seed % 2 == 0;
        gd.GenerateDailyMission();
        ASSERT_EQ(gd.DailyMission.size(), 5u);
        EXPECT_EQ(gd.DailyMission[0].ID, 0);
        EXPECT_TRUE(gd.DailyMission[0].Done);  // mission 0 asks for 1
        EXPECT_EQ(gd.DailyMission[1].ID, 1);
        EXPECT_GE(gd.DailyMission[2].ID, 7);
        EXPECT_LE(gd.DailyMission[2].ID, 11);
        int a = gd.DailyMission[3].ID, b = gd.DailyMission[4].ID;
        EXPECT_NE(a, b);
        for (int id : {a, b}) {
            EXPECT_NE(id, 4);  // neither double-gold condition holds
            // Mission 5 is barred only while the tutorial is unfinished; mission 4 is barred in
            // both kinds of run.
            if (!gd.DoneAutoMergeTut) {
                EXPECT_NE(id, 5);
            }
        }
    }
}

// With no tables registered, HandleData logs the fact and carries on with the steps that need
// none.
TEST(GameDataRecord, MigrationWithoutConfigurationDoesTheTableFreeSteps) {
    TempDataFolder folder;
    engine::Engine eng;
    engine::Prefs::SetInt("NewUserLab", 1);
    Log::Clear();
    GameData gd;
    gd.PlantBuyCount.resize(3);
    gd.GridPlant.resize(5);
    gd.CurrentStage = 500;
    gd.HandleData();
    EXPECT_TRUE(Log::Contains("no configuration"));
    // The target length comes from the plant table, so without it the array keeps its 3 entries,
    // whereas the grid has a fixed size of 12 and is still filled up with -1.
    EXPECT_EQ(gd.PlantBuyCount.size(), 3u);
    EXPECT_EQ(gd.GridPlant.size(), 12u);
    EXPECT_EQ(gd.GridPlant[11], -1);
    EXPECT_EQ(gd.CurrentStage, 299);
    // The default skill list is built even without the skill table.
    EXPECT_EQ(gd.skillInfor.size(), 9u);
}

// Saves hold the enum's numbers: Waiting is 0, Cooldown 1 and Leveling 2. Reordering the enum
// would change the meaning of existing files.
TEST(GameDataRecord, LabLineStatesAreStoredByTheirNumbers) {
    GameData gd;
    gd.LabResearch.Auto.State = LabResearchState::Leveling;
    gd.LabResearch.Manual.State = LabResearchState::Cooldown;
    JsonUtil::Json json = JsonUtil::ToJson(gd);
    EXPECT_EQ(json["LabResearch"]["Auto"]["State"], 2);
    EXPECT_EQ(json["LabResearch"]["Manual"]["State"], 1);
    json["LabResearch"]["Auto"]["State"] = 0;
    GameData back = JsonUtil::Read<GameData>(json.dump());
    EXPECT_EQ(back.LabResearch.Auto.State, LabResearchState::Waiting);
    EXPECT_EQ(back.LabResearch.Manual.State, LabResearchState::Cooldown);
}

// Reading lets the unknown number through, and HandleData then resets it to Waiting. The log is
// cleared between the two steps, so the single message belongs to the repair.
TEST_F(GameDataFixture, AnUnknownLabStateWaitsAgain) {
    JsonUtil::Json json = JsonUtil::ToJson(GameData{});
    json["LabResearch"]["Manual"]["State"] = 7;
    GameData gd = JsonUtil::Read<GameData>(json.dump());
    engine::Log::Clear();
    gd.HandleData();
    EXPECT_EQ(gd.LabResearch.Manual.State, LabResearchState::Waiting);
    EXPECT_EQ(engine::Log::Count("lab line in unknown state 7"), 1u);
}
