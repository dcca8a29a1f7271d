/*
 * Checks the offline reward popup: SetupData opens it with an amount of gold, and a plain claim, a
 * video, five gems or the running countdown pays that amount out. A claim counter in the player
 * data picks the multipliers and is moved by the claim, so tests set it before SetupData. Engine
 * time has to run after a press, since closing, the count-up and whatever popup comes next take
 * place over time. Later tests cover the order of the popups that follow a claim and the cases
 * where the offer must not open.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "data/DataManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "localization/Localization.h"
#include "support/AdsKit.h"
#include "support/HubKit.h"
#include "ui/popups/ShopPanel.h"
#include "ui/ScaleButton.h"
#include "ui/popups/LabResearchPanel.h"
#include "ui/popups/LoginRewardPanel.h"
#include "ui/popups/OfflineRewardPanel.h"
#include "ui/popups/RewardPanel.h"

namespace {

// The offline popup as the game builds it: a 10-second auto-claim that closes on claim.
struct OfflineTest : ::testing::Test, hubkit::HubScene {
    // The login calendar and the push reward are switched off, so nothing follows a claim unless a
    // test asks for it.
    void SetUp() override {
        gd().Gold = 0;
        gd().Gem = 0;
        gd().OfflineRewardCount = 0;
        gd().CanShowLoginReward = false;
        res->RemoteNoti = false;
    }
    GameData& gd() { return dm->GD(); }
    // Reads whether the button takes presses, not whether it is visible: it stays on screen while
    // a video runs.
    bool VideoClickable() const {
        return offline->BtnX2->GetObject().GetComponent<engine::Button>()->Interactable();
    }
};

}  // namespace

TEST_F(OfflineTest, LabelsFollowTheClaimCounter) {
    struct Case { int count, video, gem; };
    // The pairs are 2 and 3 at count 0, 3 and 5 at count 1, and 5 and 10 at count 2, which count 6
    // still shows.
    for (const Case& c : {Case{0, 2, 3}, {1, 3, 5}, {2, 5, 10}, {6, 5, 10}}) {
        gd().OfflineRewardCount = c.count;
        offline->SetupData(100);
        EXPECT_EQ(offline->TxtX2->GetText(), Localization::Format("GET_X", {c.video})) << c.count;
        EXPECT_EQ(offline->TxtX3->GetText(), Localization::Format("GET_X", {c.gem})) << c.count;
        EXPECT_TRUE(offline->IsOpen);
        offline->OnClose();
        eng.RunFor(0.5);
    }
}

TEST_F(OfflineTest, EachClaimPaysOnceAndMovesTheCounter) {
    struct Case { int before; bool video; double paid; int after; };
    // A plain claim pays the bare 1000 and moves the counter 0 to 1, 1 to 3, and from 5 or 6 back
    // to 0. A video pays by the label for that count (x2 at 0, x3 at 1, x5 at 5), leaves 0 and 1
    // as they are and moves 5 to 6.
    for (const Case& c : {Case{0, false, 1000, 1}, {1, false, 1000, 3}, {5, false, 1000, 0}, {6, false, 1000, 0},
                          {0, true, 2000, 0}, {1, true, 3000, 1}, {5, true, 5000, 6}}) {
        gd().OfflineRewardCount = c.before;
        gd().Gold = 0;
        // The show count runs on over the cases, so each case compares the difference.
        const int shows = gd().AdsShowCount;
        offline->SetupData(1000);
        if (c.video) {
            adskit::SetRewardedReady(*ads);
            offline->OnX2();
            adskit::FinishRewarded(*ads);
            eng.RunFor(2.5);  // the count-up, then the claim
        } else {
            offline->OnClaimBtn();
        }
        eng.RunFor(3);
        EXPECT_FALSE(offline->IsOpen) << c.before;
        EXPECT_DOUBLE_EQ(gd().Gold, c.paid) << c.before << (c.video ? " video" : "");
        EXPECT_EQ(gd().OfflineRewardCount, c.after) << c.before << (c.video ? " video" : "");
        EXPECT_EQ(gd().AdsShowCount - shows, c.video ? 1 : 0);
        // Longer than the ten-second auto-claim, so a countdown still running after the claim
        // would show up as a second payment.
        eng.RunFor(12);
        EXPECT_DOUBLE_EQ(gd().Gold, c.paid) << "paid once";
    }
}

TEST_F(OfflineTest, TheAutoClaimWaitsWhileTheVideoRunsAndResumesWhenItFails) {
    offline->SetupData(1000);
    eng.RunFor(5);
    adskit::SetRewardedReady(*ads);
    offline->OnX2();
    EXPECT_FALSE(VideoClickable());
    eng.RunFor(12);  // longer than the countdown: nothing is claimed meanwhile
    EXPECT_TRUE(offline->IsOpen);
    EXPECT_DOUBLE_EQ(gd().Gold, 0);
    adskit::FinishRewarded(*ads, false);
    EXPECT_TRUE(VideoClickable());
    // A failed video must leave the amount without its multiplier, since the countdown then claims
    // whatever stands here.
    EXPECT_DOUBLE_EQ(offline->Gold, 1000);
    eng.RunFor(10.5);  // a full countdown again
    EXPECT_FALSE(offline->IsOpen);
    EXPECT_DOUBLE_EQ(gd().Gold, 1000);
    EXPECT_EQ(gd().OfflineRewardCount, 1);  // a plain claim

    // No video at all: the button comes back at once and the countdown goes on.
    adskit::SetRewardedReady(*ads, false);
    offline->SetupData(500);
    offline->OnX2();
    EXPECT_TRUE(VideoClickable());
    eng.RunFor(10.5);
    // The 1000 from before plus the bare 500.
    EXPECT_DOUBLE_EQ(gd().Gold, 1500);
}

TEST_F(OfflineTest, FiveGemsMultiplyFurther) {
    // One gem short of the price.
    gd().Gem = 4;
    offline->SetupData(1000);
    offline->OnX3();
    EXPECT_EQ(gd().Gem, 4);  // the shop instead; nothing changes
    EXPECT_DOUBLE_EQ(offline->Gold, 1000);
    EXPECT_TRUE(hub->ShopPanel->IsOpen);
    hub->ShopPanel->OnClose();  // back from the shop: the offer again
    eng.RunFor(0.5);
    EXPECT_TRUE(offline->IsOpen);
    gd().Gem = 5;
    offline->OnX3();
    EXPECT_EQ(gd().Gem, 0);
    eng.RunFor(3);
    EXPECT_FALSE(offline->IsOpen);
    // At counter 0 the gem multiplier is 3, so 1000 becomes 3000, and the counter stays at 0.
    EXPECT_DOUBLE_EQ(gd().Gold, 3000);
    EXPECT_EQ(gd().OfflineRewardCount, 0);
}

TEST_F(OfflineTest, AfterTheClaimTheLoginCalendarComesBeforeAPushReward) {
    gd().CanShowLoginReward = true;
    // The calendar's own floor is above its unlock stage in the built-in tables.
    gd().CurrentStage = std::max(res->featureUnlockConfig.DailyRewardUnlockStage, LoginRewardPanel::MinStage);
    res->RemoteNoti = true;
    res->RemoteNotiGemQty = 7;
    offline->SetupData(100);
    offline->OnClaimBtn();
    eng.RunFor(1);
    EXPECT_TRUE(hub->LoginRewardPanel->IsOpen);
    EXPECT_TRUE(res->RemoteNoti);  // still pending
    hub->LoginRewardPanel->OnClose();  // the calendar hands over to the push reward
    eng.RunFor(1);
    EXPECT_TRUE(hub->RewardPanel->IsOpen);
    EXPECT_EQ(hub->RewardPanel->Gem, 7);
    // Cleared once the reward is on screen, so the same push is not given twice. The second half
    // has to raise it again.
    EXPECT_FALSE(res->RemoteNoti);
    hub->RewardPanel->OnClose();
    eng.RunFor(1);

    // Without a calendar day the push reward follows the offline claim itself.
    gd().CanShowLoginReward = false;
    res->RemoteNoti = true;
    offline->SetupData(100);
    offline->OnClaimBtn();
    eng.RunFor(1);
    EXPECT_TRUE(hub->RewardPanel->IsOpen);
    EXPECT_EQ(hub->RewardPanel->Gem, 7);
    EXPECT_FALSE(res->RemoteNoti);
}

TEST_F(OfflineTest, NothingOpensOverABusyInterfaceOrAnotherPopup) {
    // Two separate obstacles: first the busy flag with no popup open, then another popup with the
    // flag off.
    hub->isBusy = true;
    offline->SetupData(1000);
    EXPECT_FALSE(offline->IsOpen);
    hub->isBusy = false;
    hub->LabResearchPanel->OnOpen();
    offline->SetupData(1000);
    EXPECT_FALSE(offline->IsOpen);
    EXPECT_TRUE(hub->LabResearchPanel->IsOpen);
    // Longer than the auto-claim, so an amount kept behind the scenes would have been paid by now.
    eng.RunFor(15);
    EXPECT_DOUBLE_EQ(gd().Gold, 0);  // the amount is dropped
}
