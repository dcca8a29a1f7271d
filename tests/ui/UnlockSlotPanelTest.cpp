#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "gameplay/GridPlantController.h"
#include "localization/Localization.h"
#include "support/AdsKit.h"
#include "support/HubKit.h"
#include "ui/NoticeUI.h"
#include "ui/ScaleButton.h"
#include "ui/popups/UnlockSlotPanel.h"

namespace {

// The slot-unlock popup as the game builds it, on the built-in "unlock_slot" table:
// slot 5: 100 gold, 30 s, 3 gems for a whole timer, 5 gems at once, 15 s a video;
// slot 9: 344,163 gold, 1,800 s, 20 gems a timer, 40 gems at once, 300 s a video.
struct UnlockSlotTest : ::testing::Test, hubkit::HubScene {
    UnlockSlotPanel* panel = nullptr;
    void SetUp() override {
        panel = hub->UnlockSlotPanel.Get();
        gd().SlotUnlockedCount = 5;
        gd().TimeUnlockSlot = DataManager::SlotUnlockIdle;
        gd().Gold = 0;
        gd().Gem = 0;
    }
    GameData& gd() { return dm->GD(); }
    static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->ActiveInHierarchy(); }
    float BarWidth() const { return panel->ImgProcess->GetObject().GetComponent<engine::RectTransform>()->SizeDelta().x; }
};

}  // namespace

TEST(UnlockSlotDuration, ReadsDaysHoursMinutesSeconds) {
    struct Case { int seconds; const char* text; };
    for (const Case& c : {Case{3600, "1h 0m 0s"}, {90, "1m 30s"}, {45, "45s"}, {90000, "1d 1h 0m"}, {0, "0s"}})
        EXPECT_EQ(UnlockSlotPanel::DurationText(c.seconds), c.text) << c.seconds;
}

TEST_F(UnlockSlotTest, IdleOpensThePurchaseViewAndGoldUnlockStartsTheTimer) {
    gd().Gold = 99;
    panel->OnOpen();
    EXPECT_TRUE(Shown(panel->GOUnlock));
    EXPECT_FALSE(Shown(panel->GOReduce));
    EXPECT_EQ(panel->TxtGold->GetText(), "100");
    EXPECT_EQ(panel->TxtGemUnlockNow->GetText(), "5");
    EXPECT_EQ(panel->TxtTotalTime->GetText(), "30s");
    EXPECT_FALSE(panel->BtnGold->interactable());
    dm->AddGold(1, "test", "");
    EXPECT_TRUE(panel->BtnGold->interactable());  // follows every gold change

    panel->OnUnlock();
    EXPECT_EQ(gd().Gold, 0);
    EXPECT_EQ(gd().TimeUnlockSlot, 30);
    EXPECT_TRUE(panel->IsOpen);  // the popup stays, now counting down
    EXPECT_FALSE(Shown(panel->GOUnlock));
    EXPECT_TRUE(Shown(panel->GOReduce));
    EXPECT_FLOAT_EQ(BarWidth(), 690);
    EXPECT_EQ(panel->TxtGem->GetText(), "3");
    EXPECT_EQ(panel->TxtTimeLeft->GetText(), " 30s");
    EXPECT_TRUE(Shown(panel->GOContinueBtn));  // five slots open: the first gold slot
    EXPECT_FALSE(Shown(panel->GOFirstSlot));
}

TEST_F(UnlockSlotTest, GoldShortOfThePriceShowsTheNoticeAndChangesNothing) {
    gd().Gold = 50;
    panel->OnOpen();
    panel->OnUnlock();  // as the tutorial presses it
    EXPECT_EQ(gd().Gold, 50);
    EXPECT_EQ(gd().TimeUnlockSlot, DataManager::SlotUnlockIdle);
    EXPECT_TRUE(notice->GOContent->ActiveSelf());
    EXPECT_EQ(notice->TxtContent->GetText(), Localization::Translate("ENOUGH_GOLD"));
}

TEST_F(UnlockSlotTest, SkipPriceFallsWithTheTimeLeftAndOpensTheSlot) {
    gd().SlotUnlockedCount = 9;
    gd().TimeUnlockSlot = 900;
    gd().Gem = 12;
    panel->OnOpen();
    EXPECT_TRUE(Shown(panel->GOReduce));
    EXPECT_TRUE(Shown(panel->GOFirstSlot));  // six or more open
    EXPECT_FALSE(Shown(panel->GOContinueBtn));
    EXPECT_EQ(panel->TxtGem->GetText(), "10");  // half the timer of 20 gems
    EXPECT_FLOAT_EQ(BarWidth(), 345);
    gd().TimeUnlockSlot = 1;
    eng.RunFor(1.05);
    EXPECT_EQ(panel->TxtGem->GetText(), "1");  // never below 1 while time is left
    gd().TimeUnlockSlot = 900;

    panel->OnGem();  // charges what the timer costs now
    EXPECT_EQ(gd().Gem, 2);
    EXPECT_EQ(gd().TimeUnlockSlot, DataManager::SlotUnlockPaid);
    EXPECT_FALSE(panel->IsOpen);
    eng.RunFor(0.35);  // the board opens the slot
    EXPECT_EQ(gd().SlotUnlockedCount, 10);
    EXPECT_EQ(gd().TimeUnlockSlot, DataManager::SlotUnlockIdle);
}

TEST_F(UnlockSlotTest, GemPricesComeFromTheStateTheTimerIsIn) {
    struct Case { int timer, gems, left; bool opened; };
    // Idle: the unlock-now price (5); running 20 of 30 s: ceil(2/3 x 3) = 2; too few: the shop, nothing paid.
    for (const Case& c : {Case{-1, 5, 0, true}, {20, 2, 0, true}, {20, 1, 1, false}}) {
        gd().SlotUnlockedCount = 5;
        gd().TimeUnlockSlot = c.timer;
        gd().Gem = c.gems;
        panel->OnOpen();
        panel->OnGem();
        EXPECT_EQ(gd().Gem, c.left) << c.timer << "/" << c.gems;
        eng.RunFor(0.35);
        EXPECT_EQ(gd().SlotUnlockedCount, c.opened ? 6 : 5) << c.timer << "/" << c.gems;
        if (panel->IsOpen) panel->OnClose();
        eng.RunFor(0.5);
    }
    gd().SlotUnlockedCount = 5;
    gd().TimeUnlockSlot = DataManager::SlotUnlockIdle;
    gd().Gem = 5;
    panel->OnOpen();
    panel->OnUnlockNow();
    EXPECT_EQ(gd().Gem, 0);
    eng.RunFor(0.35);
    EXPECT_EQ(gd().SlotUnlockedCount, 6);
}

TEST_F(UnlockSlotTest, AVideoTakesItsSecondsOffTheRunningTimerOnly) {
    adskit::SetRewardedReady(*ads);
    struct Case { int before, after; };
    for (const Case& c : {Case{20, 5}, {10, 0}}) {
        gd().TimeUnlockSlot = c.before;
        panel->OnOpen();
        EXPECT_TRUE(Shown(panel->TfBtnWatchReduce));
        EXPECT_FLOAT_EQ(panel->TfBtnGemReduce->LocalPosition().x, 190);
        panel->OnWatch();
        adskit::FinishRewarded(*ads);
        EXPECT_EQ(gd().TimeUnlockSlot, c.after) << c.before;
        EXPECT_FALSE(panel->IsOpen) << c.before;
        eng.RunFor(0.5);
    }
    // A reward that arrives after the slot was opened another way takes nothing off the next one.
    gd().TimeUnlockSlot = 20;
    panel->OnOpen();
    panel->OnWatch();
    gd().SlotUnlockedCount = 6;
    gd().TimeUnlockSlot = 100;
    adskit::FinishRewarded(*ads);
    EXPECT_EQ(gd().TimeUnlockSlot, 100);
    eng.RunFor(0.5);

    adskit::SetRewardedReady(*ads, false);
    gd().TimeUnlockSlot = 50;
    panel->OnOpen();
    EXPECT_FALSE(Shown(panel->TfBtnWatchReduce));
    EXPECT_FLOAT_EQ(panel->TfBtnGemReduce->LocalPosition().x, 0);
}

TEST_F(UnlockSlotTest, ATimerThatRunsOutClosesThePopup) {
    gd().TimeUnlockSlot = 2;
    panel->OnOpen();
    dm->StartUpdateTimer();
    EXPECT_TRUE(panel->IsOpen);
    eng.RunFor(2.5);
    EXPECT_EQ(gd().TimeUnlockSlot, DataManager::SlotUnlockReady);
    EXPECT_FALSE(panel->IsOpen);

    panel->OnOpen();  // already ready: closes again at once
    EXPECT_FALSE(panel->IsOpen);
}
