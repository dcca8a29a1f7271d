#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "analytics/FirebaseEvent.h"
#include "engine/Text.h"
#include "support/AdsKit.h"
#include "support/BoardKit.h"
#include "support/AnalyticsKit.h"
#include "ui/ScaleButton.h"
#include "ui/popups/DronePanel.h"
#include "ui/popups/GoldenPlantPanel.h"
#include "ui/popups/ShopPanel.h"

using board_kit::Board;

namespace {

struct PrizeTest : ::testing::Test {
    engine::Engine eng;
    Board b{eng};
    AdsController* ads = nullptr;
    GoldenPlantPanel* golden = nullptr;
    DronePanel* drone = nullptr;

    PrizeTest() {
        ads = eng.CreateObject("AdsController")->AddComponent<AdsController>();
        adskit::SetRewardedReady(*ads);
        golden = b.golden;
        drone = b.ui->DronePanel.Get();
        b.res->GemReward.GemFairy = 5;
        b.res->GemReward.GemWatch5TimeAds = 20;
        // The free plant is the lab's automatic level; the board's best is low, so the paid plant
        // is the free one plus three.
        b.gd().LabResearch.Manual.Level = 0;
        b.gd().LabResearch.Auto.Level = 7;
        b.gd().HighestPlantLevel = 0;
        analyticskit::Clear();
        eng.RunFrames(1);
    }
    bool Logged(const std::string& line) const {
        return analyticskit::Logged(line);
    }
    PlantController* OfferPot(int slot) {
        PlantController* pot = b.Put(slot, 6, PlantShowUpType::Gold);
        golden->SetupData(pot);
        eng.RunFor(0.2);  // the popup's bar arms its golden counter
        return pot;
    }
};

}  // namespace

// ---- golden plant

TEST_F(PrizeTest, TheGoldenPopupOffersTheAutomaticLevelFreeAndThreeMoreForVideoOrGems) {
    OfferPot(4);
    EXPECT_TRUE(golden->IsOpen);
    EXPECT_EQ(golden->AutoLevel, 7);
    EXPECT_EQ(golden->VideoLevel, 10);
    EXPECT_EQ(golden->TxtLevel1->GetText(), "8");   // shown from 1
    EXPECT_EQ(golden->TxtLevel2->GetText(), "11");
    EXPECT_EQ(golden->GemPrice, 4);                 // 0.8 x the table's 6, down
    EXPECT_EQ(golden->TxtGemPrice->GetText(), "4");

    struct Case {
        int autoLevel;
        int offered;
        int price;
    };
    // The last plant level caps the offer (a table with no record past it); the price never
    // falls below 2.
    for (const Case& c : {Case{9, 12, 8}, Case{58, 59, 2}, Case{59, 59, 2}, Case{0, 3, 2}}) {
        golden->OnCloseGoldenPlant(false);
        b.gd().LabResearch.Auto.Level = c.autoLevel;
        OfferPot(5);
        EXPECT_EQ(golden->VideoLevel, c.offered) << c.autoLevel;
        EXPECT_EQ(golden->GemPrice, c.price) << c.autoLevel;
    }
}

TEST_F(PrizeTest, AFreeClaimPutsTheAutomaticPlantOnThePotsSlotAndLeavesTheBarAlone) {
    OfferPot(4);
    golden->OnClaim();
    EXPECT_FALSE(golden->IsOpen);
    ASSERT_NE(b.At(4), nullptr);
    EXPECT_EQ(b.At(4)->Level, 7);
    EXPECT_EQ(b.Saved()[4], 7);  // a restart now keeps it
    EXPECT_EQ(b.gd().buyGolden, 0);
    EXPECT_TRUE(Logged("BuyGoldenPlant type=claimNow stage=sg2"));
    EXPECT_FALSE(b.At(4)->GOEffectGrow->ActiveSelf());
    eng.RunFor(0.25);
    EXPECT_TRUE(b.At(4)->GOEffectGrow->ActiveSelf());  // 0.2 s after the choice
}

TEST_F(PrizeTest, VideoAndGemsGiveTheHigherPlantAndOnlyTheVideoMarksItsOffer) {
    OfferPot(4);
    golden->OnWatch();
    adskit::FinishRewarded(*ads);
    ASSERT_NE(b.At(4), nullptr);
    EXPECT_EQ(b.At(4)->Level, 10);
    EXPECT_EQ(b.Saved()[4], 10);
    EXPECT_TRUE(b.gd().PlantVideoBuy[10]);
    EXPECT_EQ(b.gd().buyGolden, 1);
    EXPECT_TRUE(Logged("BuyGoldenPlant type=watchVideo stage=sg2"));

    b.gd().PlantVideoBuy[10] = false;
    b.dm->SetGem(3);
    OfferPot(5);
    golden->OnBuyGem();  // too few: the gem shop, the pot stays
    EXPECT_TRUE(b.shop->IsOpen);  // the gem shop shows
    b.shop->OnClose();  // back from the shop: the pot's popup again
    eng.RunFor(0.5);
    EXPECT_TRUE(golden->IsOpen);
    EXPECT_EQ(b.At(5)->Level, -1);
    b.dm->SetGem(4);
    golden->OnBuyGem();
    EXPECT_EQ(b.dm->Gem(), 0);
    EXPECT_EQ(b.At(5)->Level, 10);
    EXPECT_FALSE(b.gd().PlantVideoBuy[10]);
    EXPECT_EQ(b.gd().buyGolden, 2);
    EXPECT_TRUE(Logged("BuyGoldenPlant type=useGem stage=sg2"));
}

TEST_F(PrizeTest, GameTimeStandsStillWhileTheGemShopCoversTheGoldenPopup) {
    b.dm->SetGem(3);
    OfferPot(5);
    golden->OnBuyGem();  // too few gems: the shop covers the popup
    ASSERT_TRUE(b.shop->IsOpen);
    const double game = eng.GameTime();
    eng.RunFor(1);  // the golden popup's close has long completed
    EXPECT_FALSE(golden->GetObject().ActiveSelf());
    EXPECT_DOUBLE_EQ(eng.GameTime(), game);
    EXPECT_EQ(eng.TimeScale(), 0.f);
    b.shop->OnClose();
    eng.RunFor(0.5);
    EXPECT_TRUE(golden->IsOpen);
    EXPECT_DOUBLE_EQ(eng.GameTime(), game);
}

TEST_F(PrizeTest, ClosingWithoutAChoiceThrowsThePotAway) {
    OfferPot(4);
    golden->OnCloseGoldenPlant(true);
    EXPECT_FALSE(golden->IsOpen);
    EXPECT_EQ(b.At(4), nullptr);
    EXPECT_EQ(b.Saved()[4], -1);
    EXPECT_TRUE(Logged("BuyGoldenPlant type=closePopup stage=sg2"));
}

// ---- drone

TEST_F(PrizeTest, TheDronesGemPrizeForThreeGemsAndItsPlantsForAVideo) {
    b.gd().DoneFairyTut = true;
    drone->onGemReward = true;
    b.dm->SetGem(2);
    drone->OnOpen();
    EXPECT_TRUE(drone->IsOpen);
    EXPECT_TRUE(drone->iconGem->ActiveSelf());
    EXPECT_FALSE(drone->iconPotPlant->ActiveSelf());
    EXPECT_EQ(drone->txtGem->GetText(), "x5");
    EXPECT_FALSE(drone->btnFree->GetObject().ActiveSelf());
    EXPECT_TRUE(drone->btnWatch->GetObject().ActiveSelf());
    drone->OnBuyGem();  // 2 gems: the gem shop, the popup stays
    EXPECT_TRUE(b.shop->IsOpen);  // the gem shop shows
    b.shop->OnClose();  // back from the shop: the drone's popup again
    eng.RunFor(0.5);
    EXPECT_TRUE(drone->IsOpen);
    b.dm->SetGem(3);
    b.gpc->ShowDrone = true;
    drone->OnBuyGem();
    EXPECT_EQ(b.dm->Gem(), 5);  // 3 paid, the drone's 5 won
    EXPECT_FALSE(drone->IsOpen);
    EXPECT_FALSE(b.gpc->ShowDrone);  // the next drone's wait starts over
    EXPECT_EQ(b.gd().buyFairy, 0);  // no popup has opened the bar yet: the step counts nowhere
    EXPECT_TRUE(Logged("BuyFairyBonus type=useGem stage=sg2"));

    drone->onGemReward = false;
    drone->OnOpen();
    EXPECT_TRUE(drone->iconPotPlant->ActiveSelf());
    drone->OnBuyVideo();
    adskit::FinishRewarded(*ads);
    EXPECT_EQ(b.dm->DronePlantBought(), 0);  // four free slots took them
    int placed = 0;
    for (int i = 0; i < 8; ++i)
        if (b.At(i) && b.At(i)->Level == b.dm->DroneLevelPlant()) ++placed;
    EXPECT_EQ(placed, 4);
    EXPECT_EQ(b.gd().buyFairy, 0);
    EXPECT_TRUE(Logged("BuyFairyBonus type=watchVideo stage=sg2"));
}

TEST_F(PrizeTest, ADronePurchaseStepsTheBarOfTheKindLastOpenedAndItsFifthStepPaysThat) {
    OfferPot(4);  // the golden popup opens the bar for its kind
    golden->OnCloseGoldenPlant(false);
    eng.RunFor(0.5);
    b.gd().DoneFairyTut = true;
    b.gd().buyGolden = 3;
    b.gd().buyFairy = 4;
    drone->onGemReward = true;
    b.dm->SetGem(6);
    b.gpc->ShowDrone = true;
    drone->OnOpen();
    drone->OnBuyGem();  // 6 - 3 + 5
    EXPECT_EQ(b.dm->Gem(), 8);
    EXPECT_EQ(b.gd().buyGolden, 4);
    EXPECT_EQ(b.gd().buyFairy, 4);
    eng.RunFor(0.5);
    b.gpc->ShowDrone = true;
    drone->OnOpen();
    drone->OnBuyGem();  // 8 - 3 + 5, and the golden bar's fifth step pays 20 at once
    eng.RunFor(0.5);
    EXPECT_EQ(b.dm->Gem(), 30);
    EXPECT_EQ(b.gd().buyGolden, 0);
    EXPECT_EQ(b.gd().buyFairy, 4);
}

TEST_F(PrizeTest, PlantsForAFullBoardWaitForLaterPickups) {
    b.gd().DoneFairyTut = true;
    for (int i = 0; i < 8; ++i) b.Put(i, 1);
    drone->onGemReward = false;
    drone->OnOpen();
    drone->OnBuyVideo();
    adskit::FinishRewarded(*ads);
    EXPECT_EQ(b.dm->DronePlantBought(), 4);
    EXPECT_EQ(b.Levels()[0], 1);
}

TEST_F(PrizeTest, TheDroneTutorialTakesThePrizeForFreeAndOtherStepsKeepThePopupShut) {
    b.gd().DoneFairyTut = false;
    b.ShowStep("FairyTut1");
    drone->onGemReward = true;
    drone->OnOpen();  // the tutorial's own opening
    ASSERT_TRUE(drone->IsOpen);
    EXPECT_TRUE(drone->btnFree->GetObject().ActiveSelf());
    EXPECT_FALSE(drone->btnWatch->GetObject().ActiveSelf());
    const int gems = b.dm->Gem();
    drone->OnFree();
    EXPECT_EQ(b.dm->Gem(), gems + 5);
    EXPECT_FALSE(drone->IsOpen);

    b.gd().DoneFairyTut = true;
    drone->OnOpen();  // a tap on the drone while a step shows
    EXPECT_FALSE(drone->IsOpen);
}
