/*
 * Checks how DataFactory loads and saves the player record: where a load finds it, what it repairs
 * or throws away, and what a save leaves on disk. The fixture supplies a temporary data folder, a
 * hand-set clock and a manager that has not loaded yet, so a test first puts down files and
 * preferences, then calls LoadDataGame and looks at df->GD, the log and the folder. Restart plays
 * a second run over the same folder. The last test kills a forked process in the middle of its
 * saves and loads what is left.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <thread>

#include "ads/UserClassifyData.h"
#include "analytics/FirebaseEvent.h"
#include "data/DailyMissionPlayerData.h"
#include "data/DataFactory.h"
#include "data/GamePlayResource.h"
#include "engine/DataFolder.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/Constants.h"
#include "foundation/Extensions.h"
#include "notifications/NotificationController.h"
#include "support/NotificationKit.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"
#include "support/AnalyticsKit.h"
#include "support/AllocationCounter.h"  // the one counter of this test program

using engine::DateTime;
using engine::FileUtil;
using engine::Log;
using engine::Prefs;

namespace {

std::string Fixture(const std::string& name) { return save_kit::Fixture("data", name); }

// Stamp written into the fixture files: 2026-01-01 00:00 local.
constexpr double kFixtureStamp = 820540800.0;

// Members are destroyed in reverse order, so the subscription goes first, then the engine, and the
// clock and the folder outlive both. Keep that order: OnDataLoaded is a static event that does not
// end with the fixture, and its handler writes to loadedEvents through this.
struct FactoryFixture : ::testing::Test {
    TempDataFolder folder;
    save_kit::ScopedClock clock{DateTime::FromCivil(2026, 1, 1, 2, 0, 0)};  // two hours after the fixtures
    engine::Engine eng;
    GamePlayResource* res = nullptr;
    DataFactory* df = nullptr;
    int loadedEvents = 0;
    engine::Subscription onLoaded;

    // The configuration is added before the manager, and the subscription comes before a first
    // load can raise the event. LoadDataGame is left to the test, which may have to write a file
    // first. The log is cleared last, so a test counts its own lines and none from the set-up.
    void SetUp() override {
        res = save_kit::AddBuiltInConfig(eng);
        df = eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
        onLoaded = DataFactory::OnDataLoaded.Subscribe([this] { ++loadedEvents; });
        analyticskit::Clear();
        Log::Clear();
    }
    std::string SavePath() const { return folder.File("data.dat"); }
    // ASSERT_TRUE returns from this helper alone, so after a failed write the calling test is
    // marked as failed but runs on.
    void WriteSave(const std::string& bytes) const { ASSERT_TRUE(FileUtil::WriteAllText(SavePath(), bytes)); }
    // A restart: a new manager over the same data folder.
    DataFactory* Restart() {
        // One frame runs between destroying the old manager and creating the new one, so that the
        // two do not overlap. df points to another object afterwards: a reference taken into the
        // old df->GD is dead, so copy what must be compared across a restart. Nothing is saved on
        // the way; the write-failure test relies on that.
        eng.Destroy(df->ObjectPtr());
        eng.RunFrames(1);
        df = eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
        df->LoadDataGame();
        return df;
    }
    // Shared by the tests that start from nothing and those that fall back to nothing, so it looks
    // at what a load leaves outside the record too: the preference and the analytics property.
    void ExpectNewPlayer() const {
        EXPECT_EQ(df->GD.Gold, 600);
        EXPECT_EQ(df->GD.Gem, 0);
        EXPECT_EQ(df->GD.SlotUnlockedCount, 5);
        EXPECT_FALSE(df->GD.DoneHardTut);
        EXPECT_EQ(Prefs::GetInt("NewUserLab"), 1);
        EXPECT_EQ(analyticskit::UserProperty("stage_user"), "1");
    }
};

}  // namespace

TEST_F(FactoryFixture, NoFileAndNoLegacyCopyStartsANewPlayer) {
    df->LoadDataGame();
    ExpectNewPlayer();
    EXPECT_FALSE(df->CheckCalcOfflineTime);
    EXPECT_EQ(df->OfflineSeconds, 0);
    EXPECT_TRUE(df->DataLoaded);
    EXPECT_EQ(loadedEvents, 1);
    // A fresh record gets one skill entry for each row of the configuration table, so the expected
    // size is read from the table and not written here as a number.
    EXPECT_EQ(df->GD.skillInfor.size(), res->SkillGames.size());
    EXPECT_TRUE(Log::Contains("Load data game done..."));
    EXPECT_EQ(df->dataPath, engine::DataFolder::File("data.dat"));
}

TEST_F(FactoryFixture, DeviceIdIsLoggedOnlyInTesterBuilds) {
    const std::string id = engine::Device::UniqueId();
    ASSERT_FALSE(id.empty());
    // SetUp cleared the log after the first manager was created. A restart brings creation and
    // load under the log again, so the id is looked for in the lines of both steps.
    Restart();
#ifdef GARDEN_TESTER_BUILD
    EXPECT_TRUE(Log::Contains("Device id " + id));
#else
    // The bare id is searched for as well as the phrase, so an id logged under other words would
    // also fail here.
    EXPECT_FALSE(Log::Contains(id)) << "no device id in release logs";
    EXPECT_FALSE(Log::Contains("Device id"));
#endif
}

TEST_F(FactoryFixture, GoodFileLoadsWithItsOfflineTime) {
    Prefs::SetInt("NewUserLab", 1);
    WriteSave(Fixture("good.dat"));
    df->LoadDataGame();
    const GameData& gd = df->GD;
    EXPECT_EQ(gd.Gold, 12345.5);
    EXPECT_EQ(gd.Gem, 77);
    EXPECT_EQ(gd.CurrentStage, 41);
    EXPECT_EQ(gd.GridPlant[3], 5);
    EXPECT_EQ(gd.PlantBuyCount[2], 7);
    EXPECT_TRUE(gd.PlantVideoBuy[0]);
    EXPECT_EQ(gd.LabResearch.Manual.Level, 5);
    EXPECT_EQ(gd.DailyMission.at(1).Quantity(), 2);
    EXPECT_EQ(gd.Achievement.ProgressUnlockSlot.Quantity, 3);
    EXPECT_EQ(gd.Achievement.AchieGetPlantID3, 2);  // absent in the file: default
    EXPECT_EQ(gd.skillInfor.at(0).id, res->SkillGames[0].Id);
    EXPECT_EQ(gd.skillInfor.at(0).stateSkill, StateSkill::Unlock);  // 100004 was unlocked at level 3
    EXPECT_TRUE(df->CheckCalcOfflineTime);
    EXPECT_DOUBLE_EQ(df->OfflineSeconds, Extensions::NowStamp() - kFixtureStamp);
    // The clock stands at 02:00 and the file was stamped at 00:00, so 7200 seconds passed. The
    // check above ties the figure to NowStamp; this one fixes the number itself, so a shift in the
    // base of the stamps, which the fixture files share, would show.
    EXPECT_DOUBLE_EQ(df->OfflineSeconds, 7200);
    EXPECT_FALSE(Log::Contains("[DataFactory]"));
}

TEST_F(FactoryFixture, SaveThenLoadGivesTheSameRecordAndTheTimeBetween) {
    df->LoadDataGame();
    // Without this mark the restart below would throw the record away and start a new player, as
    // RecordWithoutTheFirstTutorialStartsOver shows.
    df->GD.DoneHardTut = true;
    df->GD.Gem = 31;
    df->GD.HighestPlantLevel = 9;
    // 17.25 has an exact binary form, so the comparison of whole records below needs no tolerance.
    df->GD.GoldenPlantTime = 17.25f;
    df->GD.LabResearch.Water = 400;
    ASSERT_TRUE(df->Save());
    // Copied after the save, so that whatever Save puts into the record is in the copy too, and by
    // value, because Restart destroys the manager that holds the record.
    const GameData saved = df->GD;
    std::string bytes = FileUtil::ReadAllText(SavePath());
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes.front(), '{');  // not readable without the key
    EXPECT_FALSE(engine::JsonUtil::Parse(bytes, "probe"));

    clock->Advance(3600);
    Restart();
    EXPECT_EQ(df->GD, saved);
    EXPECT_TRUE(df->CheckCalcOfflineTime);
    EXPECT_DOUBLE_EQ(df->OfflineSeconds, 3600);

    // Saves in a row, the record changing shape between them: each file holds its own save.
    df->GD.Gem = 7;
    df->GD.skillInfor.assign(3, SkillInfor(4, 2, StateSkill::Lock));
    df->GD.DailyMission.clear();
    df->GD.GridPlant[0] = 12;
    ASSERT_TRUE(df->Save());
    // The file is read with the kit and not through a load, because a load brings the lists to the
    // shape the configuration asks for and would hide what was written.
    GameData onDisk;
    ASSERT_TRUE(save_kit::ReadSaveFile(SavePath(), onDisk));
    EXPECT_EQ(onDisk.Gem, 7);
    EXPECT_EQ(onDisk.skillInfor.size(), 3u);
    EXPECT_TRUE(onDisk.DailyMission.empty());
    df->GD.Gem = 1234567;
    // The lists shrink while Gem grows from one digit to seven. Leftovers of the longer lists in a
    // reused buffer, or a length kept from the save before, would show in the file.
    df->GD.skillInfor.resize(1);
    df->GD.skillInfor[0].level = 9;
    df->GD.DailyMission.resize(2);
    df->GD.GridPlant[0] = -1;
    clock->Advance(60);
    ASSERT_TRUE(df->Save());
    const GameData second = df->GD;
    // Emptied before the second read, so that no value of the first can pass for one that was read
    // now.
    onDisk = GameData();
    ASSERT_TRUE(save_kit::ReadSaveFile(SavePath(), onDisk));
    EXPECT_EQ(onDisk, second);
    EXPECT_EQ(onDisk.Gem, 1234567);
    ASSERT_EQ(onDisk.skillInfor.size(), 1u);
    EXPECT_EQ(onDisk.skillInfor[0].level, 9);
    EXPECT_EQ(onDisk.DailyMission.size(), 2u);
    EXPECT_EQ(onDisk.GridPlant[0], -1);
    ASSERT_TRUE(save_kit::ReadSaveFile(SavePath() + ".bak", onDisk));  // the save before it
    EXPECT_EQ(onDisk.Gem, 7);
    EXPECT_EQ(onDisk.skillInfor.size(), 3u);
    clock->Advance(30);
    Restart();
    EXPECT_EQ(df->GD.Gem, 1234567);
    // The clock moved 60 seconds before the second save and 30 after it. The result is 30 and not
    // 90: time away counts from the newest save.
    EXPECT_DOUBLE_EQ(df->OfflineSeconds, 30);
}

TEST_F(FactoryFixture, ClockSetBackGivesANegativeOfflineTime) {
    WriteSave(Fixture("good.dat"));
    clock->SetLocal(DateTime::FromCivil(2025, 12, 1));  // 31 days before the save
    df->LoadDataGame();
    EXPECT_TRUE(df->CheckCalcOfflineTime);
    // The sign is kept: from 1 December back to the stamp of 1 January are 31 days of 86400
    // seconds, and the loader does not cut the result to 0.
    EXPECT_DOUBLE_EQ(df->OfflineSeconds, -31 * 86400.0);
}

TEST_F(FactoryFixture, UnusableFilesAreKeptAsideAndFallBack) {
    // The rows give the order of fallback for an unusable file. With backup and legacy copy both
    // present the backup wins (stage 41), the legacy copy comes next (17), and with neither a new
    // player starts.
    struct Case {
        const char* fixture;
        bool withLegacy;
        bool withBackup;
        int wantStage;  // -1: a new player
    };
    // good.dat holds stage 41, the legacy copy stage 17.
    for (Case c : {Case{"other-key.dat", false, false, -1}, Case{"other-key.dat", true, false, 17},
                   Case{"truncated.dat", false, false, -1}, Case{"truncated.dat", true, true, 41}}) {
        SCOPED_TRACE(c.fixture);
        FileUtil::DeleteFolderContents(folder.Path());
        // The four rows share one fixture. The folder is emptied first and the preferences are
        // read again after it, which drops the legacy copy of the row before. Otherwise the third
        // row, which wants a new player, would load stage 17.
        Prefs::Reload();
        if (c.withLegacy) Prefs::SetString(Constants::PP_PLAYER_DATA, Fixture("legacy.json"));
        if (c.withBackup) {
            ASSERT_TRUE(FileUtil::WriteAllText(SavePath() + ".bak", Fixture("good.dat")));
        }
        const std::string broken = Fixture(c.fixture);
        WriteSave(broken);
        Log::Clear();
        df->LoadDataGame();
        EXPECT_TRUE(df->DataLoaded);
        EXPECT_EQ(Log::Count("[DataFactory] save file"), 1u);
        EXPECT_FALSE(FileUtil::Exists(SavePath()));
        // The unusable file is moved with its bytes unchanged. The number is 1 in each row because
        // the folder was emptied at the start of the row.
        EXPECT_EQ(FileUtil::ReadAllText(SavePath() + ".broken-1"), broken);
        if (c.wantStage < 0) {
            ExpectNewPlayer();
            EXPECT_FALSE(df->CheckCalcOfflineTime);
        } else {
            EXPECT_EQ(df->GD.CurrentStage, c.wantStage);
            EXPECT_TRUE(df->CheckCalcOfflineTime);
        }
    }
}

TEST_F(FactoryFixture, ABrokenFileNeverOverwritesAnotherKeptAside) {
    for (int round = 1; round <= 3; ++round) {
        // The round number at the end makes the three files differ, so the check after the loop
        // can tell that the first one was not replaced by a later one.
        WriteSave(Fixture("truncated.dat") + std::to_string(round));
        df->LoadDataGame();
        EXPECT_TRUE(FileUtil::Exists(SavePath() + ".broken-" + std::to_string(round)));
    }
    EXPECT_EQ(FileUtil::ReadAllText(SavePath() + ".broken-1"), Fixture("truncated.dat") + "1");
}

TEST_F(FactoryFixture, LegacyCopyOnlyIsReadWithItsOfflineDate) {
    Prefs::SetString(Constants::PP_PLAYER_DATA, Fixture("legacy.json"));
    df->LoadDataGame();
    EXPECT_TRUE(Log::Contains("Loading Data..."));
    EXPECT_EQ(df->GD.Gold, 4321);
    EXPECT_EQ(df->GD.CurrentStage, 17);
    EXPECT_EQ(df->GD.TimeOffline, DateTime::FromCivil(2026, 1, 1, 10, 0, 0));
    // The clock stands at 02:00, eight hours before the legacy stamp: a clock set back.
    EXPECT_TRUE(df->CheckCalcOfflineTime);
    EXPECT_DOUBLE_EQ(df->OfflineSeconds, -8 * 3600.0);
    clock->SetLocal(DateTime::FromCivil(2026, 1, 1, 10, 30, 0));
    // Nothing was saved since the first load, so this one reads the legacy copy again. From 10:00
    // in the record to 10:30 on the clock are 1800 seconds.
    df->LoadDataGame();
    EXPECT_DOUBLE_EQ(df->OfflineSeconds, 1800);
    // Read only: never written or removed.
    df->Save();
    EXPECT_EQ(Prefs::GetString(Constants::PP_PLAYER_DATA), Fixture("legacy.json"));
}

TEST_F(FactoryFixture, GarbledLegacyCopyStartsANewPlayer) {
    // The text breaks off after a readable Gold of 5. ExpectNewPlayer wants 600, so no part of a
    // half-read record may stay behind.
    Prefs::SetString(Constants::PP_PLAYER_DATA, "{\"Gold\": 5, \"Gem\":");
    df->LoadDataGame();
    EXPECT_TRUE(Log::Contains("legacy save record is garbled"));
    ExpectNewPlayer();
    EXPECT_FALSE(df->CheckCalcOfflineTime);
    EXPECT_TRUE(df->DataLoaded);
}

TEST_F(FactoryFixture, RecordWithoutTheFirstTutorialStartsOver) {
    WriteSave(Fixture("tutorial-not-done.dat"));
    df->LoadDataGame();
    ExpectNewPlayer();
    EXPECT_EQ(df->GD.CurrentStage, 0);
    EXPECT_EQ(df->GD.Gem, 0);
    // The offline figures of the thrown-away record stay, as the loader leaves them.
    EXPECT_TRUE(df->CheckCalcOfflineTime);
    EXPECT_DOUBLE_EQ(df->OfflineSeconds, 7200);
}

TEST_F(FactoryFixture, OlderRecordShapeIsGrownByTheMigration) {
    Prefs::SetInt("NewUserLab", 1);
    WriteSave(Fixture("old-shape.dat"));
    df->LoadDataGame();
    const GameData& gd = df->GD;
    ASSERT_EQ(gd.PlantBuyCount.size(), res->PlantDatas.size());  // 40 saved, 60 in the table
    EXPECT_EQ(gd.PlantBuyCount[0], 4);
    // Entries 40 to 59 are new and must count as not bought, while the saved ones keep their
    // place.
    EXPECT_EQ(gd.PlantBuyCount[59], 0);
    ASSERT_EQ(gd.PlantVideoBuy.size(), res->PlantDatas.size());
    EXPECT_TRUE(gd.PlantVideoBuy[1]);
    EXPECT_EQ(gd.WatchAdsCount, 0);
    EXPECT_EQ(gd.buyFastGen + gd.buyFairy, 7);
    ASSERT_EQ(gd.skillInfor.size(), 9u);
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(gd.skillInfor[i].id, res->SkillGames[i].Id);
    // The automatic line has to stay one below the shop line, so 4 over 3 becomes 3 - 1 = 2.
    EXPECT_EQ(gd.LabResearch.Auto.Level, 2);  // automatic 4 over shop 3
    EXPECT_EQ(gd.stageShowRate, 11);          // a key the older file lacks keeps its default
    EXPECT_EQ(gd.Gold, 900);
}

TEST_F(FactoryFixture, SaveBeforeTheLoadTouchesNothing) {
    // Before a load the record holds defaults and not the player's progress. Save therefore
    // refuses, whether there is no file yet or a good one that the defaults would replace.
    EXPECT_FALSE(df->Save());
    EXPECT_FALSE(FileUtil::Exists(SavePath()));
    WriteSave(Fixture("good.dat"));
    EXPECT_FALSE(df->Save());
    EXPECT_EQ(FileUtil::ReadAllText(SavePath()), Fixture("good.dat"));
}

TEST_F(FactoryFixture, EachSaveKeepsThePreviousFileAsBackup) {
    WriteSave(Fixture("good.dat"));
    df->LoadDataGame();
    df->GD.KeyEarn = 100;
    ASSERT_TRUE(df->Save());
    // Compared byte for byte: the backup is the previous file itself, not the record written a
    // second time.
    EXPECT_EQ(FileUtil::ReadAllText(SavePath() + ".bak"), Fixture("good.dat"));
    df->GD.KeyEarn = 101;
    ASSERT_TRUE(df->Save());
    // The backup serves for a missing file as well as for a broken one. It holds 100, because the
    // save of 101 put the file before it aside.
    FileUtil::DeleteFile(SavePath());  // the newest file lost: the backup has the save before it
    Restart();
    EXPECT_EQ(df->GD.KeyEarn, 100);
    EXPECT_TRUE(Log::Contains("loaded the backup"));
}

// Saves come at every wave start: once warm, a save of the same shape touches the heap not at all.
TEST_F(FactoryFixture, WarmSavesAllocateNothing) {
    df->LoadDataGame();
    df->GD.DoneHardTut = true;
    df->GD.Gem = 99;  // as many digits as the saves below
    ASSERT_TRUE(df->Save());
    // Two warm-up saves are needed, since the first has no earlier file to keep and so does not go
    // through the backup step.
    ASSERT_TRUE(df->Save());  // the first that keeps a backup
    bool saved = true;
    // Counting is switched on for the loop alone. The checks come after it, because a gtest check
    // inside could allocate and be counted with the saves.
    g_allocations = 0;
    g_counting = true;
    for (int gem = 10; gem < 15; ++gem) {
        df->GD.Gem = gem;
        // Save stands on the left of &&, so it still runs after an earlier failure and the number
        // of counted saves stays at five.
        saved = df->Save() && saved;
    }
    g_counting = false;
    EXPECT_TRUE(saved);
    EXPECT_EQ(g_allocations.load(), 0);
    GameData onDisk;
    ASSERT_TRUE(save_kit::ReadSaveFile(SavePath(), onDisk));
    EXPECT_EQ(onDisk.Gem, 14);
    ASSERT_TRUE(save_kit::ReadSaveFile(SavePath() + ".bak", onDisk));
    EXPECT_EQ(onDisk.Gem, 13);
}

TEST_F(FactoryFixture, WriteFailureIsLoggedAndKeepsTheLastGoodFile) {
    df->LoadDataGame();
    df->GD.DoneHardTut = true;
    df->GD.KeyEarn = 5;
    ASSERT_TRUE(df->Save());
    df->GD.KeyEarn = 6;
    // One write is made to fail. The file with 5 must survive it, the 6 stays in memory, and once
    // the failures are off the next save goes through.
    FileUtil::SimulateWriteFailures(1);
    Log::Clear();
    EXPECT_FALSE(df->Save());
    FileUtil::SimulateWriteFailures(0);
    EXPECT_TRUE(Log::Contains("saving failed"));
    EXPECT_EQ(df->GD.KeyEarn, 6);  // the record in memory is kept for the next trigger
    Restart();
    EXPECT_EQ(df->GD.KeyEarn, 5);
    df->GD.KeyEarn = 7;
    EXPECT_TRUE(df->Save());
    Restart();
    EXPECT_EQ(df->GD.KeyEarn, 7);
}

TEST_F(FactoryFixture, StageOutOfRangeInTheFileIsClamped) {
    df->LoadDataGame();
    df->GD.DoneHardTut = true;
    // Set in the record directly, because DataManager's setter would already limit the stage. The
    // limit under test is the one the load applies.
    df->GD.CurrentStage = 450;
    // A damaged file: an unlocked skill at the bottom of int, a lab line at the bottom too.
    ASSERT_FALSE(df->GD.skillInfor.empty());
    df->GD.skillInfor[0].stateSkill = StateSkill::Unlock;
    // At the lowest int a step such as level - 1 would overflow, so the load has to compare before
    // it calculates.
    df->GD.skillInfor[0].level = std::numeric_limits<int>::min();
    df->GD.LabResearch.Manual.Level = std::numeric_limits<int>::min();
    df->GD.LabResearch.Auto.Level = 1;
    df->Save();
    Restart();
    EXPECT_EQ(df->GD.CurrentStage, 299);
    EXPECT_EQ(df->GD.skillInfor[0].level, 1);
    EXPECT_EQ(df->GD.LabResearch.Manual.Level, 0);
    EXPECT_EQ(df->GD.LabResearch.Auto.Level, 0);  // never above the shop line
}

TEST_F(FactoryFixture, DailyResetRunsOncePerDayOfTheYear) {
    df->LoadDataGame();
    GameData& gd = df->GD;
    const int today = engine::WallClock::Current().Now().DayOfYear();
    // On 1 January the day of the year is 1, so yesterday is stored as 0. Any value other than
    // today's would do, as the reset asks whether the day differs.
    gd.LastOnlineDay = today - 1;
    gd.AdsShowCount = gd.WaterFreeCount = gd.GemFreeCount = 3;
    df->SetLastOnlineDay(today);
    EXPECT_EQ(df->LastOnlineDay(), today);
    EXPECT_EQ(gd.AdsShowCount + gd.WaterFreeCount + gd.GemFreeCount, 0);
    EXPECT_TRUE(gd.CanShowLoginReward);

    gd.AdsShowCount = 2;
    gd.CanShowLoginReward = false;
    df->SetLastOnlineDay(today);
    EXPECT_EQ(gd.AdsShowCount, 2);
    EXPECT_FALSE(gd.CanShowLoginReward);

    // Only the day of the year counts: the same date a year later is the same day.
    clock->SetLocal(DateTime::FromCivil(2027, 1, 1, 9, 0, 0));
    df->SetLastOnlineDay(1);
    EXPECT_EQ(gd.AdsShowCount, 2);
}

TEST_F(FactoryFixture, TheDailyResetDrawsTheDaysMissionsOnce) {
    df->LoadDataGame();
    GameData& gd = df->GD;
    const int today = engine::WallClock::Current().Now().DayOfYear();
    gd.LastOnlineDay = today - 1;
    // Five missions with one and the same ID, all claimed, make a list that cannot be mistaken for
    // the newly drawn one.
    gd.DailyMission = std::vector<DailyMissionPlayerData>(5, DailyMissionPlayerData(6));
    for (auto& m : gd.DailyMission) m.Claim = true;  // yesterday's, all claimed
    df->SetLastOnlineDay(today);
    ASSERT_EQ(gd.DailyMission.size(), 5u);
    EXPECT_EQ(gd.DailyMission[0].ID, 0);
    EXPECT_TRUE(gd.DailyMission[0].Done);  // logging in asks for 1
    EXPECT_EQ(gd.DailyMission[1].ID, 1);
    for (const auto& m : gd.DailyMission) EXPECT_FALSE(m.Claim);

    // The same day keeps the list and its progress.
    gd.DailyMission[1].SetQuantity(1);
    // A copy and not a reference, which would follow a new draw and make the comparison below
    // compare the list with itself.
    const auto kept = gd.DailyMission;
    df->SetLastOnlineDay(today);
    EXPECT_EQ(gd.DailyMission, kept);

    // A list that is not five missions is drawn again, with one line; an empty one quietly.
    gd.DailyMission.resize(3);
    Log::Clear();
    df->SetLastOnlineDay(today);
    EXPECT_EQ(gd.DailyMission.size(), 5u);
    EXPECT_EQ(Log::Count("3 daily missions saved; a new set is drawn"), 1u);
    gd.DailyMission.clear();
    Log::Clear();
    df->SetLastOnlineDay(today);
    EXPECT_EQ(gd.DailyMission.size(), 5u);
    EXPECT_FALSE(Log::Contains("daily missions saved"));
}

TEST_F(FactoryFixture, WatchedVideoCountSaves) {
    df->LoadDataGame();
    df->GD.DoneHardTut = true;
    EXPECT_EQ(df->TotalWatchedVideoAds(), -1);
    // The count starts at -1, so the first video brings it to 0. No Save is called here: the
    // setter has to write the file itself for the restart to find it.
    df->SetTotalWatchedVideoAds(df->TotalWatchedVideoAds() + 1);
    Restart();
    EXPECT_EQ(df->TotalWatchedVideoAds(), 0);
}

TEST_F(FactoryFixture, UserTypeIsTheClassificationsText) {
    EXPECT_EQ(df->UserType(), "");
    auto* classify = eng.CreateObject("UserClassifyData")->AddComponent<UserClassifyData>();
    eng.RunFrames(1);
    classify->userType = "whale";
    EXPECT_EQ(df->UserType(), "whale");
    df->SetUserType("other");  // setting does nothing
    EXPECT_EQ(df->UserType(), "whale");
}

TEST_F(FactoryFixture, CollapsibleBannerCountIsDrawnAtLoad) {
    res->collapsibeBannerConfig.useCollapsibeBanner = true;
    res->collapsibeBannerConfig.minWave = 4;
    res->collapsibeBannerConfig.maxWave = 6;
    // The draw happens again at each load. Ten loads look for a value outside 4 to 6, both ends
    // included.
    for (int i = 0; i < 10; ++i) {
        df->LoadDataGame();
        EXPECT_GE(df->totalPlayingWave, 4);
        EXPECT_LE(df->totalPlayingWave, 6);
    }
}

TEST_F(FactoryFixture, NotificationsAndMemoryCleanUp) {
    notification_kit::Devices devices;
    const auto& scheduler = *devices.scheduler;
    auto* notes = eng.CreateObject("NotificationController")->AddComponent<NotificationController>();
    // Scheduled before the first frame. The resume that the engine sends at start-up must remove
    // it, like one that a run before this one left behind.
    notes->SendNotification("left from the last run", "", clock->Now().AddSeconds(3600), false, 0);
    eng.RunFrames(1);  // Start, and the resume the engine sends at start-up
    EXPECT_TRUE(scheduler.Scheduled().empty());
    EXPECT_EQ(df->CleanUpCount(), 1);
    // One clean-up ran at the start, and two whole intervals in steps of one second add two more,
    // which makes three.
    eng.RunFor(2 * DataFactory::CleanUpInterval, 1.0);
    EXPECT_EQ(df->CleanUpCount(), 3);

    // One on show, one still to come.
    notes->SendNotification("shown", "", clock->Now(), false, 0);
    notes->SendNotification("waiting", "", clock->Now().AddSeconds(3600), false, 0);
    devices.scheduler->ShowDue();
    ASSERT_EQ(scheduler.Displayed().size(), 1u);
    eng.SetPaused(true);  // shown ones only
    EXPECT_TRUE(scheduler.Displayed().empty());
    ASSERT_EQ(scheduler.Scheduled().size(), 1u);
    EXPECT_EQ(scheduler.Scheduled()[0].request.title, "waiting");
    eng.SetPaused(false);  // and the scheduled ones on resume
    EXPECT_TRUE(scheduler.Scheduled().empty());
}

// A process killed at any moment of a save loop leaves a file that loads with the last
// confirmed progress or the one being written.
TEST_F(FactoryFixture, KilledInTheMiddleOfSavingAlwaysLeavesAReadableFile) {
    // A fixed seed gives the same row of delays in each run, though where exactly a kill lands
    // still depends on the system.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delayUs(200, 6000);
    int confirmed = 0;  // progress the last round's load gave
    for (int round = 0; round < 20; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // The child gets a copy of the manager in memory but works on the same data folder, so the
        // parent finds there what the child wrote.
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            Log::SetEchoLevel(int(engine::LogLevel::Exception) + 1);
            df->LoadDataGame();
            df->GD.DoneHardTut = true;
            for (int32_t k = df->GD.KeyEarn + 1;; ++k) {
                df->GD.KeyEarn = k;
                // A number goes into the pipe only after its Save returned true. The child leaves
                // with _exit, because a return from the test body would run the fixture's clean-up
                // and the remaining tests in a second process.
                if (df->Save() && ::write(fds[1], &k, sizeof k) != sizeof k) ::_exit(2);
            }
        }
        ::close(fds[1]);
        // Wait for the child's first save (a forked sanitizer build starts slowly), then let it
        // run on for a random moment.
        int32_t last = confirmed, k = 0;
        // Blocks until the child confirms a save, or gives 0 bytes if the child died before that.
        // The latter works because the parent has closed its own writing end.
        if (::read(fds[0], &k, sizeof k) == sizeof k) last = k;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(pid, SIGKILL);
        // The child is waited for before the pipe is emptied. By then it can write no more, so the
        // loop below ends at the true last confirmed number.
        int status = 0;
        ::waitpid(pid, &status, 0);
        while (::read(fds[0], &k, sizeof k) == sizeof k) last = k;
        ::close(fds[0]);

        Log::Clear();
        df->LoadDataGame();
        SCOPED_TRACE("round " + std::to_string(round) + ", last confirmed " + std::to_string(last));
        EXPECT_TRUE(df->GD.DoneHardTut);
        EXPECT_GE(df->GD.KeyEarn, last);
        // If 7 was confirmed and the kill came during the save of 8, the load may give 7 or 8. It
        // gives 8 while 7 is still the last confirmed when the kill fell between the save and the
        // write to the pipe.
        EXPECT_LE(df->GD.KeyEarn, last + 1);
        EXPECT_FALSE(Log::Contains("kept as"));
        confirmed = df->GD.KeyEarn;
    }
    // Each round confirms at least one save and goes on from the progress on disk, so twenty
    // rounds reach 20 or more.
    EXPECT_GE(confirmed, 20);
}
