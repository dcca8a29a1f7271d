/*
 * Checks the file helpers against a folder of their own: every test builds a TempDataFolder first
 * and takes its paths from it. Most then write through one FileUtil call and read back through
 * another, so a wrong result may come from either side. The log and the totals are static state
 * that outlives a test. For that reason tests clear the log just before the calls they judge, and
 * compare totals by difference.
 */
#include <gtest/gtest.h>

#include "engine/DataFolder.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "support/TempDataFolder.h"

using engine::FileUtil;
using engine::Log;

// Nothing is handed from dir to DataFolder, so equal paths show that building a TempDataFolder
// redirects the static DataFolder.
TEST(DataFolder, FollowsOverrideAndJoinsNames) {
    TempDataFolder dir;
    EXPECT_EQ(engine::DataFolder::Path(), dir.Path());
    EXPECT_EQ(engine::DataFolder::File("LoginData/a.jsonl"), dir.Path() + "/LoginData/a.jsonl");
}

TEST(FileUtil, BytesSurviveNulAndRoundTrip) {
    TempDataFolder dir;
    // Zeros at the start, middle and end catch code that treats data as a C string, and 0x0A 0x0D
    // catches newline translation.
    std::vector<uint8_t> bytes{0x00, 0xFF, 0x41, 0x00, 0x0A, 0x0D, 0x00};
    ASSERT_TRUE(FileUtil::WriteAllBytes(dir.File("sub/b.dat"), bytes));  // parent made on demand
    EXPECT_EQ(FileUtil::ReadAllBytes(dir.File("sub/b.dat")), bytes);
    EXPECT_EQ(FileUtil::Size(dir.File("sub/b.dat")), 7);

    // The length of 3 is needed: without it the constructor stops at the NUL and the test would
    // cover only "a".
    std::string text("a\0b", 3);
    ASSERT_TRUE(FileUtil::WriteAtomic(dir.File("t.txt"), text));
    EXPECT_EQ(FileUtil::ReadAllText(dir.File("t.txt")), text);
}

TEST(FileUtil, MissingFileReadsEmptyWithoutLog) {
    TempDataFolder dir;
    Log::Clear();
    EXPECT_FALSE(FileUtil::TryReadAllText(dir.File("none")).has_value());
    EXPECT_EQ(FileUtil::ReadAllText(dir.File("none")), "");
    EXPECT_TRUE(FileUtil::ReadLines(dir.File("none")).empty());
    EXPECT_EQ(FileUtil::ReadFirstLine(dir.File("none")), "");
    // -1 keeps a missing file apart from an empty one, whereas ReadAllText above gives "" and
    // cannot tell them apart.
    EXPECT_EQ(FileUtil::Size(dir.File("none")), -1);
    EXPECT_TRUE(Log::Lines().empty());
    // A folder where a file is expected is an error worth a line.
    EXPECT_FALSE(FileUtil::TryReadAllText(dir.Path()).has_value());
    EXPECT_EQ(Log::Count("[File] cannot read"), 1u);
}

TEST(FileUtil, AppendAndLines) {
    TempDataFolder dir;
    std::string f = dir.File("EventData/e.jsonl");
    // The three appends end in LF, CRLF and nothing; ReadLines must give each line without its
    // terminator. The EventData folder is not made here, so the first append has to create it.
    ASSERT_TRUE(FileUtil::AppendText(f, "{\"a\":1}\n"));
    ASSERT_TRUE(FileUtil::AppendText(f, "{\"b\":2}\r\n"));
    ASSERT_TRUE(FileUtil::AppendText(f, "tail"));
    EXPECT_EQ(FileUtil::ReadLines(f), (std::vector<std::string>{"{\"a\":1}", "{\"b\":2}", "tail"}));
    EXPECT_EQ(FileUtil::ReadFirstLine(f), "{\"a\":1}");
    // WriteAllText replaces the three earlier lines, and the blank line in the middle must survive
    // as an empty entry.
    ASSERT_TRUE(FileUtil::WriteAllText(f, "x\n\ny\n"));
    EXPECT_EQ(FileUtil::ReadLines(f), (std::vector<std::string>{"x", "", "y"}));  // no phantom last line
}

TEST(FileUtil, AtomicWriteKeepsOldFileOnFailure) {
    TempDataFolder dir;
    std::string f = dir.File("data.dat");
    ASSERT_TRUE(FileUtil::WriteAtomic(f, "old save"));

    Log::Clear();
    // Arms one failure only, which the next write uses up; the last write of this test relies on
    // that to succeed.
    FileUtil::SimulateWriteFailures(1);  // disk fills half way through the temporary
    EXPECT_FALSE(FileUtil::WriteAtomic(f, "new save that does not fit"));
    // The new text goes to f + ".tmp" first, so a failure there leaves the old file whole, and the
    // half-written temporary is removed.
    EXPECT_EQ(FileUtil::ReadAllText(f), "old save");
    EXPECT_FALSE(FileUtil::Exists(f + ".tmp"));
    EXPECT_EQ(Log::Count("[File] cannot write"), 1u);

    // A real failure: the temporary cannot be made because a folder is in its place.
    ASSERT_TRUE(FileUtil::CreateDirectory(f + ".tmp"));
    EXPECT_FALSE(FileUtil::WriteAtomic(f, "new"));
    EXPECT_EQ(FileUtil::ReadAllText(f), "old save");
    // The blocking folder has to go before the last write, which needs the same temporary name.
    ASSERT_TRUE(FileUtil::DeleteDirectory(f + ".tmp"));

    EXPECT_TRUE(FileUtil::WriteAtomic(f, "new save"));
    EXPECT_EQ(FileUtil::ReadAllText(f), "new save");
}

TEST(FileUtil, WritesFailCleanlyUnderAFile) {
    TempDataFolder dir;
    // "plain" is a file, so no path below it can be made. The three calls that follow each fail
    // and log one line, which gives the 3.
    ASSERT_TRUE(FileUtil::WriteAllText(dir.File("plain"), "x"));
    Log::Clear();
    EXPECT_FALSE(FileUtil::WriteAtomic(dir.File("plain/inner.txt"), "y"));
    EXPECT_FALSE(FileUtil::AppendText(dir.File("plain/inner.txt"), "y"));
    EXPECT_FALSE(FileUtil::CreateDirectory(dir.File("plain")));
    EXPECT_EQ(Log::Lines().size(), 3u);
}

TEST(FileUtil, FolderListingCountingAndCleanup) {
    TempDataFolder dir;
    std::string d = dir.File("adinhouse");
    ASSERT_TRUE(FileUtil::CreateDirectory(d));
    ASSERT_TRUE(FileUtil::CreateDirectory(d));  // already there is fine
    // Written out of order, b before a, so that the listing below proves it sorts. It also returns
    // bare names and leaves out the nested folder.
    FileUtil::WriteAllText(d + "/b.jsonl", "1");
    FileUtil::WriteAllText(d + "/a.jsonl", "2");
    FileUtil::WriteAllText(d + "/c.png", "3");
    FileUtil::CreateDirectory(d + "/nested");
    EXPECT_EQ(FileUtil::ListFiles(d), (std::vector<std::string>{"a.jsonl", "b.jsonl", "c.png"}));
    EXPECT_EQ(FileUtil::ListFiles(d, ".jsonl"), (std::vector<std::string>{"a.jsonl", "b.jsonl"}));
    EXPECT_EQ(FileUtil::CountFiles(d), 3u);
    EXPECT_TRUE(FileUtil::ListFiles(dir.File("missing")).empty());

    ASSERT_TRUE(FileUtil::Rename(d + "/a.jsonl", d + "/b.jsonl"));  // replaces
    EXPECT_EQ(FileUtil::ReadAllText(d + "/b.jsonl"), "2");
    EXPECT_FALSE(FileUtil::Exists(d + "/a.jsonl"));
    EXPECT_TRUE(FileUtil::DeleteFile(d + "/b.jsonl"));
    EXPECT_TRUE(FileUtil::DeleteFile(d + "/b.jsonl"));  // already gone
    // A missing file counts as deleted, but a folder is refused and stays, so c.png and nested are
    // what DeleteFolderContents still has to remove.
    EXPECT_FALSE(FileUtil::DeleteFile(d + "/nested"));  // not a file

    EXPECT_TRUE(FileUtil::DeleteFolderContents(d));
    EXPECT_TRUE(FileUtil::DirectoryExists(d));
    EXPECT_EQ(FileUtil::CountFiles(d), 0u);
    EXPECT_FALSE(FileUtil::DirectoryExists(d + "/nested"));
    EXPECT_TRUE(FileUtil::DeleteDirectory(d));
    EXPECT_FALSE(FileUtil::DirectoryExists(d));
}

// The totals a benchmark reads: a missing file is no read; an atomic write is a write and a
// durable one.
TEST(FileUtil, TotalsCountReadsWritesAndDurableWrites) {
    TempDataFolder dir;
    const auto before = engine::FileUtil::Totals();
    engine::FileUtil::WriteAllText(dir.File("a.txt"), "one\n");
    engine::FileUtil::AppendText(dir.File("a.txt"), "two\n");
    engine::FileUtil::WriteAtomic(dir.File("b.txt"), "b");
    engine::FileUtil::ReadAllText(dir.File("a.txt"));
    engine::FileUtil::ReadFirstLine(dir.File("a.txt"));
    engine::FileUtil::ReadAllText(dir.File("missing.txt"));
    const auto after = engine::FileUtil::Totals();
    // Reads: ReadAllText and ReadFirstLine on a.txt make 2. Writes: WriteAllText, AppendText and
    // WriteAtomic make 3, of which only the last is durable.
    EXPECT_EQ(after.reads - before.reads, 2);
    EXPECT_EQ(after.writes - before.writes, 3);
    EXPECT_EQ(after.durableWrites - before.durableWrites, 1);
}
