/*
 * Opens the money tree, water and gem offers in a started hub scene, buys or watches a video
 * through their button handlers, and checks the balances, the last analytics event and which
 * popups stay open. A rewarded video takes two steps: the handler asks for it, and
 * adskit::FinishRewarded then ends it, which is when the reward is paid. The fixture makes a video
 * available at the start, and a test that needs none takes it away.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analytics/FirebaseEvent.h"
#include "engine/Text.h"
#include "support/AdsKit.h"
#include "support/HubKit.h"
#include "support/AnalyticsKit.h"
#include "tutorial/TutorialController.h"
#include "ui/popups/MoneyTreePanel.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/ValueGemPanel.h"
#include "ui/popups/ValueWaterPanel.h"

namespace {

// The money tree and the water and gem offers in the game scene.
struct OfferPopupsTest : ::testing::Test, hubkit::HubScene {
    MoneyTreePanel* tree = nullptr;
    ValueWaterPanel* water = nullptr;
    ValueGemPanel* gems = nullptr;

    // Events are cleared before the hub starts, and the video is made ready after it, so every
    // test begins with an ad to watch.
    OfferPopupsTest() {
        tree = hub->MoneyTreePanel.Get();
        water = hub->ValueWaterPanel.Get();
        gems = hub->ValueGemPanel.Get();
        analyticskit::Clear();
        StartHub();
        adskit::SetRewardedReady(*ads);
    }
    // Prices the best plant for sale at `price`.
    void BestPlantCosts(double price) {
        // With no purchases counted the current price is the base cost itself, so tests can reckon
        // with `price` directly.
        const int level = dm->HighestCanBuyLevelPlant();
        res->PlantDatas[size_t(level)].CostBase = price;
        dm->GD().PlantBuyCount[size_t(level)] = 0;
    }
};

TEST_F(OfferPopupsTest, TheMoneyTreeOffersTwoOfTheBestPlant) {
    BestPlantCosts(1500);
    dm->SetCurrentStage(3);
    dm->SetGold(0);
    tree->OnOpen();
    ASSERT_TRUE(tree->IsOpen);
    // Two plants at 1500 each.
    EXPECT_DOUBLE_EQ(tree->CoinGet, 3000);
    tree->OnWatchGold();
    adskit::FinishRewarded(*ads);
    EXPECT_FALSE(tree->IsOpen);
    EXPECT_DOUBLE_EQ(dm->Gold(), 3000);
    EXPECT_EQ(analyticskit::Last(), "FreeCoin stage=st3");  // the 0-based stage
}

TEST_F(OfferPopupsTest, TheMoneyTreesGemVideoPaysThreeEveryTime) {
    dm->SetGem(0);
    dm->SetCurrentStage(2);
    // The balance is not reset between rounds, so it grows 3, 6, 9 along with the watch counter.
    for (int round = 1; round <= 3; ++round) {
        tree->OnOpen();
        tree->OnWatchGem();
        adskit::FinishRewarded(*ads);
        EXPECT_EQ(dm->Gem(), 3 * round);
        EXPECT_EQ(dm->CountWatchFreeGemMoneyTree(), round);
        eng.RunFrames(1);
    }
    EXPECT_EQ(analyticskit::Last(), "FreeGem type=watchWhenLessCoin stage=st2");
}

TEST_F(OfferPopupsTest, TheMoneyTreeStaysShutWhileATutorialShows) {
    TutorialController::Instance()->TutContent->SetActive(true);
    tree->OnOpen();
    EXPECT_FALSE(tree->IsOpen);
    TutorialController::Instance()->TutContent->SetActive(false);
}

TEST_F(OfferPopupsTest, WithoutAVideoTheMoneyTreePaysNothingAndStays) {
    dm->SetGold(0);
    tree->OnOpen();
    // The video is withdrawn after the popup opened, so the press itself has to cope with having
    // none.
    adskit::SetRewardedReady(*ads, false);
    tree->OnWatchGold();
    adskit::FinishRewarded(*ads, false);
    EXPECT_TRUE(tree->IsOpen);
    EXPECT_DOUBLE_EQ(dm->Gold(), 0);
}

TEST_F(OfferPopupsTest, WaterForGemsStaysOpenOrSendsToTheGemShop) {
    struct Case {
        void (ValueWaterPanel::*buy)(int);
        int gems, gemsAfter, waterAfter;
        bool shop;
    };
    // The argument is the amount of water, while the price belongs to the button: OnBuyWater1
    // takes 10 gems and OnBuyWater2 takes 20 (25 leaves 5). With 9 gems nothing is spent and the
    // shop opens in place of the water popup.
    for (const Case c : {Case{&ValueWaterPanel::OnBuyWater1, 10, 0, 50, false},
                         Case{&ValueWaterPanel::OnBuyWater1, 9, 9, 0, true},
                         Case{&ValueWaterPanel::OnBuyWater2, 25, 5, 50, false}}) {
        dm->SetGem(c.gems);
        dm->SetWater(0);
        water->OnOpen();
        // The gold counter's whole group, the parent of the text, is hidden while this popup is
        // open.
        EXPECT_FALSE(hub->TxtGold->GetObject().Parent()->ActiveSelf());
        (water->*c.buy)(50);
        EXPECT_EQ(dm->Gem(), c.gemsAfter) << c.gems;
        EXPECT_EQ(dm->Water(), c.waterAfter) << c.gems;
        EXPECT_EQ(hub->ShopPanel->IsOpen, c.shop) << c.gems;
        EXPECT_EQ(water->IsOpen, !c.shop) << c.gems;
        // Both are closed whichever one is open, so no popup carries over into the next case.
        hub->ShopPanel->OnClose();
        water->OnClose();
        eng.RunFrames(1);
    }
}

TEST_F(OfferPopupsTest, FreeWaterEveryPressAndByVideo) {
    dm->SetWater(0);
    dm->GD().WaterFreeCount = 0;
    water->OnOpen();
    water->OnFree();
    water->OnFree();
    // Each press gives 5, and the counter going up does not block the second one. The video below
    // adds another 5.
    EXPECT_EQ(dm->Water(), 10);
    EXPECT_EQ(dm->GD().WaterFreeCount, 2);
    water->OnWatch();
    adskit::FinishRewarded(*ads);
    EXPECT_EQ(dm->Water(), 15);
}

TEST_F(OfferPopupsTest, TheGemVideoPaysTwoToFourNeverFive) {
    std::set<int> paid;
    // Gems go back to 0 each round, so the balance is that round's payout. The set must match
    // exactly, so 5 must not turn up and 2, 3 and 4 each must. If the three are equally likely,
    // the chance of missing one in 60 rounds is about 3 * (2/3)^60, far below one in a million.
    for (int i = 0; i < 60; ++i) {
        dm->SetGem(0);
        gems->OnOpen();
        gems->OnWatch();
        adskit::FinishRewarded(*ads);
        paid.insert(dm->Gem());
    }
    EXPECT_EQ(paid, (std::set<int>{2, 3, 4}));
}

}  // namespace
