#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "sdk/ReadFileService.h"
#include "sdk/WriteFileService.h"
#include "support/RovaLoopbackKit.h"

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
        auto send = [&](const std::vector<EventItem>& batch, std::function<void(bool)> done) {
            std::vector<std::string> ids;
            for (auto& e : batch) ids.push_back(e.parameters.empty() ? "" : e.parameters[0].value);
            sent.push_back(ids);
            done(accept ? accept(batch) : true);
        };
        auto h = kit.core->StartCoroutine(ReadFileService::ReadFiles(kit.data.Path(), send, 15));
        kit.Pump([h] { return !h.IsRunning(); });
        return sent;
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
