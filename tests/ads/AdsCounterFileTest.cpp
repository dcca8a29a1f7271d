/*
 * Covers the binary file that holds the ad counters and the ads controller's use of it for quotas
 * and cool-downs. The layout tests encode and decode bytes directly; the others write a file,
 * start a controller in a temporary data folder under a fixed clock and look at its counters, the
 * log and what it wrote back. A controller reads the file when it starts and saves after a counted
 * show. Damaged content leads to a fresh default counter, and values out of range are corrected on
 * reading.
 */
#include "ads/AdsCounterFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "engine/DataFolder.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"

using engine::Log;

namespace {

std::string Path() { return engine::DataFolder::File("ads_data.dat"); }

// Decodes the file as it is on disk, so it checks what was saved and not the controller's memory.
// A failed decode fails the test but doesn't stop it.
std::string Stored() {
    std::string text, error;
    EXPECT_TRUE(AdsCounterFile::Decode(engine::FileUtil::ReadAllBytes(Path()), text, error)) << error;
    return text;
}

// The tail goes in unencoded after the end record, as bytes left over from a longer file would. A
// failed write ends only this helper, since ASSERT returns from the function it stands in.
void Store(const std::string& json, const std::vector<uint8_t>& tail = {}) {
    auto bytes = AdsCounterFile::Encode(json);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    ASSERT_TRUE(engine::FileUtil::WriteAllBytes(Path(), bytes));
}

// Members are destroyed in reverse order, so the engine and its controllers go before the clock
// and the folder they work with.
struct AdCounters : ::testing::Test {
    TempDataFolder folder;
    save_kit::ScopedClock clock{engine::DateTime::FromCivil(2026, 3, 10, 12, 0, 0)};
    engine::Engine eng;
    // Each call starts another controller, which reads the file again. The log is cleared first,
    // so the lines found afterwards belong to this start.
    AdsController* Facade() {
        Log::Clear();
        return eng.CreateObject("AdsController")->AddComponent<AdsController>();
    }
};

}  // namespace

TEST(AdsCounterFileLayout, OneStringBetweenTheHeaderAndTheEndRecord) {
    const auto bytes = AdsCounterFile::Encode("ab");
    // 17 header bytes, 5 bytes that open the string record, the length 2, the text and one end
    // byte: 17 + 5 + 1 + 2 + 1 = 26.
    const std::vector<uint8_t> expected = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,
                                           6, 1, 0, 0, 0, 2, 'a', 'b', 11};
    EXPECT_EQ(bytes, expected);
    // A 200-byte string takes a two-byte length: 200 = 0xC8 -> C8 01.
    const auto longer = AdsCounterFile::Encode(std::string(200, 'x'));
    // The length begins at offset 17 + 5 = 22, seven bits to a byte, lowest first. The low seven
    // bits of 200 are 72, and the bit for "more follows" makes that 0xC8; 200 >> 7 leaves 1 for
    // the second byte.
    EXPECT_EQ(longer[22], 0xC8);
    EXPECT_EQ(longer[23], 0x01);
    EXPECT_EQ(longer.size(), 17u + 5 + 2 + 200 + 1);
}

TEST(AdsCounterFileLayout, TheReaderChecksTheRecordsAndIgnoresWhatFollowsTheEnd) {
    // With this two-byte text the string record starts at offset 17, its length is at 22, the text
    // at 23 and 24, and the end record at 25. The cases below rely on these positions.
    const auto good = AdsCounterFile::Encode("{}");
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool ok;
    };
    // Changes one byte in a copy of the good file, so a case fails for that one reason.
    auto with = [&](size_t at, uint8_t v) {
        auto b = good;
        b[at] = v;
        return b;
    };
    auto tail = good;
    tail.insert(tail.end(), {'l', 'd', '"', '}', ']', '}'});
    const Case cases[] = {
        {"as written", good, true},
        {"old bytes after the end", tail, true},
        {"not a header", with(0, 1), false},
        {"wrong root id", with(1, 2), false},
        {"not a string", with(17, 7), false},
        {"length past the end", with(22, 50), false},
        {"no end record", with(25, 12), false},
        {"empty", {}, false},
        {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + 20), false},
    };
    for (const Case& c : cases) {
        std::string text, error;
        EXPECT_EQ(AdsCounterFile::Decode(c.bytes, text, error), c.ok) << c.name;
        if (c.ok) EXPECT_EQ(text, "{}") << c.name;
        else EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST_F(AdCounters, TheFirstStartWritesOneFreshDefaultCounter) {
    auto* ads = Facade();
    EXPECT_EQ(ads->dataPath, Path());
    // The controller writes the default counter at start-up, before any ad has been shown.
    EXPECT_EQ(Stored(), R"({"adsCollection":[{"adsName":"default","adsCount":0,"adsTimeStamp":0.0}]})");
    // Never shown: some 8e8 s since the stamp, so the count is reset and the ad is allowed.
    EXPECT_TRUE(ads->CanShowAds("default"));
}

TEST_F(AdCounters, QuotaCooldownAndTheEighteenHourReset) {
    auto* ads = Facade();
    ads->OnWatchAdsCompleted("default");
    EXPECT_FALSE(ads->CanShowAds("default"));
    // Asked right after the show, so the whole cool-down is left: 30 minutes, or 1800 seconds.
    EXPECT_EQ(ads->GetAdsCooldown("default"), 30);
    EXPECT_EQ(ads->GetAdsCooldownSecond("default"), 1800);
    EXPECT_NE(Stored().find(R"("adsCount":1)"), std::string::npos);  // saved at once

    // One second past the cool-down. The remaining time is reported as 1, not 0, so a cool-down of
    // 1 doesn't mean that the ad may be shown.
    clock->SetUtc(clock->UtcNow().AddSeconds(1801));
    EXPECT_FALSE(ads->CanShowAds("default"));  // the one show of the quota is used up
    EXPECT_EQ(ads->GetAdsCooldown("default"), 1);
    EXPECT_EQ(ads->GetAdsCooldownSecond("default"), 1);

    // Together with the 1801 s already passed this is 64801 s after the show, one second more than
    // 18 hours (64800 s), so the count is reset.
    clock->SetUtc(clock->UtcNow().AddSeconds(64800 - 1801 + 1));
    EXPECT_TRUE(ads->CanShowAds("default"));
    // A name nobody carries: a fresh counter each time, and nothing is stored.
    ads->OnWatchAdsCompleted("other");
    EXPECT_TRUE(ads->CanShowAds("other"));
    EXPECT_EQ(ads->adsDataCollection.adsCollection.size(), 1u);
}

TEST_F(AdCounters, StoredCountersAreMergedWithTheSettings) {
    struct Case {
        const char* name;
        std::string stored;
        std::vector<std::pair<std::string, int>> counters;
    };
    // Stored counters stay in their order even when there are more of them than settings. An empty
    // list is valid content, so it gets the default counter without the log line for damaged
    // files.
    const Case cases[] = {
        {"two counters, one setting: kept",
         R"({"adsCollection":[{"adsName":"x","adsCount":3,"adsTimeStamp":5.0},{"adsName":"default","adsCount":1,"adsTimeStamp":7.0}]})",
         {{"x", 3}, {"default", 1}}},
        {"no counters: a fresh default", R"({"adsCollection":[]})", {{"default", 0}}},
    };
    for (const Case& c : cases) {
        Store(c.stored);
        auto* ads = Facade();
        std::vector<std::pair<std::string, int>> got;
        for (const auto& d : ads->adsDataCollection.adsCollection) got.emplace_back(d.adsName, d.adsCount);
        EXPECT_EQ(got, c.counters) << c.name;
        EXPECT_FALSE(Log::Contains("start afresh")) << c.name;
        // The controller is removed, and a frame is run, before the next case writes its file and
        // starts another one.
        eng.Destroy(&ads->GetObject());
        eng.RunFrames(1);
    }
}

TEST_F(AdCounters, AnUnreadableFileStartsTheCountersAfreshWithALogLine) {
    // Three stages of damage: bytes that are no valid record, a valid record whose text isn't
    // JSON, and valid JSON without the list of counters.
    const std::vector<std::vector<uint8_t>> damaged = {
        {1, 2, 3},
        AdsCounterFile::Encode("not json"),
        AdsCounterFile::Encode(R"({"other":1})"),
    };
    for (const auto& bytes : damaged) {
        ASSERT_TRUE(engine::FileUtil::WriteAllBytes(Path(), bytes));
        auto* ads = Facade();
        EXPECT_EQ(Log::Count("the ad counters start afresh"), 1u);
        // The damaged file is replaced during the start itself, so the next start reads a valid
        // one.
        EXPECT_EQ(Stored(), R"({"adsCollection":[{"adsName":"default","adsCount":0,"adsTimeStamp":0.0}]})");
        ASSERT_EQ(ads->adsDataCollection.adsCollection.size(), 1u);
        eng.Destroy(&ads->GetObject());
        eng.RunFrames(1);
    }
}

TEST_F(AdCounters, OldBytesBehindALongerEarlierRecordAreIgnored) {
    Store(R"({"adsCollection":[{"adsName":"default","adsCount":0,"adsTimeStamp":0.0}]})",
          {'0', '0', '0', '}', ']', '}'});
    auto* ads = Facade();
    EXPECT_FALSE(Log::Contains("start afresh"));
    // Saves over the file with the leftover bytes; the second controller must then read the new
    // count of 1 from it.
    ads->OnWatchAdsCompleted("default");
    auto* again = Facade();
    EXPECT_EQ(again->adsDataCollection.adsCollection.at(0).adsCount, 1);
}

TEST_F(AdCounters, StoredValuesOutOfRangeAreBroughtIntoRangeWhenRead) {
    struct Case {
        const char* name;
        std::string stored;
        // Each row gives the count and cool-down straight after the read, then the count after one
        // more show.
        int count;       // after the read
        int secondsLeft, minutesLeft;  // of the cool-down right after the read
        int countAfterShow;
    };
    // The clock reads 2026-03-10 12:00; a stamp ahead of it counts as a show just now.
    const Case cases[] = {
        {"stamp far ahead, count at the int limit",
         R"({"adsCollection":[{"adsName":"default","adsCount":2147483647,"adsTimeStamp":1e300}]})", 1000000, 1800, 30, 1000000},
        {"negative count and stamp",
         R"({"adsCollection":[{"adsName":"default","adsCount":-5,"adsTimeStamp":-1e300}]})", 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        Store(c.stored);
        auto* ads = Facade();
        EXPECT_EQ(Log::Count("held values out of range"), 1u) << c.name;
        // Counts are held between 0 and 1000000: 2147483647 becomes 1000000 and -5 becomes 0.
        EXPECT_EQ(ads->adsDataCollection.adsCollection.at(0).adsCount, c.count) << c.name;
        // A stamp far ahead is treated as now, which leaves the full 1800 s. One far in the past
        // has long run out and gives the minimum of 1.
        EXPECT_EQ(ads->GetAdsCooldownSecond("default"), c.secondsLeft) << c.name;
        EXPECT_EQ(ads->GetAdsCooldown("default"), c.minutesLeft) << c.name;
        ads->OnWatchAdsCompleted("default");
        // A count at the upper limit stays at 1000000 and so can't grow towards integer overflow;
        // the count corrected to 0 goes to 1.
        EXPECT_EQ(ads->adsDataCollection.adsCollection.at(0).adsCount, c.countAfterShow) << c.name;
        eng.Destroy(&ads->GetObject());
        eng.RunFrames(1);
    }
}
