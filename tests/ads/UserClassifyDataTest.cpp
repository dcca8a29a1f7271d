/*
 * Checks how a player is sorted into a class by total spend and then by videos watched today, and
 * how that class sets the cooldown of full-screen ads. A test supplies a JSON table through the
 * fake remote configuration, writes the player's numbers into the save record and raises the two
 * events that make the classifier read them. The result is a name made of two zero-based indexes,
 * spend tier and ad tier, which is also readable through the DataFactory. Later changes in spend,
 * videos or date must move the player again, and the clock is fixed at noon so that the day
 * boundary is predictable.
 */
#include "ads/UserClassifyData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdsController.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"

using engine::Log;

namespace {

// Spend tiers 0 and 10; ad tiers at 0 and 5 videos (the second spend tier's first at `second0`).
std::string Table(int second0 = 0, float topCooldown = 20) {
    // Gives a two-by-two table with cooldowns 60 and 45.5 for the lower spend tier, then 30 and
    // `topCooldown` for the upper one. std::to_string writes 20 as 20.000000, which is still a
    // valid JSON number.
    return R"({"classifyIAPData":[)"
           R"({"totalPaid":0,"classifyAdsData":[{"adsNum":0,"classifyData":{"AdsFullCooldown":60}},)"
           R"({"adsNum":5,"classifyData":{"AdsFullCooldown":45.5}}]},)"
           R"({"totalPaid":10,"classifyAdsData":[{"adsNum":)" +
           std::to_string(second0) + R"(,"classifyData":{"AdsFullCooldown":30}},)"
           R"({"adsNum":5,"classifyData":{"AdsFullCooldown":)" +
           std::to_string(topCooldown) + "}}]}]}";
}

struct Classification : ::testing::Test {
    TempDataFolder folder;
    save_kit::ScopedClock clock{engine::DateTime::FromCivil(2026, 3, 10, 12, 0, 0)};
    std::shared_ptr<services::LocalRemoteConfig> rc = std::make_shared<services::LocalRemoteConfig>();
    engine::Engine eng;
    GamePlayResource* res = nullptr;
    DataFactory* factory = nullptr;
    DataManager* dm = nullptr;
    UserClassifyData* classify = nullptr;

    void SetUp() override {
        services::Services::SetRemoteConfig(rc);
        res = save_kit::AddBuiltInConfig(eng);
        res->SetEnabled(false);
        factory = eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
        dm = eng.CreateObject("DataManager")->AddComponent<DataManager>();
        classify = eng.CreateObject("UserClassifyData")->AddComponent<UserClassifyData>();
        eng.RunFrames(1);
        // Drops the start-up messages so that log checks see just what a test caused.
        Log::Clear();
    }
    void TearDown() override { services::Services::Reset(); }

    // The table arrives with remote configuration, then the save file loads with these numbers.
    void Classify(const std::string& table, float paid, int videosToday) {
        rc->SetActiveValue("user_classify_data", table);
        factory->GD.TotalInApp = paid;
        factory->GD.AdsNum = videosToday;
        // The value counts seconds from 2000-01-01, and the test's own day is near 8.3e8. One so
        // far ahead keeps the new-day check from clearing the video count set above.
        factory->GD.lastTime = 1e12;  // today already checked
        // The configuration event comes first, so the table is in place when the loaded save
        // triggers the sorting.
        GamePlayResource::OnGetConfig.Invoke(*res);
        DataFactory::OnDataLoaded.Invoke();
    }
};

}  // namespace

TEST_F(Classification, ThePlayerIsSortedBySpendThenByTodaysVideos) {
    struct Case {
        int second0;
        float paid;
        int videos;
        const char* type;
        float cooldown;
    };
    // A tier applies from its threshold on, so 5 videos already give 0_1. In the fourth row a
    // spend of 12 reaches the upper tier, but its first ad tier starts at 2 videos and the player
    // has 0, so the result is 0_0.
    const Case cases[] = {{0, 0, 3, "0_0", 60},  {0, 0, 5, "0_1", 45.5f}, {0, 12, 3, "1_0", 30},
                          {2, 12, 0, "0_0", 60}, {0, 12, 7, "1_1", 20}};
    for (const Case& c : cases) {
        // Emptied so that a class left from the previous row cannot pass for a fresh result.
        classify->userType.clear();
        Classify(Table(c.second0), c.paid, c.videos);
        EXPECT_EQ(classify->userType, c.type) << c.paid << " " << c.videos;
        EXPECT_FLOAT_EQ(UserClassifyData::CurrentAdsFullCooldown(), c.cooldown) << c.type;
        EXPECT_EQ(factory->UserType(), c.type);
    }
    EXPECT_TRUE(Log::Contains("UpdateClassifyData TotalPaid 12 adsNum 7 intialAdsFullCooldown 20"));
}

TEST_F(Classification, WatchedVideosAndSpendMoveThePlayerToAnotherClass) {
    Classify(Table(), 0, 4);
    ASSERT_EQ(classify->userType, "0_0");
    // The event alone raises the count from 4 to 5 and sorts again; the test makes no call to the
    // classifier.
    AdsController::OnRewardedVideoAdCompleted.Invoke();  // the fifth video of the day
    EXPECT_EQ(factory->GD.AdsNum, 5);
    EXPECT_EQ(classify->userType, "0_1");
    dm->SetTotalInApp(12);
    EXPECT_EQ(classify->userType, "1_1");
    EXPECT_FLOAT_EQ(UserClassifyData::CurrentAdsFullCooldown(), 20);
}

TEST_F(Classification, TheFirstUpdateOfANewDayCountsFromZero) {
    Classify(Table(), 0, 6);
    ASSERT_EQ(classify->userType, "0_1");
    // Zero stands for 2000-01-01, so the next update finds a new day. It clears the 6 videos
    // before sorting, which drops the player to the first ad tier.
    factory->GD.lastTime = 0;  // the last check was long ago
    classify->UpdateClassifyData();
    EXPECT_EQ(factory->GD.AdsNum, 0);
    EXPECT_EQ(classify->userType, "0_0");
    // Today's local midnight, counted from 2000-01-01.
    const double today = double(engine::DateTime::FromCivil(2026, 3, 10).Ticks() - engine::DateTime::Epoch2000Ticks) /
                         double(engine::DateTime::TicksPerSecond);
    // The stored value is the start of the day, not the noon of the fixed clock: 9565 days *
    // 86,400 = 826,416,000 seconds.
    EXPECT_DOUBLE_EQ(factory->GD.lastTime, today);
}

TEST_F(Classification, ABadTableLeavesNoClassAndNoRemoteTableTakesTheBuiltInOne) {
    for (const std::string table : {"{not json", "[1,2]"}) {
        // A good table is loaded first, so the missing one afterwards proves that a bad table
        // clears what was there. The second bad text is well-formed JSON of the wrong shape.
        Classify(Table(), 0, 3);
        ASSERT_TRUE(classify->classifyData.has_value());
        Log::Clear();
        Classify(table, 0, 3);
        EXPECT_FALSE(classify->classifyData.has_value()) << table;
        EXPECT_FLOAT_EQ(UserClassifyData::CurrentAdsFullCooldown(), 60);
        EXPECT_TRUE(Log::Contains("is not a class table")) << table;
    }
    Classify("", 0, 7);  // the built-in table: spend tier 0, ad tier from 5 videos
    EXPECT_EQ(classify->userType, "0_1");
    EXPECT_FLOAT_EQ(UserClassifyData::CurrentAdsFullCooldown(), 90);
}

TEST_F(Classification, AClassWithoutInterstitialsRemovesAdsForGood) {
    // Spend 12 and 6 videos land in the upper tier of both kinds, the class whose cooldown is
    // 99999. Reaching it marks ads as removed in the save record and in the preferences, where the
    // ad controllers' tests also set that state.
    Classify(Table(0, 99999), 12, 6);
    ASSERT_EQ(classify->userType, "1_1");
    EXPECT_TRUE(dm->PermRemoveAds());
    EXPECT_TRUE(factory->GD.PermRemoveAds);
    EXPECT_EQ(engine::Prefs::GetInt("RemoveAds"), 1);
}
