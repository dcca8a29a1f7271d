#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "sdk/EventBackgroundService.h"
#include "sdk/ReadFileService.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/WriteFileService.h"
#include "support/AllocationCounter.h"  // the one file of tests_sdk that counts
#include "support/EventQueueKit.h"
#include "support/RovaLoopbackKit.h"

namespace Rova::Models {
// Failures show an event as its line.
inline void PrintTo(const EventItem& e, std::ostream* os) { *os << engine::JsonUtil::ToText(e); }
}  // namespace Rova::Models

using Rova::Models::EventItem;
using Rova::Models::Parameter;
using Rova::Services::ReadFileService;
using Rova::Services::WriteFileService;
using testsupport::RovaLoopbackKit;

namespace {

class PendingEventFiles : public ::testing::Test {
protected:
    static EventItem Event(const std::string& id) { return EventItem("e", {Parameter("id", id)}); }
    static std::string Line(const std::string& id) {
        return R"({"eventName":"e","parameters":[{"name":"id","value":")" + id + R"("}]})";
    }
    std::string Folder() const { return kit.data.File("EventData"); }
    std::vector<std::string> Files() const { return engine::FileUtil::ListFiles(Folder()); }
    void Put(const std::string& name, const std::string& text) { engine::FileUtil::WriteAllText(Folder() + "/" + name, text); }
    // One replay; each batch sent is answered by `accept` (all taken when absent). The ids sent,
    // one list per batch.
    std::vector<std::vector<std::string>> Replay(std::function<bool(const std::vector<EventItem>&)> accept = {}) {
        std::vector<std::vector<std::string>> sent;
        for (auto& batch : ReplayBatches(std::move(accept))) {
            std::vector<std::string> ids;
            for (auto& e : batch) ids.push_back(e.parameters.empty() ? "" : e.parameters[0].value);
            sent.push_back(ids);
        }
        return sent;
    }
    // The same, giving the batches whole.
    std::vector<std::vector<EventItem>> ReplayBatches(std::function<bool(const std::vector<EventItem>&)> accept = {}) {
        std::vector<std::vector<EventItem>> sent;
        auto send = [&](const std::vector<EventItem>& batch, std::function<void(bool)> done) {
            sent.push_back(batch);
            done(accept ? accept(batch) : true);
        };
        auto h = kit.core->StartCoroutine(ReadFileService::ReadFiles(kit.data.Path(), send, 15));
        kit.Pump([h] { return !h.IsRunning(); });
        return sent;
    }
    static bool Refuse(const std::vector<EventItem>&) { return false; }
    // The pause save of what is queued, as the game runs it: stamped, cut into pages, each written.
    void SaveQueued(const std::vector<EventItem>& events) {
        eventkit::Clear();
        for (const auto& e : events) Rova::Core::RovaBehaviour::AddLogRequestToQueue(e);
        ASSERT_TRUE(Rova::Services::EventBackgroundService::SaveEventQueueToFileSync(*kit.core));
    }
    static EventItem Stamped(const std::string& id, const std::string& channel = "store") {
        return EventItem("e", {Parameter("id", id), Parameter("installChannel", channel)});
    }
    void SetNow(int day, int hour, int minute) {
        kit.clock->SetUtc(engine::DateTime::FromCivil(2026, 3, day, hour, minute, 0, engine::DateTime::Kind::Utc));
    }

    RovaLoopbackKit kit;
};

}  // namespace

TEST_F(PendingEventFiles, APageIsOneFileOfOneLinePerEventNamedForTheUtcTime) {
    EXPECT_FALSE(WriteFileService::WriteFileSync(kit.data.Path(), {}));
    EXPECT_FALSE(engine::FileUtil::DirectoryExists(Folder())) << "an empty page writes nothing";
    const auto second = engine::DateTime::FromCivil(2025, 3, 14, 9, 30, 5, engine::DateTime::Kind::Utc);
    kit.clock->SetUtc(engine::DateTime(second.Ticks() + 42 * 10'000, engine::DateTime::Kind::Utc));  // and 42 ms
    ASSERT_TRUE(WriteFileService::WriteFileSync(kit.data.Path(), {Event("a"), Event("b"), Event("c")}));
    EXPECT_EQ(Files(), (std::vector<std::string>{"20250314_093005_042.jsonl"}));
    EXPECT_EQ(engine::FileUtil::ReadAllText(Folder() + "/20250314_093005_042.jsonl"),
              Line("a") + "\n" + Line("b") + "\n" + Line("c") + "\n");
}

// Each line is the compact form of its own event, whatever the events before it held.
TEST_F(PendingEventFiles, EachLineIsItsEventAloneInCompactForm) {
    SetNow(20, 12, 0);
    const std::vector<EventItem> page{
        EventItem("a", {Parameter("x", "1"), Parameter("y", "2"), Parameter("z", "3")}),
        EventItem("b"),
        EventItem("q\"\n", {Parameter("n\\", "\x01\xFF")}),
        EventItem("c", {Parameter("x", "a value of more than fifteen bytes"), Parameter("y", "")}),
        EventItem("d", {Parameter("x", "1"), Parameter("y", "2"), Parameter("z", "3"), Parameter("w", "4")}),
    };
    const std::string expected =
        R"({"eventName":"a","parameters":[{"name":"x","value":"1"},{"name":"y","value":"2"},{"name":"z","value":"3"}]})" "\n"
        R"({"eventName":"b","parameters":[]})" "\n"
        R"({"eventName":"q\"\n","parameters":[{"name":"n\\","value":"\u0001)" "\xEF\xBF\xBD" R"("}]})" "\n"
        R"({"eventName":"c","parameters":[{"name":"x","value":"a value of more than fifteen bytes"},{"name":"y","value":""}]})" "\n"
        R"({"eventName":"d","parameters":[{"name":"x","value":"1"},{"name":"y","value":"2"},{"name":"z","value":"3"},{"name":"w","value":"4"}]})" "\n";
    EXPECT_EQ(WriteFileService::PageText(page), expected);
    ASSERT_TRUE(WriteFileService::WriteFileSync(kit.data.Path(), page));
    EXPECT_EQ(engine::FileUtil::ReadAllText(Folder() + "/20260320_120000_000.jsonl"), expected);
    EXPECT_EQ(WriteFileService::PageText({EventItem("b")}), R"({"eventName":"b","parameters":[]})" "\n");
}

TEST_F(PendingEventFiles, FilesPastTheDayLimitGoUnsentTheOthersGoAsOneBatchEach) {
    SetNow(20, 12, 0);
    Put("20260305_115900_000.jsonl", Line("old") + "\n");          // 15 days and 1 minute ago
    Put("20260305_130000_000.jsonl", Line("young") + "\n" + Line("y2") + "\n");  // 14 days and 23 hours
    Put("notastamp.jsonl", Line("named") + "\n");                 // never too old
    Put("20200101_000000_000.txt", Line("anyext") + "\n");        // any name is listed; this one is old
    auto sent = Replay();
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::vector<std::string>>{{"named"}, {"young", "y2"}}));
    EXPECT_TRUE(Files().empty());
}

TEST_F(PendingEventFiles, BrokenAndBlankLinesAreSkippedTheRestStillGoes) {
    Put("a.jsonl", Line("1") + "\n{broken\n\n   \n" + Line("2") + "\n");
    Put("b.jsonl", "\n  \n");
    auto sent = Replay();
    EXPECT_EQ(sent, (std::vector<std::vector<std::string>>{{"1", "2"}}));
    EXPECT_EQ(Files(), (std::vector<std::string>{"b.jsonl"})) << "a file with nothing readable stays";
    EXPECT_TRUE(engine::Log::Contains("Deserialize line failed in file "));
}

TEST_F(PendingEventFiles, AFailedSendKeepsItsFileAndTheReplayGoesOn) {
    Put("a.jsonl", Line("1") + "\n");
    Put("b.jsonl", Line("2") + "\n");
    auto sent = Replay([](const std::vector<EventItem>& batch) { return batch[0].parameters[0].value != "1"; });
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(Files(), (std::vector<std::string>{"a.jsonl"}));
}

TEST_F(PendingEventFiles, APageAppendedDuringTheSendStaysForTheNextReplay) {
    Put("a.jsonl", Line("1") + "\n");
    auto sent = Replay([this](const std::vector<EventItem>&) {
        engine::FileUtil::AppendText(Folder() + "/a.jsonl", Line("late") + "\n");
        return true;
    });
    EXPECT_EQ(sent, (std::vector<std::vector<std::string>>{{"1"}}));
    EXPECT_EQ(engine::FileUtil::ReadAllText(Folder() + "/a.jsonl"), Line("late") + "\n");
}

TEST_F(PendingEventFiles, AHalfWrittenPageIsRolledBack) {
    kit.clock->SetUtc(engine::DateTime::FromCivil(2026, 3, 1, 0, 0, 0, engine::DateTime::Kind::Utc));
    ASSERT_TRUE(WriteFileService::WriteFileSync(kit.data.Path(), {Event("kept")}));
    engine::FileUtil::SimulateWriteFailures(1);
    EXPECT_FALSE(WriteFileService::WriteFileSync(kit.data.Path(), {Event("x"), Event("y")}));
    engine::FileUtil::SimulateWriteFailures(0);
    EXPECT_EQ(engine::FileUtil::ReadAllText(Folder() + "/20260301_000000_000.jsonl"), Line("kept") + "\n");
    EXPECT_TRUE(engine::Log::Contains("Write file error: "));
}

TEST_F(PendingEventFiles, AMissingFolderIsSaidOnceAndSendsNothing) {
    engine::Log::Clear();
    EXPECT_TRUE(Replay().empty());
    EXPECT_TRUE(Replay().empty());
    EXPECT_EQ(engine::Log::Count("Folder not found: " + Folder()), 1u);
}

// Offline, every cycle finds the same pages: one read as it was last time, or written by the game
// itself, goes again from memory; one changed on disk is read afresh.
TEST_F(PendingEventFiles, AnUnchangedPageIsSentAgainWithoutReadingItAChangedOneIsReadAfresh) {
    SetNow(20, 12, 0);
    Put("a.jsonl", Line("1") + "\n");
    ASSERT_TRUE(WriteFileService::WriteFileSync(kit.data.Path(), {Event("w")}));
    auto refuse = [](const std::vector<EventItem>&) { return false; };
    auto sorted = [](std::vector<std::vector<std::string>> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    const long reads0 = engine::FileUtil::Totals().reads;
    EXPECT_EQ(sorted(Replay(refuse)), (std::vector<std::vector<std::string>>{{"1"}, {"w"}}));
    const long reads1 = engine::FileUtil::Totals().reads;
    EXPECT_EQ(reads1 - reads0, 1) << "only the page put there behind the game's back is read";
    EXPECT_EQ(sorted(Replay(refuse)), (std::vector<std::vector<std::string>>{{"1"}, {"w"}}));
    const long reads2 = engine::FileUtil::Totals().reads;
    EXPECT_EQ(reads2 - reads1, 0);

    Put("a.jsonl", Line("2") + "\n");  // the same size, written anew
    EXPECT_EQ(sorted(Replay(refuse)), (std::vector<std::vector<std::string>>{{"2"}, {"w"}}));
    EXPECT_EQ(engine::FileUtil::Totals().reads - reads2, 1);
    EXPECT_EQ(Files().size(), 2u);
}

// Pages the game writes in one millisecond share a file; the replay sends it from what the pages
// were made of, without reading the file back.
TEST_F(PendingEventFiles, PagesOfOneMillisecondGoFromMemoryOnceEachInOrder) {
    SetNow(20, 12, 0);
    kit.core->SetInstallChannel("store");
    std::vector<EventItem> queued, expected;
    for (int i = 0; i < 25; ++i) {  // three pages of 10, 10 and 5
        queued.push_back(Event(std::to_string(i)));
        expected.push_back(Stamped(std::to_string(i)));
    }
    const long reads0 = engine::FileUtil::Totals().reads;
    SaveQueued(queued);
    ASSERT_EQ(Files(), (std::vector<std::string>{"20260320_120000_000.jsonl"}));
    // A later pause in the same millisecond appends one more page.
    SaveQueued({Event("25")});
    expected.push_back(Stamped("25"));
    EXPECT_EQ(ReplayBatches(Refuse), (std::vector<std::vector<EventItem>>{expected}));
    EXPECT_EQ(ReplayBatches(Refuse), (std::vector<std::vector<EventItem>>{expected}));
    EXPECT_EQ(engine::FileUtil::Totals().reads - reads0, 0) << "no replay read the file the game wrote";
    // Delivered, it goes.
    EXPECT_EQ(ReplayBatches(), (std::vector<std::vector<EventItem>>{expected}));
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(ReplayBatches().empty());
}

// The memory of a page holds only while the file is as the game left it.
TEST_F(PendingEventFiles, APageChangedBehindTheGamesBackIsReadAgain) {
    SetNow(20, 12, 0);
    kit.core->SetInstallChannel("store");
    const std::string file = Folder() + "/20260320_120000_000.jsonl";
    SaveQueued({Event("1")});
    EXPECT_EQ(Replay(Refuse), (std::vector<std::vector<std::string>>{{"1"}}));

    // Another line added by someone else, then a page of the game in the same millisecond: the file
    // is no longer what the game remembers, so both go as the file reads.
    const long reads0 = engine::FileUtil::Totals().reads;
    ASSERT_TRUE(engine::FileUtil::AppendText(file, Line("x") + "\n"));
    SaveQueued({Event("2")});
    EXPECT_EQ(Replay(Refuse), (std::vector<std::vector<std::string>>{{"1", "x", "2"}}));
    const long reads1 = engine::FileUtil::Totals().reads;
    EXPECT_EQ(reads1 - reads0, 1);

    // Replaced by a file of the same size: read afresh.
    ASSERT_EQ(Line("y").size(), Line("x").size());
    const std::string replaced = engine::FileUtil::ReadAllText(file);
    const long reads2 = engine::FileUtil::Totals().reads;
    ASSERT_TRUE(engine::FileUtil::WriteAtomic(file, std::string(replaced).replace(replaced.find(R"("x")"), 3, R"("y")")));
    EXPECT_EQ(Replay(Refuse), (std::vector<std::vector<std::string>>{{"1", "y", "2"}}));
    EXPECT_EQ(engine::FileUtil::Totals().reads - reads2, 1);
    // Read once, it goes from memory again.
    EXPECT_EQ(Replay(Refuse), (std::vector<std::vector<std::string>>{{"1", "y", "2"}}));
    EXPECT_EQ(engine::FileUtil::Totals().reads - reads2, 1);
}

// What the replay sends from memory is what a new process reading the same files would send.
TEST_F(PendingEventFiles, PagesFromMemoryEqualAColdReadOfTheirFiles) {
    SetNow(20, 12, 0);
    kit.core->SetInstallChannel("store");
    Put("20260320_120100_000.jsonl", Line("outside"));  // no line feed at its end
    Put("b.jsonl", Line("b") + "\n{broken\n");
    SaveQueued({EventItem("quote\"and\nline", {Parameter("v", "tab\there \xC3\xA9")}), EventItem("bare"),
                EventItem("e", {Parameter("id", "bad\xFFutf8")})});
    const long reads0 = engine::FileUtil::Totals().reads;
    EXPECT_EQ(ReplayBatches(Refuse).size(), 3u);
    EXPECT_EQ(engine::FileUtil::Totals().reads - reads0, 2) << "only the files put there behind the game's back";
    // Two pages of the game run into the file without a final line feed: its first line is broken.
    SetNow(20, 12, 1);
    SaveQueued({Event("later")});
    SaveQueued({Event("same ms")});
    // Worked out by hand: the channel goes last, a byte that is not UTF-8 reads back as U+FFFD.
    const std::vector<std::vector<EventItem>> expected{
        {Event("b")},
        {Stamped("same ms")},
        {EventItem("quote\"and\nline", {Parameter("v", "tab\there \xC3\xA9"), Parameter("installChannel", "store")}),
         EventItem("bare", {Parameter("installChannel", "store")}),
         EventItem("e", {Parameter("id", "bad\xEF\xBF\xBDutf8"), Parameter("installChannel", "store")})},
    };
    auto sorted = [](std::vector<std::vector<EventItem>> v) {
        std::sort(v.begin(), v.end(), [](const auto& x, const auto& y) {
            return x.front().parameters.front().value < y.front().parameters.front().value;
        });
        return v;
    };
    auto warm = sorted(ReplayBatches(Refuse));
    auto again = sorted(ReplayBatches(Refuse));
    ReadFileService::ForgetPages();
    const long reads1 = engine::FileUtil::Totals().reads;
    auto cold = sorted(ReplayBatches(Refuse));
    EXPECT_EQ(engine::FileUtil::Totals().reads - reads1, 3) << "a cold replay reads every file";
    EXPECT_EQ(cold, expected);
    EXPECT_EQ(warm, expected);
    EXPECT_EQ(again, expected);
}

// Offline, every cycle walks all the kept pages: a cycle that finds them as they were costs the
// same whether there are three or thirty.
TEST_F(PendingEventFiles, AReplayOfUnchangedPagesAllocatesNothingPerPage) {
    kit.core->SetInstallChannel("store");
    const auto start = engine::DateTime::FromCivil(2026, 3, 20, 12, 0, 0, engine::DateTime::Kind::Utc);
    int written = 0;
    auto writePages = [&](int count) {
        for (int i = 0; i < count; ++i, ++written) {
            kit.clock->SetUtc(engine::DateTime(start.Ticks() + written * 10'000, engine::DateTime::Kind::Utc));  // 1 ms apart
            SaveQueued({Event(std::to_string(written))});
        }
    };
    int batches = 0;
    auto send = [&batches](const std::vector<EventItem>&, std::function<void(bool)> done) {
        ++batches;
        done(false);
    };
    auto replay = [&] {
        batches = 0;
        const long before = g_allocations.load();
        g_counting = true;
        auto h = kit.core->StartCoroutine(ReadFileService::ReadFiles(kit.data.Path(), send, 15));
        kit.Pump([h] { return !h.IsRunning(); });
        g_counting = false;
        return g_allocations.load() - before;
    };
    writePages(3);
    replay();  // the first replay makes its buffers
    const long few = replay();
    EXPECT_EQ(batches, 3);
    writePages(27);
    replay();
    const long many = replay();
    EXPECT_EQ(batches, 30);
    EXPECT_EQ(many, few) << "allocations per replay: " << few << " with 3 pages, " << many << " with 30";
}
