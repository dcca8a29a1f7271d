/*
 * Follows the configuration records from JSON text to the per-level tables derived from them.
 * ConfigReader::Read turns text into a checked record, or gives a reason and leaves its target
 * alone; the Build functions then expand the plant, enemy and level reward databases into 60 rows.
 * The tests start with derived numbers, go on to refused, mended and undersized input, and end
 * with the JSON files in the asset folder, which must parse and agree with the defaults in code
 * where the two are compared. The log and the mission text hook are static state shared between
 * tests, so a test that counts log lines or reads a mission name resets them first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "data/AdsConfig.h"
#include "data/AttackRange.h"
#include "data/BoosterConfig.h"
#include "data/CollapsibeBannerConfig.h"
#include "data/ConfigReader.h"
#include "data/DailyLoginData.h"
#include "data/DailyMissionData.h"
#include "data/EnemyData.h"
#include "data/EnemyDatabase.h"
#include "data/FeatureUnlockConfig.h"
#include "data/GemReward.h"
#include "data/LabResearchDatabase.h"
#include "data/LevelRewardData.h"
#include "data/LevelRewardDatabase.h"
#include "data/MapData.h"
#include "data/NeedGem.h"
#include "data/PlantData.h"
#include "data/PlantDatabase.h"
#include "data/PlantRange.h"
#include "data/SkillGame.h"
#include "data/SlotDatabase.h"
#include "data/StageData.h"
#include "data/UnlockButtonConfig.h"
#include "data/WinReward.h"
#include "engine/Log.h"

namespace {

// A file that can't be opened gives an empty string and no error, so callers notice it by the
// empty text, which the reader refuses. Binary mode keeps the bytes as they are on disk.
std::string ReadAsset(const std::string& key) {
    std::ifstream in(std::filesystem::path(GARDEN_SOURCE_ASSETS) / "Json" / (key + ".json"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses EXPECT because the fatal ASSERT macros can't be used in a function that returns a value.
// After a failed read the test therefore goes on with a default record, and callers that index
// into a list check its size first. The braces on the local matter for bool and float, which would
// otherwise start uninitialised.
template <class T>
T ReadValid(const std::string& text) {
    T out{};
    std::string why;
    EXPECT_TRUE(ConfigReader::Read(text, out, why)) << why;
    return out;
}

// In the HP and reward arrays entry 0 is an amount and the later ones are factors on the level
// before: enemy HP runs 10, 20, 40, 80. Speed is different, each entry being the value itself.
// Round factors keep the expected numbers easy to work out by hand.
EnemyDatabase SmallEnemyDatabase() {
    EnemyDatabase db;
    db.EnemyHP.assign(60, 2.0);
    db.EnemyHP[0] = 10;
    db.MiniBossHP.assign(60, 3.0);
    db.MiniBossHP[0] = 50;
    db.BossHP.assign(60, 1.5);
    db.BossHP[0] = 200;
    db.EnemyReward.assign(60, 1.1);
    db.EnemyReward[0] = 4;
    db.MiniBossReward.assign(60, 1.2);
    db.MiniBossReward[0] = 20;
    db.Speed.assign(60, 2.0f);
    // One odd value in the middle shows that speeds are taken by index; a running product would
    // give something far larger at level 7.
    db.Speed[7] = 1.5f;
    db.Water.assign(60, 5);
    return db;
}

}  // namespace

// Pins the numbers that the default plant database leads to, mainly at the places where a table
// starts, ends or changes its rule. A change to a default array is expected to show here.
TEST(ConfigRecordsTest, BuiltInPlantTableDerivesPerLevel) {
    const auto plants = PlantData::Build(PlantDatabase());
    ASSERT_EQ(plants.size(), 60u);
    EXPECT_EQ(plants[0].Damage, 10);
    EXPECT_EQ(plants[0].CostBase, 100);
    EXPECT_EQ(plants[0].ShopLevelUnlock, 0);
    EXPECT_EQ(plants[0].QuickBuyLevelUnlock, 0);
    EXPECT_DOUBLE_EQ(plants[1].CostBase, 1550);
    // The factor is the float nearest to 1.6, which is slightly more than 1.6 once widened to
    // double, so the damage is compared with a tolerance against the round number.
    EXPECT_NEAR(plants[1].Damage, 16, 1e-5);
    EXPECT_NEAR(plants[2].CostBase, 6975, 1e-3);
    EXPECT_NEAR(plants[2].Damage, 25.6, 1e-5);
    // Single-precision factors widened to double, multiplied in double.
    EXPECT_EQ(plants[2].Damage, 10.0 * double(1.6f) * double(1.6f));
    // Compared exactly, so the expected value has to be the widened float; the double literal 0.96
    // is a different number.
    EXPECT_EQ(plants[1].Firerate, double(0.96f));
    EXPECT_EQ(plants[10].GemPrice, 6);
    EXPECT_EQ(plants[10].GemPrizeUnlock, 3);

    EXPECT_EQ(plants[1].QuickBuyLevelUnlock, 5);
    EXPECT_EQ(plants[1].VideoLevelUnlock, 0);
    EXPECT_EQ(plants[52].QuickBuyLevelUnlock, 60);
    EXPECT_EQ(plants[53].QuickBuyLevelUnlock, 60);  // past the 52 entries the last repeats
    // Plant 1 opens at 4 and plant 57 at 60; the two plants after it stay at 60 instead of going
    // on to 61 and 62.
    for (int i = 1; i <= 57; ++i) EXPECT_EQ(plants[size_t(i)].ShopLevelUnlock, 3 + i) << i;
    EXPECT_EQ(plants[58].ShopLevelUnlock, 60);
    EXPECT_EQ(plants[59].ShopLevelUnlock, 60);
    // The list starts with plant 1, hence the shift by one: plant 1 gets 5, plant 2 gets 8, and so
    // on to 17 for plant 6.
    const int autoStart[] = {5, 8, 10, 13, 15, 17};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(plants[size_t(i + 1)].AutoLevelUnlock, autoStart[i]);
    EXPECT_EQ(plants[49].AutoLevelUnlock, 60);
    // From plant 50 on the value drops from 60 to 1, so these levels must not be taken for a
    // rising sequence over the whole table.
    for (int i = 50; i < 60; ++i) EXPECT_EQ(plants[size_t(i)].AutoLevelUnlock, 1) << i;
    // These levels are running sums: plant 1 has the first entry, 0, plant 2 has 0 + 5 = 5, and
    // plant 50 has 18 from the first seven entries plus 43 ones, which is 61. Plant 51 is outside
    // the sum and reads 1.
    EXPECT_EQ(plants[1].DroneLevelUnlock, 0);
    EXPECT_EQ(plants[2].DroneLevelUnlock, 5);
    EXPECT_EQ(plants[50].DroneLevelUnlock, 61);  // 0+5+3+3+3+2+2 then 43 ones
    EXPECT_EQ(plants[51].DroneLevelUnlock, 1);
}

// Entry 0 is the amount and the later entries are factors, so the win reward goes from 1500 to
// 1500 * 1.7 = 2550 and the lose reward from 1000 to 1000 * 1.2 = 1200.
TEST(ConfigRecordsTest, LevelRewardsAreRunningProductsOfSixtyEntries) {
    const auto rewards = LevelRewardData::Build(LevelRewardDatabase());
    ASSERT_EQ(rewards.size(), 60u);
    EXPECT_EQ(rewards[0].WinReward, 1500);
    EXPECT_EQ(rewards[0].LoseReward, 1000);
    EXPECT_EQ(rewards[1].WinReward, 1500 * double(1.7f));
    EXPECT_NEAR(rewards[1].WinReward, 2550, 1e-3);
    EXPECT_NEAR(rewards[1].LoseReward, 1200, 1e-3);
    // The ratio of the last two rows shows that the factor is still applied at the end of the
    // table. The tolerance covers the rounding of the product and of the division.
    EXPECT_NEAR(rewards[59].WinReward / rewards[58].WinReward, double(1.7f), 1e-12);

    // The number of rows is fixed at 60 and doesn't follow the array: 80 entries still give 60
    // rows.
    LevelRewardDatabase longer;
    longer.WinReward.assign(80, 1.0);
    EXPECT_EQ(LevelRewardData::Build(longer).size(), 60u);
}

// Checks the three enemy tables against factors small enough to multiply by hand, and that a boss
// takes its reward from the level rewards, for which the enemy database has no array of its own.
TEST(ConfigRecordsTest, EnemyTablesFollowTheirFactorsAndBossRewardIsTheLevelReward) {
    const auto levelRewards = LevelRewardData::Build(LevelRewardDatabase());
    // The enemy list starts with a stale row. If Build appended to its outputs without emptying
    // them, the size below would be 61.
    std::vector<EnemyData> enemies{{1, 1, 1}}, miniBosses, bosses;  // rebuilt from empty
    EnemyData::Build(SmallEnemyDatabase(), levelRewards, enemies, miniBosses, bosses);
    ASSERT_EQ(enemies.size(), 60u);
    ASSERT_EQ(miniBosses.size(), 60u);
    ASSERT_EQ(bosses.size(), 60u);
    EXPECT_EQ(enemies[0].HP, 10);
    EXPECT_EQ(miniBosses[0].HP, 50);
    EXPECT_EQ(bosses[0].HP, 200);
    EXPECT_EQ(enemies[0].Reward, 4);
    EXPECT_EQ(miniBosses[0].Reward, 20);
    // 10 * 2 * 2 * 2 = 80.
    EXPECT_EQ(enemies[3].HP, 80);
    // 50 * 3 * 3 = 450 for the mini-boss and 200 * 1.5 * 1.5 = 450 for the boss below; the two
    // numbers are equal by coincidence and come from different arrays.
    EXPECT_EQ(miniBosses[2].HP, 450);
    EXPECT_EQ(bosses[2].HP, 450);
    EXPECT_DOUBLE_EQ(enemies[2].Reward, 4 * 1.1 * 1.1);
    EXPECT_DOUBLE_EQ(miniBosses[59].Reward / miniBosses[58].Reward, 1.2);
    // Both tables use the same level index, with no shift between them.
    for (int i : {0, 1, 30, 59}) EXPECT_EQ(bosses[size_t(i)].Reward, levelRewards[size_t(i)].WinReward) << i;
    EXPECT_EQ(enemies[7].Speed, 1.5f);
    // Bosses share the one speed array with ordinary enemies.
    EXPECT_EQ(bosses[7].Speed, 1.5f);
}

// The input is in exactly the reverse order of its unlock indexes 2, 1, 0, so a sort by Id or no
// sort at all would leave Id 1 in front.
TEST(ConfigRecordsTest, SkillsSortByIndexUnlock) {
    std::vector<SkillGame> skills(3);
    skills[0].Id = 1, skills[0].IndexUnlock = 2;
    skills[1].Id = 2, skills[1].IndexUnlock = 1;
    skills[2].Id = 3, skills[2].IndexUnlock = 0;
    SkillGame::SortByIndexUnlock(skills);
    EXPECT_EQ(skills[0].Id, 3);
    EXPECT_EQ(skills[1].Id, 2);
    EXPECT_EQ(skills[2].Id, 1);
}

// Reading is lenient about single fields: a missing key or a wrong type costs that field only. The
// record is validated afterwards as a whole, which is why the arrays given here are built with the
// full 60 entries.
TEST(ConfigRecordsTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    auto range = ReadValid<AttackRange>(R"({"baseVertical": 500, "extra": [1, 2]})");
    EXPECT_EQ(range.baseVertical, 500);
    EXPECT_EQ(range.baseHorizontal, 1300);
    EXPECT_EQ(range.multiflyer, 1);

    // Builds "[1000" followed by 59 factors; the closing bracket is added where the text is put
    // together. A shorter array would be refused.
    std::string lose = "[1000";
    for (int i = 1; i < 60; ++i) lose += ", 1.5";
    auto rewards = ReadValid<LevelRewardDatabase>(R"({"LoseReward": )" + lose + "]}");
    ASSERT_EQ(rewards.WinReward.size(), 60u);
    EXPECT_EQ(rewards.WinReward[1], double(1.7f));
    EXPECT_EQ(rewards.LoseReward[1], 1.5);

    // A wrongly typed field keeps its default; the rest is read.
    engine::Log::Clear();
    std::string damages = "[20";
    for (int i = 1; i < 60; ++i) damages += ", 2";
    auto plants =
        ReadValid<PlantDatabase>(R"({"Firerates": "fast", "CostGem": [1, 2.5], "Damages": )" + damages + "]}");
    // The field falls back as a whole. For CostGem that means the valid 1 in front of 2.5 is not
    // kept either; an array of two entries would also be too short to pass validation.
    EXPECT_EQ(plants.Firerates, PlantDatabase().Firerates);
    EXPECT_EQ(plants.CostGem, PlantDatabase().CostGem);
    EXPECT_EQ(plants.Damages[0], 20);
    // The log line has to name the field, or a value that was silently replaced by its default
    // would be hard to trace.
    EXPECT_TRUE(engine::Log::Contains("Firerates"));
}

// Each text here must be refused with an explanation. Some can't be parsed or have the wrong outer
// type; others are well-formed JSON whose values break a rule of the record.
TEST(ConfigRecordsTest, BrokenValuesFailWithAReason) {
    struct Case {
        const char* name;
        // Erases the record type, so that one table can hold cases for many different records.
        std::function<bool(std::string&)> read;
    };
    // The type of the first argument selects which rules apply, so false and 1.15f stand for files
    // that hold a single flag or number. The record is captured by copy, and the inner lambda is
    // mutable because Read needs a target it can write to.
    auto reader = [](auto record, std::string text) {
        return [record, text](std::string& why) mutable { return ConfigReader::Read(text, record, why); };
    };
    std::string shortHp = "{\"EnemyHP\": [1, 2]}";
    // Several cases break one rule while the rest of the text is fine. In the lab case Manual has
    // four conditions for three times and fits, but Auto has three for three. In the chapter case
    // both chapters have their key data, but the second Key, 10, is below the first, 20.
    const Case cases[] = {
        {"empty text", reader(AttackRange{}, "  \n")},
        {"unparseable", reader(AttackRange{}, "{\"baseVertical\": ")},
        {"array for a record", reader(AttackRange{}, "[900, 1300]")},
        {"zero multiplier", reader(AttackRange{}, R"({"multiflyer": 0})")},
        {"short enemy arrays", reader(EnemyDatabase{}, shortHp)},
        {"short level rewards", reader(LevelRewardDatabase{}, R"({"WinReward": [1500, 1.7]})")},
        {"empty threshold", reader(PlantDatabase{}, R"({"AutoLevelUnlock": []})")},
        {"short per-level array", reader(PlantDatabase{}, R"({"CostGem": [0, 0, 0]})")},
        {"zero fire interval", reader(PlantDatabase{}, R"({"Firerates": [1, 0]})")},
        {"lab condition not longer than time",
         reader(LabResearchDatabase{},
                R"({"Auto": {"conditionLevel": [1, 2, 3], "waterNeed": [1, 2, 3], "timeNeed": [1, 2, 3]},
                    "Manual": {"conditionLevel": [1, 2, 3, 4], "waterNeed": [1, 2, 3], "timeNeed": [1, 2, 3]},
                    "TimeReduce": [1]})")},
        {"no stages", reader(std::vector<StageData>{}, "[]")},
        {"stage without waves", reader(std::vector<StageData>(10, StageData{{1}}),
                                       R"([{"WaveData": [1]}, {"WaveData": [1]}, {"WaveData": [1]}, {"WaveData": [1]},
                                          {"WaveData": [1]}, {"WaveData": []}, {"WaveData": [1]}, {"WaveData": [1]},
                                          {"WaveData": [1]}, {"WaveData": [1]}])")},
        {"negative spawn period", reader(BoosterConfig{}, R"({"AngryTime": 5, "AngryMaxTime": 10, "AutoSpawnPlant": -1})")},
        {"cap below its grant", reader(BoosterConfig{}, R"({"AngryTime": 50, "AngryMaxTime": 10})")},
        {"unknown login reward", reader(DailyLoginData{}, R"({"Day1": {"RewardType": 9, "Qty": 1}})")},
        {"negative slot price", reader(SlotDatabase{}, R"({"Price": [0, -5, 100]})")},
        {"skill chances of text", reader(std::vector<float>{}, R"(["a", "b"])")},
        {"no skill chances", reader(std::vector<float>{}, "[]")},
        {"number for a flag", reader(false, "1")},
        {"negative speed multiplier", reader(1.15f, "-1")},
        {"duplicate skill ids", reader(std::vector<SkillGame>{}, R"([{"Id": 1, "LevelMax": 5}, {"Id": 1, "LevelMax": 5}])")},
        {"no missions", reader(std::vector<DailyMissionData>{}, "[]")},
        {"chapter of a negative stage count", reader(std::vector<MapData>{}, R"([{"Name": "A", "Key": -3}])")},
        {"chapter keys not rising",
         reader(std::vector<MapData>{}, R"([{"Key": 20, "KeyData": [{"KeyNeed": 5}]}, {"Key": 10, "KeyData": [{"KeyNeed": 5}]}])")},
        {"win prize of unknown type", reader(WinReward{}, R"({"WinPrizes": [{"type": 7, "qty": 1}]})")},
        {"negative stage", reader(UnlockButtonConfig{}, R"({"SkillUnlockStage": -1})")},
        {"no draw prices", reader(NeedGem{}, R"({"GemUnlockSkill": []})")},
        {"negative gems", reader(GemReward{}, R"({"GemFairy": -5})")},
        {"out-of-range int", reader(FeatureUnlockConfig{}, R"({"LabUnlockStage": 1e12, "AngryUnlockStage": -3})")},
        {"negative waypoint", reader(std::vector<PlantRange>(12), R"([{"Avail": [-1]}])")},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a reason left by the case before can't pass for this
        // one.
        std::string why;
        EXPECT_FALSE(c.read(why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

// The ad records keep a remote text with one unusable value: only that value is mended.
TEST(ConfigRecordsTest, AdRecordsKeepTheRemoteValuesAndMendOnlyTheUnusableOne) {
    // Needed for the exact count of log lines below.
    engine::Log::Clear();
    // Two values are unusable: the maximum wave 2 lies below the minimum 5 and is raised to 5, and
    // the negative number of free gem ads becomes 0. Unlike the broken tables above, the read
    // still succeeds.
    const auto ads = ReadValid<AdsConfig>(
        R"({"MinNumberWave": 5, "MaxNumberWave": 2, "MaxFreeGemAds": -3, "StageStartShowFullWave": 7,
            "MinAdsGem": 10, "MaxAdsGem": 20, "EnableNative": false, "LevelEnableMREC": 4})");
    EXPECT_EQ(ads.MinNumberWave, 5);
    EXPECT_EQ(ads.MaxNumberWave, 5);
    EXPECT_EQ(ads.MaxFreeGemAds, 0);
    // From here on the values were usable and must come through unchanged, including the false
    // flag.
    EXPECT_EQ(ads.StageStartShowFullWave, 7);
    EXPECT_EQ(ads.MinAdsGem, 10);
    EXPECT_EQ(ads.MaxAdsGem, 20);
    EXPECT_FALSE(ads.EnableNative);
    EXPECT_EQ(ads.LevelEnableMREC, 4);
    // One line for each mended value, so two in all.
    EXPECT_EQ(engine::Log::Count("the other values are kept"), 2u);

    // The same rule as for the wave numbers above: the minimum stays and the maximum is lifted to
    // it, here from 1 to 4.
    const auto banner = ReadValid<CollapsibeBannerConfig>(
        R"({"useCollapsibeBanner": true, "reciveOfflineEarning": true, "minWave": 4, "maxWave": 1})");
    EXPECT_TRUE(banner.useCollapsibeBanner);
    EXPECT_TRUE(banner.reciveOfflineEarning);
    EXPECT_EQ(banner.minWave, 4);
    EXPECT_EQ(banner.maxWave, 4);
    // The negative minimum becomes 0. The maximum of 3 is then still above it and stays.
    const auto negative = ReadValid<CollapsibeBannerConfig>(R"({"minWave": -2, "maxWave": 3})");
    EXPECT_EQ(negative.minWave, 0);
    EXPECT_EQ(negative.maxWave, 3);
}

// Tables smaller than the built-in ones are still tables: their readers take what is there.
TEST(ConfigRecordsTest, SmallButUsableTablesAreTaken) {
    // The Key values have to rise from chapter to chapter, as 10 and 20 do; an omitted KeyData is
    // allowed and stays empty.
    auto chapters = ReadValid<std::vector<MapData>>(R"([{"Name": "A", "Key": 10}, {"Key": 20, "KeyData": [{"KeyNeed": 3}]}])");
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_TRUE(chapters[0].KeyData.empty()) << "no key boxes: an empty list";
    EXPECT_EQ(chapters[1].KeyData.at(0).KeyNeed, 3);
    EXPECT_TRUE(chapters[1].KeyData[0].Reward.empty());

    // One mission is enough, while an empty list is refused.
    auto missions = ReadValid<std::vector<DailyMissionData>>(R"([{"NameString": "DM_LOGIN", "Quantity": 1}])");
    EXPECT_EQ(missions.size(), 1u);
    auto stages = ReadValid<std::vector<StageData>>(R"([{"WaveData": [1]}, {"WaveData": [2, 3]}])");
    EXPECT_EQ(stages.size(), 2u);
    // The slot arrays may differ in length, here 3, 1 and 0 entries, unlike the plant arrays that
    // need an entry per level. Code that reads them can't use the length of one as the bound for
    // another.
    auto slots = ReadValid<SlotDatabase>(R"({"Price": [0, 0, 100], "Time": [60]})");
    EXPECT_EQ(slots.Price, (std::vector<double>{0, 0, 100}));
    EXPECT_EQ(slots.Time, std::vector<int>{60});
    EXPECT_TRUE(slots.CostGem.empty());
    // A day with an empty reward list is valid, in contrast to a day with an unknown reward type.
    auto login = ReadValid<DailyLoginData>(R"({"Day7": [{"RewardType": 1, "Qty": 2}], "Day30": []})");
    EXPECT_EQ(login.Day7.size(), 1u);
    EXPECT_TRUE(login.Day30.empty());
    auto skills = ReadValid<std::vector<SkillGame>>(R"([{"Id": 3}])");
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0].LevelMax, 0) << "omitted: the record's default";
}

// A read is all or nothing. On failure the target is untouched; on success it is replaced, so
// fields missing from the text get the record's default and not the value they had before.
TEST(ConfigRecordsTest, FailedReadLeavesTheTargetAsItWas) {
    AttackRange range;
    // A value that differs from the default 900, so that the checks can tell an untouched record
    // from a reset one.
    range.baseVertical = 42;
    std::string why;
    EXPECT_FALSE(ConfigReader::Read("{\"multiflyer\": -2}", range, why));
    EXPECT_EQ(range.baseVertical, 42);
    // The reason names the offending field.
    EXPECT_NE(why.find("multiflyer"), std::string::npos);
    EXPECT_TRUE(ConfigReader::Read("{\"multiflyer\": 2}", range, why));
    EXPECT_EQ(range.baseVertical, 900);  // replaced whole by a fresh record
    EXPECT_EQ(range.multiflyer, 2);
}

// An index outside the table gives the nearest end: 9 reads the last entry, 7, and -1 reads the
// first, 3. Each such read logs one line with the table's name, while a read in range logs
// nothing.
TEST(ConfigRecordsTest, TableReadersClampToTheNearestEntryWithALogLine) {
    const std::vector<int> table{3, 5, 7};
    engine::Log::Clear();
    EXPECT_EQ(ConfigReader::ValueAt(table, 1, "t"), 5);
    EXPECT_EQ(engine::Log::Lines().size(), 0u);
    EXPECT_EQ(ConfigReader::ValueAt(table, 9, "Water"), 7);
    EXPECT_EQ(ConfigReader::ValueAt(table, -1, "Water"), 3);
    EXPECT_EQ(engine::Log::Count("Water"), 2u);
    // An empty table has no nearest entry, so the result is the type's zero value, again with a
    // log line.
    EXPECT_EQ(ConfigReader::ValueAt(std::vector<int>{}, 0, "Empty"), 0);
    EXPECT_TRUE(engine::Log::Contains("Empty"));
}

// Build has to cope with records that never passed validation, since nothing in its signature says
// they did. It must still make all its rows and read only entries that exist.
TEST(ConfigRecordsTest, DerivingFromShortArraysReadsTheLastEntryInsteadOfPastTheEnd) {
    PlantDatabase db;
    db.CostGem = {1, 2};
    db.QuickBuyLevelUnlock.clear();
    std::string why;
    // Confirms that this record really is one the reader would refuse; otherwise the rest of the
    // test would prove nothing about bad input.
    EXPECT_FALSE(db.Validate(why));
    engine::Log::Clear();
    const auto plants = PlantData::Build(db);
    ASSERT_EQ(plants.size(), 60u);
    // CostGem has only indexes 0 and 1, so level 59 gets the last entry, 2.
    EXPECT_EQ(plants[59].GemPrice, 2);
    // This array is empty, so the level falls back to 0.
    EXPECT_EQ(plants[5].QuickBuyLevelUnlock, 0);
    EXPECT_TRUE(engine::Log::Contains("CostGem"));

    // The level rewards are passed empty as well, so the boss reward has no entry to take and
    // comes out as 0, yet the table still has its 60 rows.
    EnemyDatabase enemies;  // all empty
    std::vector<EnemyData> e, mb, b;
    EnemyData::Build(enemies, {}, e, mb, b);
    EXPECT_EQ(e.size(), 60u);
    EXPECT_EQ(b[10].Reward, 0);
}

// The name is looked up through a static hook, and the quantity replaces the {0} in the text it
// returns. With no hook set, the key itself is the name.
TEST(ConfigRecordsTest, MissionNameFillsTheQuantity) {
    DailyMissionData::TextOf = nullptr;  // a language loaded by an earlier test leaves its hook
    DailyMissionData mission;
    mission.NameString = "DM_MERGE_PLANT";
    mission.Quantity = 30;
    EXPECT_EQ(mission.Name(), "DM_MERGE_PLANT");
    // Returns an unknown key unchanged, so only the one mission text is translated.
    DailyMissionData::TextOf = [](std::string_view key) {
        return key == "DM_MERGE_PLANT" ? std::string("Merge {0} plants") : std::string(key);
    };
    EXPECT_EQ(mission.Name(), "Merge 30 plants");
    // The hook is static and would otherwise go on translating names in tests that run later.
    DailyMissionData::TextOf = nullptr;
}

// ---- the built-in resources

TEST(ConfigRecordsTest, EveryBuiltInResourceParsesAndValidates) {
    // Maps the file name without its extension to the check for that file. A new file in the
    // folder needs an entry here, or the test fails. Where the result of ReadValid is dropped, the
    // check is the expectation inside it.
    const std::map<std::string, std::function<void(const std::string&)>> readers = {
        {"plant_range", [](const std::string& t) { EXPECT_EQ(ReadValid<std::vector<PlantRange>>(t).size(), 12u); }},
        {"unlock_slot", [](const std::string& t) { ReadValid<SlotDatabase>(t); }},
        {"skill_chance", [](const std::string& t) { EXPECT_GE(ReadValid<std::vector<float>>(t).size(), 60u); }},
        {"plant_database", [](const std::string& t) { ReadValid<PlantDatabase>(t); }},
        {"enemy_database", [](const std::string& t) { ReadValid<EnemyDatabase>(t); }},
        {"level_reward_database", [](const std::string& t) { ReadValid<LevelRewardDatabase>(t); }},
        {"stage_data", [](const std::string& t) { ReadValid<std::vector<StageData>>(t); }},
        {"ads_config", [](const std::string& t) { ReadValid<AdsConfig>(t); }},
        {"test_device", [](const std::string& t) { ReadValid<std::vector<std::string>>(t); }},
        {"booster_config", [](const std::string& t) { ReadValid<BoosterConfig>(t); }},
        {"daily_login_data", [](const std::string& t) { ReadValid<DailyLoginData>(t); }},
        {"daily_mission_data", [](const std::string& t) { ReadValid<std::vector<DailyMissionData>>(t); }},
        {"unlock_button_config", [](const std::string& t) { ReadValid<UnlockButtonConfig>(t); }},
        {"feature_unlock_config", [](const std::string& t) { ReadValid<FeatureUnlockConfig>(t); }},
        {"map_data", [](const std::string& t) { ReadValid<std::vector<MapData>>(t); }},
        {"flip_flop", [](const std::string& t) { ReadValid<bool>(t); }},
        {"LogEvent", [](const std::string& t) { ReadValid<bool>(t); }},
        {"enemy_speed_multiplier", [](const std::string& t) { EXPECT_EQ(ReadValid<float>(t), 1.15f); }},
        {"enemy_speed_stage2_multiplier", [](const std::string& t) { EXPECT_EQ(ReadValid<float>(t), 1.3f); }},
        {"lab_research_database", [](const std::string& t) { ReadValid<LabResearchDatabase>(t); }},
        {"win_reward", [](const std::string& t) { ReadValid<WinReward>(t); }},
        {"attack_range", [](const std::string& t) { ReadValid<AttackRange>(t); }},
        {"skill_game", [](const std::string& t) { EXPECT_EQ(ReadValid<std::vector<SkillGame>>(t).size(), 9u); }},
        {"need_gem", [](const std::string& t) { ReadValid<NeedGem>(t); }},
        {"gem_reward", [](const std::string& t) { ReadValid<GemReward>(t); }},
        {"collap_banner", [](const std::string& t) { ReadValid<CollapsibeBannerConfig>(t); }},
        {"user_classify_data",
         [](const std::string& t) {
             // This file is checked on the parsed JSON directly, level by level, instead of
             // through a record type.
             auto json = engine::JsonUtil::Parse(t);
             // A failed ASSERT returns from this lambda only, so the remaining files are still
             // checked.
             ASSERT_TRUE(json && (*json)["classifyIAPData"].is_array());
             for (const auto& tier : (*json)["classifyIAPData"]) {
                 EXPECT_TRUE(tier["totalPaid"].is_number());
                 for (const auto& ads : tier["classifyAdsData"]) {
                     EXPECT_TRUE(ads["adsNum"].is_number_integer());
                     EXPECT_TRUE(ads["classifyData"]["AdsFullCooldown"].is_number());
                 }
             }
         }},
        {"notification_config",
         [](const std::string& t) {
             auto json = engine::JsonUtil::Parse(t);
             ASSERT_TRUE(json);
             // These switches have to be real booleans; 0 or 1 would not pass.
             for (const char* key : {"activeDailyNoti", "activeDailyRewardNoti", "activeOfflineReward"})
                 EXPECT_TRUE((*json)[key].is_boolean()) << key;
         }},
    };
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GARDEN_SOURCE_ASSETS) / "Json")) {
        if (entry.path().extension() != ".json") continue;
        // Counted so that the sizes can be compared after the loop. Every file having a reader and
        // both counts being equal together mean that no reader is left without its file.
        ++files;
        const std::string key = entry.path().stem().string();
        EXPECT_TRUE(readers.count(key)) << "no reader for " << key;
    }
    EXPECT_EQ(files, readers.size());
    for (const auto& [key, read] : readers) {
        // Adds the file's key to each failure message below; the expectation inside ReadValid
        // can't tell by itself which file it was reading.
        SCOPED_TRACE(key);
        const std::string text = ReadAsset(key);
        // Catches a missing or empty file before its reader runs. Being in the test body, it ends
        // the whole test.
        ASSERT_FALSE(text.empty());
        read(text);
    }
}

// The same tables exist twice, as defaults in code and as JSON files. This comparison ties them
// together, so a change to one side has to be made on the other too.
TEST(ConfigRecordsTest, BuiltInResourcesHoldTheRecordDefaults) {
    const auto plants = ReadValid<PlantDatabase>(ReadAsset("plant_database"));
    const PlantDatabase defaults;
    EXPECT_EQ(plants.Firerates, defaults.Firerates);
    EXPECT_EQ(plants.Damages, defaults.Damages);
    EXPECT_EQ(plants.CostBase, defaults.CostBase);
    EXPECT_EQ(plants.CostNext, defaults.CostNext);
    EXPECT_EQ(plants.CostGem, defaults.CostGem);
    EXPECT_EQ(plants.RewardGem, defaults.RewardGem);
    EXPECT_EQ(plants.ShopLevelUnlock, defaults.ShopLevelUnlock);
    EXPECT_EQ(plants.QuickBuyLevelUnlock, defaults.QuickBuyLevelUnlock);
    EXPECT_EQ(plants.VideoLevelUnlock, defaults.VideoLevelUnlock);
    EXPECT_EQ(plants.AutoLevelUnlock, defaults.AutoLevelUnlock);
    EXPECT_EQ(plants.DroneLevelUnlock, defaults.DroneLevelUnlock);
    EXPECT_EQ(plants.UnlockRewardPlantLevel, defaults.UnlockRewardPlantLevel);

    const auto rewards = ReadValid<LevelRewardDatabase>(ReadAsset("level_reward_database"));
    EXPECT_EQ(rewards.WinReward, LevelRewardDatabase().WinReward);
    EXPECT_EQ(rewards.LoseReward, LevelRewardDatabase().LoseReward);

    const auto range = ReadValid<AttackRange>(ReadAsset("attack_range"));
    EXPECT_EQ(range.baseVertical, 900);
    EXPECT_EQ(range.baseHorizontal, 1300);
    EXPECT_EQ(range.multiflyer, 1);

    // Slot prices are compared entry by entry with the static built-in table, over the fixed
    // number of slots.
    const auto slots = ReadValid<SlotDatabase>(ReadAsset("unlock_slot"));
    for (int i = 0; i < SlotDatabase::SlotCount; ++i)
        EXPECT_EQ(slots.Price[size_t(i)], SlotDatabase::BuiltInPriceSlot[size_t(i)]) << i;
}

// Checks the balance of the real tables, not just their form: where boss stages fall, that
// strength and rewards keep growing, and that the first and last levels can be played with the
// plants available.
TEST(ConfigRecordsTest, BuiltInStagesMakeBossStagesAndGrowingEnemies) {
    const auto stages = ReadValid<std::vector<StageData>>(ReadAsset("stage_data"));
    // A failed read gives an empty list, so this stops the test before the loop indexes into it.
    ASSERT_EQ(stages.size(), 300u);
    for (int s = 0; s < 300; ++s) {
        // From stage 10 on, entries 4 to 8 repeat: stage 10 maps to (11 % 5) + 4 = 5, stage 13 to
        // 8 and stage 14 to 4. The file spells out all 300 stages, and each has to equal the entry
        // it maps to.
        const int index = s < 10 ? s : ((s + 1) % 5) + 4;  // the entry the match reads
        EXPECT_EQ(stages[size_t(s)].WaveData, stages[size_t(index)].WaveData) << s;
        // A last wave of 0 marks a boss stage, which must be every fifth one: 4, 9, 14 and so on.
        // Taking the last wave is possible because a stage without waves is refused on reading.
        const bool boss = stages[size_t(s)].WaveData.back() == 0;
        EXPECT_EQ(boss, s % 5 == 4) << s;
    }

    const auto db = ReadValid<EnemyDatabase>(ReadAsset("enemy_database"));
    std::vector<EnemyData> enemies, miniBosses, bosses;
    EnemyData::Build(db, LevelRewardData::Build(LevelRewardDatabase()), enemies, miniBosses, bosses);
    const auto plants = PlantData::Build(PlantDatabase());
    // Stage 0: a level-0 plant needs a few shots per enemy, a mini-boss takes longer.
    EXPECT_GE(enemies[0].HP / plants[0].Damage, 2);
    // A level-0 plant does 10 damage, so with the lower bound above the first enemy has to have
    // between 20 and 50 HP.
    EXPECT_LE(enemies[0].HP / plants[0].Damage, 5);
    EXPECT_GT(miniBosses[0].HP, 3 * enemies[0].HP);
    EXPECT_GT(bosses[0].HP, miniBosses[0].HP);
    // Starts at 1 because each row is compared with the one before. Strict growth means that no HP
    // or reward factor may be 1 or less, even at a single level.
    for (size_t i = 1; i < 60; ++i) {
        EXPECT_GT(enemies[i].HP, enemies[i - 1].HP) << i;
        EXPECT_GT(enemies[i].Reward, enemies[i - 1].Reward) << i;
        EXPECT_GT(bosses[i].HP, miniBosses[i].HP) << i;
    }
    // The toughest enemy stays within a board of the best plants at the end.
    EXPECT_LT(enemies[59].HP, plants[59].Damage);
}
