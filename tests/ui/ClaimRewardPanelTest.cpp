/*
 * Checks that reward popups pay the wallet the right amount exactly once, whichever way they are
 * closed. The claim popup is built by hand with a short close animation, while the reward popup
 * and the prize cards come from the hub scene. Each case notes the wallet before the payment,
 * opens a popup through SetupData, claims or waits, and compares the difference. Opening the claim
 * popup stops game time, so its countdown has to run on real time. Repeated claims are made on
 * purpose, to show that closing or closed popups ignore them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analytics/FirebaseEvent.h"
#include "boot/SceneWidgets.h"
#include "engine/Animator.h"
#include "engine/Text.h"
#include "localization/Localization.h"
#include "support/HubKit.h"
#include "support/AnalyticsKit.h"
#include "ui/ScaleButton.h"
#include "ui/popups/ClaimRewardPanel.h"
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/RewardPanel.h"
#include "ui/popups/WinPrizeItem.h"

namespace {

// A claim popup of the game scene's popup layer, with its amount text and a 0.3 s close.
struct ClaimBase : ::testing::Test, hubkit::HubScene {
    ClaimRewardPanel* popup = nullptr;
    void SetUp() override {
        engine::Object* o = eng.CreateObject("ClaimPopup", hub->GOPopUps.Get());
        // Hidden before its components are added, so the popup is first shown by SetupData, as in
        // play.
        o->SetActive(false);
        auto* anim = o->AddComponent<engine::Animator>();
        engine::AnimatorController c;
        c.AddState("Idle", 1, true).AddState("Panel Popdown", 0.3f);
        anim->SetController(c);
        popup = o->AddComponent<ClaimRewardPanel>();
        popup->TxtGold = eng.CreateObject("TxtGold", o)->AddComponent<engine::Text>();
        popup->TxtCloseTime = eng.CreateObject("TxtCloseTime", o)->AddComponent<engine::Text>();
        analyticskit::Clear();
    }
    static bool Logged(const std::string& event) {
        return analyticskit::Logged(event);
    }
};

}  // namespace

TEST_F(ClaimBase, TheAutoClaimCountsDownOnRealTimeAndPaysOnce) {
    struct Case {
        int timeClose;
        double claimedAfter;  // seconds of real time
    };
    // One popup serves the three cases, so each pass also proves that an earlier claim does not
    // block the next opening. Zero and negative times pay within the 0.2 s run below; 3 goes
    // through the visible countdown.
    for (const Case c : {Case{0, 0}, Case{-2, 0}, Case{3, 3}}) {
        popup->TimeClose = c.timeClose;
        // Read again on each pass because the passes before it have already paid 40 each.
        const double gold = dm->Gold();
        popup->SetupData(40, false, "test", "");
        EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0);
        if (c.timeClose > 0) {
            eng.RunFrames(1);
            EXPECT_EQ(popup->TxtCloseTime->GetText(), Localization::Format("AUTO_CLAIM", {3}));
            // About 2.9 s have passed here, so the label is on its last number and nothing is paid
            // yet. The 0.2 s run further down crosses the 3 s mark.
            eng.RunFor(c.claimedAfter - 0.1);
            EXPECT_EQ(popup->TxtCloseTime->GetText(), Localization::Format("AUTO_CLAIM", {1}));
            EXPECT_DOUBLE_EQ(dm->Gold(), gold) << c.timeClose;
        }
        eng.RunFor(0.2);
        EXPECT_DOUBLE_EQ(dm->Gold(), gold + 40) << c.timeClose;
        EXPECT_EQ(popup->TxtCloseTime->GetText(), "");
        EXPECT_FALSE(popup->IsOpen);
        popup->OnClaimBtn();  // closing: ignored
        eng.RunFor(1);
        EXPECT_DOUBLE_EQ(dm->Gold(), gold + 40) << c.timeClose;
    }
}

TEST_F(ClaimBase, ADoubledAmountCountsUpAfterHalfASecondAndAButtonClaimPaysItOnce) {
    popup->AutoClose = false;
    const double gold = dm->Gold();
    popup->SetupData(100, true, "test", "");
    // The doubled sum is fixed at opening; only the label lags behind, starting from the undoubled
    // 100.
    EXPECT_DOUBLE_EQ(popup->Gold, 200);
    EXPECT_EQ(popup->TxtGold->GetText(), "100");
    eng.RunFor(0.45);
    EXPECT_EQ(popup->TxtGold->GetText(), "100");
    eng.RunFor(1.2);  // as many frames as fixed steps in a second
    EXPECT_EQ(popup->TxtGold->GetText(), "200");
    // The count on the label is display only: the wallet does not move until the claim.
    EXPECT_DOUBLE_EQ(dm->Gold(), gold);
    bool called = false;
    popup->ClaimCallback = [&called] { called = true; };
    popup->OnClaimBtn();
    popup->OnClaimBtn();  // a second tap during the close pays nothing
    EXPECT_DOUBLE_EQ(dm->Gold(), gold + 200);
    EXPECT_TRUE(popup->ClaimByAction);
    EXPECT_FALSE(called);  // after the close animation
    // 0.35 s outlasts the 0.3 s "Panel Popdown" state, after which the callback runs.
    eng.RunFor(0.35);
    EXPECT_TRUE(called);
    EXPECT_FALSE(Logged("ClaimReward type=ClaimNow"));  // a doubled claim
    // The callback is dropped once used, so a later opening of the same popup cannot fire it
    // again.
    EXPECT_FALSE(popup->ClaimCallback);
}

TEST_F(ClaimBase, ZeroGoldOpensWithoutCountdownAndEveryOpeningForgetsAnEarlierButtonClaim) {
    popup->TimeClose = 0;
    // With AutoClose off, a TimeClose of 0 does not claim at once: the popup waits for the button.
    popup->AutoClose = false;
    popup->SetupData(30, false, "test", "");
    popup->OnClaimBtn();
    EXPECT_TRUE(Logged("ClaimReward type=ClaimNow"));
    eng.RunFor(0.5);
    popup->AutoClose = true;
    const double gold = dm->Gold();
    // TimeClose is still 0 and AutoClose is on again, which would pay immediately for a positive
    // amount. An amount of 0 starts no auto-claim, so the 30 left in Gold is not paid a second
    // time.
    popup->SetupData(0, false, "test", "");
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_FALSE(popup->ClaimByAction);
    EXPECT_DOUBLE_EQ(popup->Gold, 30);  // kept from before
    eng.RunFor(5);
    EXPECT_TRUE(popup->IsOpen);  // no countdown
    EXPECT_DOUBLE_EQ(dm->Gold(), gold);
}

TEST_F(ClaimBase, ClaimNotCloseHidesTheButtonAndPaysOnlyWhileOpen) {
    popup->AutoClose = false;
    // The fixture leaves BtnClaim unset; this case needs a real button to see it hidden.
    popup->BtnClaim = SceneWidgets::Button("BtnClaim", &popup->GetObject(), {0, 0});
    const double gold = dm->Gold();
    popup->SetupData(25, false, "test", "");
    popup->OnClaimNotClose();
    EXPECT_DOUBLE_EQ(dm->Gold(), gold + 25);
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_FALSE(popup->BtnClaim->GetObject().ActiveSelf());
    popup->OnClose();
    // The popup is closed now, so this second call adds nothing and the total stays at 25.
    popup->OnClaimNotClose();
    EXPECT_DOUBLE_EQ(dm->Gold(), gold + 25);
}

// ---------------------------------------------------------------- the reward popup and the cards

using RewardPopup = ClaimBase;

TEST_F(RewardPopup, OnlyTheAmountsAboveZeroShowAndDoubleGoldIsNeverPaid) {
    auto* reward = hub->RewardPanel.Get();
    const int gems = dm->Gem(), angry = dm->BoostAngry(), fast = dm->BoostFastGen(), rich = dm->BoostDoubleRich();
    // Of the five amounts 0, 2, 0, 3 and 6, the two zeros hide their entries. The 3 is written to
    // TxtDR as "x3", yet GODR stays hidden and the claim leaves BoostDoubleRich as it was.
    reward->SetupData(0, 2, 0, 3, 6, "Title", nullptr, "test");
    EXPECT_EQ(reward->TxtTitle->GetText(), "Title");
    EXPECT_FALSE(reward->GOAB->ActiveSelf());
    EXPECT_TRUE(reward->GOFG->ActiveSelf());
    EXPECT_FALSE(reward->GOAM->ActiveSelf());
    EXPECT_FALSE(reward->GODR->ActiveSelf());
    EXPECT_TRUE(reward->GOGem->ActiveSelf());
    EXPECT_EQ(reward->TxtDR->GetText(), "x3");
    bool closed = false;
    reward->OnRewardClosed = [&closed] { closed = true; };
    reward->OnClaim();
    reward->OnClaim();  // the popup is gone: nothing more
    EXPECT_TRUE(closed);
    EXPECT_EQ(dm->Gem(), gems + 6);
    EXPECT_EQ(dm->BoostFastGen(), fast + 2);
    EXPECT_EQ(dm->BoostAngry(), angry);
    EXPECT_EQ(dm->BoostDoubleRich(), rich);
}

TEST_F(RewardPopup, AnEmptyPrizeListDrawsNothingAndTheCardStaysClosed) {
    auto* win = hub->ClaimWinPanel.Get();
    // Emptied before InitPrize, so the cards have nothing to draw from.
    res->winReward.WinPrizes.clear();
    dm->GD().CurrentStage = 3;
    win->SetupData(0, 2);
    win->InitPrize();
    auto* card = win->winPrizeItems[0].Get();
    const double gold = dm->Gold();
    const int gems = dm->Gem();
    // With no prize to give, the card must not turn: it keeps its open button and shows no prize
    // info.
    card->OnOpenNow();
    eng.RunFor(1);
    EXPECT_FALSE(card->opened);
    EXPECT_FALSE(card->prizeInfo->ActiveSelf());
    EXPECT_TRUE(card->btnOpenNow->GetObject().ActiveSelf());
    EXPECT_DOUBLE_EQ(dm->Gold(), gold);
    EXPECT_EQ(dm->Gem(), gems);
}

TEST_F(RewardPopup, ThreeCardsDrawTheThreeEntriesEachOnce) {
    auto* win = hub->ClaimWinPanel.Get();
    // Amounts of 1, 10 and 100 make the sum tell which entries were drawn: 111 needs each one
    // once, while a repeat would give, say, 1 + 1 + 100 = 102.
    res->winReward.WinPrizes = {WinPrize(WinPrizeType::Gem, 1), WinPrize(WinPrizeType::Gem, 10),
                                WinPrize(WinPrizeType::Gem, 100)};
    dm->GD().CurrentStage = 3;
    win->SetupData(0, 2);
    win->InitPrize();
    const int gems = dm->Gem();
    for (auto& card : win->winPrizeItems) {
        card->OnOpenNow();  // free or not: the test opens all three
        eng.RunFor(0.7);
    }
    EXPECT_EQ(dm->Gem(), gems + 111);
    // A drawn prize leaves this list, which is what keeps two cards from getting the same entry.
    EXPECT_TRUE(win->winPrizesGenerated.empty());
}
