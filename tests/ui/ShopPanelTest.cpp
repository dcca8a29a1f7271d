/*
 * Runs the shop popup, its gem and water tabs and the free-gems popup in the hub scene, with time,
 * network and videos all under the test's control. The saved free counters decide what a tab
 * offers; the tests set them, open the shop by one of its three entry points, press a button and
 * compare gems, water and counters. Free gems are paid through the separate popup, which either
 * pays the shown amount or doubles it after a video. Further tests cover midnight, videos that
 * bring no reward, and how long the shop stays subscribed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analytics/FirebaseEvent.h"
#include "data/DataFactory.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/WallClock.h"
#include "foundation/MessageManager.h"
#include "localization/Localization.h"
#include "support/AdsKit.h"
#include "support/HubKit.h"
#include "support/AnalyticsKit.h"
#include "ui/ScaleButton.h"
#include "ui/popups/DoubleGemPanel.h"
#include "ui/popups/GemShopHandler.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/WaterShopHandler.h"

using engine::DateTime;

namespace {

// The game scene with a message bus, a save-record factory and a hand-set wall clock at
// 2026-03-10 18:56:40 local time.
struct ShopPanelTest : ::testing::Test, hubkit::HubScene {
    MessageManager* bus = nullptr;
    DataFactory* factory = nullptr;
    ShopPanel* shop = nullptr;
    GemShopHandler* gemTab = nullptr;
    WaterShopHandler* waterTab = nullptr;
    // The same clock object is installed as the wall clock and kept here, so moving it in a test
    // changes the time the shop reads.
    std::shared_ptr<engine::ManualWallClock> clock =
        std::make_shared<engine::ManualWallClock>(DateTime::FromCivil(2026, 3, 10, 18, 56, 40, DateTime::Kind::Utc));

    // The order counts: the clock is installed before any component is added here, and the message
    // bus and the factory exist before the hub starts.
    ShopPanelTest() {
        engine::WallClock::Install(clock);
        engine::Device::SetInternetReachability(engine::Device::Reachability::Any);
        bus = eng.CreateObject("MessageManager")->AddComponent<MessageManager>();
        factory = eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
        // Today's day number marks the daily reset as done. With yesterday's number the first
        // opening of the gem section would set the counters a test has prepared back to 0.
        factory->GD.LastOnlineDay = clock->Now().DayOfYear();
        shop = hub->ShopPanel.Get();
        gemTab = shop->GemShopHandler.Get();
        waterTab = shop->WaterShopHandler.Get();
        analyticskit::Clear();
        StartHub();
    }
    // The installed clock is static, so it is taken out again; later tests would otherwise run on
    // this test's frozen time.
    ~ShopPanelTest() override { engine::WallClock::Install(nullptr); }

    GameData& gd() { return dm->GD(); }
    // An empty handle counts as not shown. Being active in the hierarchy also requires active
    // parents, so a button on a hidden tab is not shown either.
    static bool Shown(const engine::Handle<ScaleButton>& b) { return b && b->GetObject().ActiveInHierarchy(); }
    static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->ActiveInHierarchy(); }
    // Presses the engine button on the object directly, without a pointer position.
    void Press(const engine::Handle<ScaleButton>& b) { b->GetObject().GetComponent<engine::Button>()->Press(); }
};

TEST_F(ShopPanelTest, WhileOpenTheAddGemsButtonIsOffAndTheGoldCounterHidden) {
    shop->OnOpen();
    EXPECT_TRUE(shop->IsOpen);
    EXPECT_FALSE(hub->BtnAddGem->interactable());
    EXPECT_FALSE(hub->TxtGold->GetObject().Parent()->ActiveSelf());
    EXPECT_FALSE(shop->gemplus->ActiveSelf());
    shop->OnClose();
    eng.RunFrames(1);
    EXPECT_TRUE(hub->BtnAddGem->interactable());
    EXPECT_TRUE(hub->TxtGold->GetObject().Parent()->ActiveSelf());  // the last popup closed
    EXPECT_TRUE(shop->gemplus->ActiveSelf());
}

TEST_F(ShopPanelTest, TheGemSectionOpeningRunsTheDailyResetTheWaterOpeningDoesNot) {
    // Holds a pointer to the opening method, so one loop body can check all three ways into the
    // shop.
    struct Case {
        void (ShopPanel::*open)();
        bool reset;
    };
    for (const Case c : {Case{&ShopPanel::OnGemShop, true}, Case{&ShopPanel::OnOpen, true},
                         Case{&ShopPanel::OnOpenWater, false}}) {
        factory->GD.LastOnlineDay = clock->Now().DayOfYear() - 1;  // yesterday
        // Both counters start at 2, so a reset to 0 cannot be confused with a counter that was
        // left alone.
        gd().GemFreeCount = 2;
        gd().WaterFreeCount = 2;
        (shop->*c.open)();
        EXPECT_EQ(gd().GemFreeCount, c.reset ? 0 : 2);
        EXPECT_EQ(gd().WaterFreeCount, c.reset ? 0 : 2);
        EXPECT_EQ(Shown(gemTab->btnFree), c.reset);  // the tabs show the new day's offers at once
        EXPECT_EQ(Shown(waterTab->btnFree), c.reset);
        shop->OnClose();
        eng.RunFrames(1);
    }
}

TEST_F(ShopPanelTest, FreeGemsOnceThenOneVideoThenTheCountdown) {
    // Pins the limits so that the amount checked below has known bounds; both ends, 5 and 10, are
    // allowed.
    res->AdsConfig.MinAdsGem = 5;
    res->AdsConfig.MaxAdsGem = 10;
    // The counter picks what the gem tab offers: 0 the free claim, 1 the video, 2 the countdown to
    // the next day. The test walks through the three in this order.
    gd().GemFreeCount = 0;
    shop->OnGemShop();
    eng.RunFrames(1);
    EXPECT_TRUE(Shown(gemTab->btnFree));
    EXPECT_FALSE(Shown(gemTab->btnWatch));
    EXPECT_TRUE(Shown(gemTab->notify));  // the free claim waits

    Press(gemTab->btnFree);
    auto* popup = hub->DoubleGemPanel.Get();
    ASSERT_TRUE(popup->IsOpen);  // the shop gives way to the free-gems popup
    EXPECT_GE(popup->GemEarn, 5);
    EXPECT_LE(popup->GemEarn, 10);
    // The claim is counted at the press, before the popup has paid anything.
    EXPECT_EQ(gd().GemFreeCount, 1);

    popup->OnClaim();
    shop->OnGemShop();
    eng.RunFrames(1);
    EXPECT_FALSE(Shown(gemTab->btnFree));
    ASSERT_TRUE(Shown(gemTab->btnWatch));
    EXPECT_EQ(gemTab->txtClaim->GetText(), Localization::Translate("CLAIM") + " 0/1");
    EXPECT_FALSE(Shown(gemTab->notify));

    adskit::SetRewardedReady(*ads);
    // Once watched to its reward, the video raises the counter from 1 to 2 and opens the same
    // popup as the free claim.
    Press(gemTab->btnWatch);
    adskit::FinishRewarded(*ads);
    EXPECT_EQ(gd().GemFreeCount, 2);
    EXPECT_TRUE(hub->DoubleGemPanel->IsOpen);
    hub->DoubleGemPanel->OnClaim();
    shop->OnGemShop();
    eng.RunFor(0.1);
    EXPECT_FALSE(Shown(gemTab->btnFree));
    EXPECT_FALSE(Shown(gemTab->btnWatch));
    ASSERT_TRUE(gemTab->txtTime->GetObject().ActiveInHierarchy());
    // 18:56:40 is 5 h 3 min 20 s before midnight.
    EXPECT_EQ(gemTab->txtTime->GetText(), Localization::Translate("AVAILABLE") + "\n5h 3m 20s");
}

TEST_F(ShopPanelTest, AtMidnightTheCountersResetAndTheFreeClaimIsBack) {
    // Two seconds before midnight, with the day's offers used up, so neither the claim nor its dot
    // shows yet.
    clock->SetLocal(DateTime::FromCivil(2026, 3, 10, 23, 59, 58));
    gd().GemFreeCount = 2;
    shop->OnGemShop();
    eng.RunFor(0.5);
    EXPECT_FALSE(Shown(gemTab->notify));
    EXPECT_FALSE(Shown(gemTab->btnFree));
    // Wall clock and engine time are separate, so each step moves both by a second. Five steps
    // lead from 23:59:58 to 00:00:03 of the next day.
    for (int s = 0; s < 5; ++s) {
        clock->Advance(1);
        eng.RunFor(1);
    }
    EXPECT_EQ(gd().GemFreeCount, 0);
    EXPECT_TRUE(Shown(gemTab->btnFree));
    EXPECT_TRUE(Shown(gemTab->notify));  // the tab told the shop: a free claim waits
}

TEST_F(ShopPanelTest, ANoticeWhileTheShopIsHiddenIsLost) {
    shop->OnOpen();
    eng.RunFrames(1);
    bus->SendMessage(Message(QelMessageType::OnShowNotifyPopup, {std::any(0), std::any(1)}));
    EXPECT_TRUE(waterTab->notify->ActiveSelf());
    shop->OnClose();
    eng.RunFrames(1);
    // A closed shop is no longer subscribed to the bus, so this message reaches nobody and is not
    // kept for the next opening.
    bus->SendMessage(Message(QelMessageType::OnShowNotifyPopup, {std::any(1), std::any(1)}));
    EXPECT_TRUE(waterTab->notify->ActiveSelf());  // still what it was last set to
}

TEST_F(ShopPanelTest, WaterForGemsAtTheThreeRates) {
    struct Case {
        int index, gems, gemsAfter, water;
    };
    // The rates are 5 gems for 10 water, 20 for 50 and 400 for 1000. In the second case 25 gems
    // leave 5. In the last one 399 gems are one short, and both balances stay as they were.
    for (const Case c : {Case{0, 5, 0, 10}, Case{1, 25, 5, 50}, Case{2, 400, 0, 1000}, Case{2, 399, 399, 0}}) {
        dm->SetGem(c.gems);
        dm->SetWater(0);
        shop->OnOpen();
        waterTab->OnBuyWater(c.index);
        EXPECT_EQ(dm->Gem(), c.gemsAfter) << c.index << " " << c.gems;
        EXPECT_EQ(dm->Water(), c.water) << c.index << " " << c.gems;
        shop->OnClose();
        eng.RunFrames(1);
    }
}

TEST_F(ShopPanelTest, TheWaterVideoPaysWithoutUsingUpTheDaysCounter) {
    // The free claim pays 5 water and raises the counter from 0 to 1. Each video adds another 5
    // but leaves the counter at 1, so the video stays on offer: the water goes 0, 5, 10, 15.
    gd().WaterFreeCount = 0;
    dm->SetWater(0);
    shop->OnOpenWater();
    eng.RunFrames(1);
    Press(waterTab->btnFree);
    EXPECT_EQ(dm->Water(), 5);
    EXPECT_EQ(shop->txtWater->GetText(), "5");
    ASSERT_TRUE(Shown(waterTab->btnWatch));
    adskit::SetRewardedReady(*ads);
    Press(waterTab->btnWatch);
    adskit::FinishRewarded(*ads);
    EXPECT_EQ(dm->Water(), 10);
    EXPECT_EQ(gd().WaterFreeCount, 1);  // the video is not counted
    ASSERT_TRUE(Shown(waterTab->btnWatch));
    EXPECT_FALSE(Shown(waterTab->btnFree));
    Press(waterTab->btnWatch);
    adskit::FinishRewarded(*ads);
    EXPECT_EQ(dm->Water(), 15);
    EXPECT_EQ(gd().WaterFreeCount, 1);
}

TEST_F(ShopPanelTest, TheVideoButtonNeedsANetwork) {
    // A counter of 1 puts the gem tab at its video stage, the one in which this button matters.
    gd().GemFreeCount = 1;
    engine::Device::SetInternetReachability(engine::Device::Reachability::None);
    shop->OnGemShop();
    eng.RunFrames(1);
    EXPECT_FALSE(gemTab->btnWatch->interactable());
    // Reachability is a static device setting and would outlast this test.
    engine::Device::SetInternetReachability(engine::Device::Reachability::Any);
}

// ---- the free-gems popup

TEST_F(ShopPanelTest, DoublingCountsUpThenPaysTheDoubleOnce) {
    dm->SetCurrentStage(0);
    dm->SetGem(0);
    auto* popup = hub->DoubleGemPanel.Get();
    popup->SetupData(3);
    EXPECT_EQ(popup->TxtGem->GetText(), "3");
    adskit::SetRewardedReady(*ads);
    popup->OnWatch();
    // The claim is locked as soon as the video starts; a claim taken meanwhile would pay the
    // single amount on top of the double.
    EXPECT_FALSE(popup->BtnClaim->interactable());
    adskit::FinishRewarded(*ads);  // the video closes; the count-up runs meanwhile
    EXPECT_FALSE(popup->BtnClaim->interactable());  // the reward came: no single claim now
    EXPECT_EQ(dm->Gem(), 0);       // paid a second after the count ends
    // Long enough for the count from 3 to 6 and for the second's wait before the payment.
    eng.RunFor(1.5);
    EXPECT_EQ(popup->TxtGem->GetText(), "6");
    EXPECT_EQ(dm->Gem(), 6);
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_EQ(analyticskit::Last(), "FreeGem type=watch2Time stage=st0");
    // A claim after the payment must add nothing: the gems stay at 6.
    popup->OnClaim();
    EXPECT_EQ(dm->Gem(), 6);
}

TEST_F(ShopPanelTest, ClaimingPaysTheShownAmountOnce) {
    dm->SetCurrentStage(4);
    dm->SetGem(1);
    auto* popup = hub->DoubleGemPanel.Get();
    popup->SetupData(4);
    popup->OnClaim();
    // One gem in hand plus the four shown makes 5.
    EXPECT_EQ(dm->Gem(), 5);
    EXPECT_EQ(analyticskit::Last(), "FreeGem type=watch1Time stage=st4");
    EXPECT_FALSE(popup->BtnWatch->interactable());
    // Neither a video nor a second claim may pay after the first claim. The 2 s that follow are
    // longer than a doubling takes, so a late payment would show in the last check.
    popup->OnWatch();
    popup->OnClaim();
    eng.RunFor(2);
    EXPECT_EQ(dm->Gem(), 5);
}

TEST_F(ShopPanelTest, WithoutAVideoTheDoublingPopupStaysAsItWas) {
    dm->SetGem(0);
    auto* popup = hub->DoubleGemPanel.Get();
    popup->SetupData(2);
    // With no video ready the watch request must leave both buttons usable; locking them would
    // trap the player in the popup, since no video would end and unlock them.
    adskit::SetRewardedReady(*ads, false);
    popup->OnWatch();
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_TRUE(popup->BtnClaim->interactable());
    EXPECT_TRUE(popup->BtnWatch->interactable());
    EXPECT_EQ(dm->Gem(), 0);
}

// A video that fails to show, or is closed before its reward, gives both buttons back; the claim
// then pays once, closes the popup and play resumes.
TEST_F(ShopPanelTest, AVideoThatEndsWithoutItsRewardGivesTheButtonsBack) {
    for (const bool failsToShow : {true, false}) {
        SCOPED_TRACE(failsToShow ? "fails to show" : "closed without the reward");
        dm->SetGem(0);
        auto* popup = hub->DoubleGemPanel.Get();
        popup->SetupData(2);
        adskit::SetRewardedReady(*ads);
        // The loop covers both endings. A video that fails to show settles by itself after
        // SettleSeconds; the other one opens and is finished with false, that is, without a
        // reward.
        adskit::FailNextShow(*ads, adskit::AdKind::Rewarded, failsToShow);
        popup->OnWatch();
        EXPECT_FALSE(popup->BtnClaim->interactable());
        if (failsToShow) eng.RunFor(adskit::SettleSeconds);
        else adskit::FinishRewarded(*ads, false);
        EXPECT_TRUE(popup->IsOpen);
        EXPECT_TRUE(popup->BtnClaim->interactable());
        EXPECT_TRUE(popup->BtnWatch->interactable());
        EXPECT_EQ(dm->Gem(), 0);
        popup->OnClaim();
        eng.RunFor(1);
        EXPECT_FALSE(popup->IsOpen);
        // The single amount of 2 is paid once, with nothing left over from the failed doubling.
        EXPECT_EQ(dm->Gem(), 2);
        EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1);
        // Takes the forced failure back so that it cannot reach a later video.
        adskit::FailNextShow(*ads, adskit::AdKind::Rewarded, false);
    }
}

TEST_F(ShopPanelTest, OpeningAgainAndAgainKeepsOneSubscriptionAndDestroyingDropsIt) {
    shop->OnOpen();
    // Counted after the first opening, so the shop's own subscription is already included. Opening
    // it again must not raise this number.
    const size_t water = dm->OnWaterChange.Count();
    for (int i = 0; i < 3; ++i) {
        shop->OnOpen();
        shop->OnClose();
        eng.RunFrames(1);
    }
    shop->OnOpen();
    EXPECT_EQ(dm->OnWaterChange.Count(), water);
    // The two subscriptions live for different spans: the one on the bus only while the shop is
    // open, the one on the water change until the shop object is destroyed.
    EXPECT_TRUE(bus->IsSubscribed(QelMessageType::OnShowNotifyPopup, shop));
    shop->OnClose();
    eng.RunFrames(1);
    EXPECT_FALSE(bus->IsSubscribed(QelMessageType::OnShowNotifyPopup, shop));
    shop->GetObject().Destroy();
    eng.RunFrames(1);
    // One fewer than the baseline: destroying the shop removes its own listener and leaves the
    // others in place.
    EXPECT_EQ(dm->OnWaterChange.Count(), water - 1);
}

}  // namespace
