/*
 * Checks the Prefs key-value store: typed values live in memory, Save writes them to one file in
 * the data folder, and Reload drops the memory and reads that file again, which plays the part of
 * a restart. The store is static, so each test first creates a TempDataFolder to get a place of
 * its own. Write totals, simulated write failures and log counts show when the file is touched and
 * what is reported if it cannot be read or written.
 */
#include <gtest/gtest.h>

#include "engine/DataFolder.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "support/TempDataFolder.h"

using engine::FileUtil;
using engine::Log;
using engine::Prefs;

TEST(Prefs, DefaultsAndKinds) {
    TempDataFolder dir;
    EXPECT_EQ(Prefs::GetInt("RANDOM_DRONE", -1), -1);  // unset must not read as 0
    EXPECT_FALSE(Prefs::HasKey("RANDOM_DRONE"));
    Prefs::SetInt("RANDOM_DRONE", 0);
    EXPECT_EQ(Prefs::GetInt("RANDOM_DRONE", -1), 0);
    Prefs::SetString("CountryCode", "");
    EXPECT_TRUE(Prefs::HasKey("CountryCode"));
    EXPECT_EQ(Prefs::GetString("CountryCode", "VN"), "");
    // A key holds one kind; asking for another gives the default.
    EXPECT_EQ(Prefs::GetInt("CountryCode", 7), 7);
    EXPECT_EQ(Prefs::GetString("RANDOM_DRONE", "x"), "x");
    Prefs::DeleteKey("RANDOM_DRONE");
    EXPECT_FALSE(Prefs::HasKey("RANDOM_DRONE"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("CountryCode"));
}

TEST(Prefs, SurviveARestartOnlyWhenSaved) {
    TempDataFolder dir;
    Prefs::SetInt("DoneHardTut", 1);
    Prefs::SetFloat("volume", 1.0f);
    Prefs::SetFloat("ratio", 0.25f);
    // The value is JSON text itself. It must come back as the same string, with its quotes intact
    // and 42.0 not reformatted.
    Prefs::SetString("rova_level_duration", "{\"k\":42.0}");
    // The length is given because a string built from the bare literal would stop at the NUL.
    Prefs::SetString("name", std::string("a\0b", 3));
    EXPECT_TRUE(Prefs::IsDirty());
    ASSERT_TRUE(Prefs::Save());
    EXPECT_FALSE(Prefs::IsDirty());
    // Set after the save, so it exists only in memory and the reload must lose it.
    Prefs::SetInt("unsaved", 5);

    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("DoneHardTut"), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 1.0f);  // still a float after "1.0" on disk
    EXPECT_FLOAT_EQ(Prefs::GetFloat("ratio"), 0.25f);
    EXPECT_EQ(Prefs::GetString("rova_level_duration"), "{\"k\":42.0}");
    EXPECT_EQ(Prefs::GetString("name"), std::string("a\0b", 3));
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

// A save with nothing new writes nothing; a changed value, a changed kind, a removal or a lost
// file each make the next save write.
TEST(Prefs, SaveWritesOnlyWhatChanged) {
    TempDataFolder dir;
    Prefs::SetString("CountryCode", "");
    Prefs::SetInt("level", 3);
    ASSERT_TRUE(Prefs::Save());
    const std::string path = engine::DataFolder::File(Prefs::kFileName);
    // The steps run in order and build on each other. For example, "another int" leaves level at
    // 4, so storing 4.0 next changes only the kind, and that alone must cause a write.
    struct Step {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture; the path is handed in instead.
        void (*change)(const std::string& path);
        long writes;  // files written by the save that follows
    };
    const Step steps[] = {
        {"nothing", [](const std::string&) {}, 0},
        {"the same string", [](const std::string&) { Prefs::SetString("CountryCode", ""); }, 0},
        {"the same int", [](const std::string&) { Prefs::SetInt("level", 3); }, 0},
        {"another int", [](const std::string&) { Prefs::SetInt("level", 4); }, 1},
        {"the same number as a float", [](const std::string&) { Prefs::SetFloat("level", 4.0f); }, 1},
        {"a key removed", [](const std::string&) { Prefs::DeleteKey("level"); }, 1},
        {"an absent key removed", [](const std::string&) { Prefs::DeleteKey("level"); }, 0},
        {"the file lost", [](const std::string& p) { FileUtil::DeleteFile(p); }, 1},
    };
    for (const Step& step : steps) {
        step.change(path);
        // The total keeps growing, so only the difference counts. It is read after the change,
        // which leaves out file work done by the change itself.
        const long before = FileUtil::Totals().writes;
        EXPECT_TRUE(Prefs::Save()) << step.what;
        EXPECT_EQ(FileUtil::Totals().writes - before, step.writes) << step.what;
        // Holds for steps with no write too. After "the file lost" no value has changed, yet the
        // save must create the file again.
        EXPECT_TRUE(FileUtil::Exists(path)) << step.what;
    }
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("CountryCode", "VN"), "");
    EXPECT_FALSE(Prefs::HasKey("level"));
}

// Saving in the first folder puts k both in memory and on disk. The second folder must see
// neither, and without a call to Reload: the change of folder is enough.
TEST(Prefs, FollowTheDataFolder) {
    {
        TempDataFolder first;
        Prefs::SetInt("k", 1);
        Prefs::Save();
    }
    TempDataFolder second;
    EXPECT_FALSE(Prefs::HasKey("k"));
}

TEST(Prefs, CorruptFileIsSetAsideAndValuesStartEmpty) {
    const char* cases[] = {"{\"DoneHardTut\":1", "[1,2,3]", "", "\xff\xfe garbage"};
    for (const char* text : cases) {
        // A new folder for each case, so that a copy set aside earlier cannot satisfy the checks
        // below.
        TempDataFolder dir;
        std::string file = engine::DataFolder::File(Prefs::kFileName);
        ASSERT_TRUE(FileUtil::WriteAllText(file, text));
        Log::Clear();
        Prefs::Reload();
        EXPECT_FALSE(Prefs::HasKey("DoneHardTut")) << text;
        // Together the two counts mean a single line from Prefs, and that this line is the one
        // about the corrupt file.
        EXPECT_EQ(Log::Count("[Prefs]"), 1u) << text;
        EXPECT_EQ(Log::Count("is corrupt"), 1u) << text;
        // The broken file is moved, not copied: its text is found unchanged under the new name and
        // the old name is free for the next save.
        EXPECT_EQ(FileUtil::ReadAllText(file + ".corrupt"), text);
        EXPECT_FALSE(FileUtil::Exists(file));

        Prefs::SetInt("after", 2);  // the store works on
        ASSERT_TRUE(Prefs::Save());
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("after"), 2);
        EXPECT_EQ(FileUtil::ReadAllText(file + ".corrupt"), text);  // the broken copy is kept
    }
}

TEST(Prefs, UnusableValuesAreDroppedOthersKept) {
    TempDataFolder dir;
    FileUtil::WriteAllText(engine::DataFolder::File(Prefs::kFileName),
                           R"({"ok":3,"big":99999999999,"list":[1],"obj":{},"s":"t","f":1.5})");
    Log::Clear();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("ok"), 3);
    EXPECT_EQ(Prefs::GetString("s"), "t");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("f"), 1.5f);
    EXPECT_FALSE(Prefs::HasKey("big"));
    EXPECT_FALSE(Prefs::HasKey("list"));
    // The three are big, which does not fit a 32-bit int (the limit is 2147483647), list and obj.
    // They are reported in one line together, not one line each.
    EXPECT_EQ(Log::Count("3 unreadable value(s)"), 1u);
}

TEST(Prefs, FailedSaveReportsAndKeepsValues) {
    TempDataFolder dir;
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("a", 2);
    // Makes just the next write fail.
    engine::FileUtil::SimulateWriteFailures(1);
    Log::Clear();
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(Log::Contains("[Prefs] save failed"));
    // Still dirty, so a later Save tries again and the new value is not lost.
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    Prefs::Reload();
    // A failed write must leave the earlier file whole, so the reload finds 1 and not 2.
    EXPECT_EQ(Prefs::GetInt("a"), 1);  // the last good file
}

TEST(Prefs, NonFiniteFloatsStayReadable) {
    TempDataFolder dir;
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    // JSON has no NaN. The result is 0 and not the default 9, so the key was kept and the file
    // stayed readable.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("nan", 9.0f), 0.0f);
}
