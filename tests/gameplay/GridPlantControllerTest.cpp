/*
 * Checks how a board slot picks its currency, how it looks and what a tap on it does, mostly by
 * driving the slots of a test board. The save record behind b.gd() is the shared state: many cases
 * write it directly, call SetupData so that the slot takes it in, and then tap with OnBuy.
 * TimeUnlockSlot in that record steers most taps, holding either seconds left or one of the
 * DataManager marks. The last cases leave buying aside and cover the drop target, finding a plant
 * under a slot, the glow, the focus frame and the waypoint list.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "localization/Localization.h"
#include "support/BoardKit.h"
#include "support/RecordingMatchView.h"
#include "support/AnalyticsKit.h"
#include "ui/ScaleButton.h"

using board_kit::Board;
using engine::Log;

namespace {
// Member order matters: the board is built on the engine, and the view must come after the board
// to end up in front of the hub the board brings.
struct SlotFixture : ::testing::Test {
    engine::Engine eng;
    Board b{eng};
    RecordingMatchView view;  // in front of the kit's hub
};
}  // namespace

TEST(GridPlantRules, CurrencyFollowsThePrice) {
    struct Case { double price; UnlockType type; };
    // Zero is gold although it is below 100, so the gem range starts above it. The 99.5 row shows
    // that the range runs up to 100 itself and does not stop at 99.
    for (auto c : std::vector<Case>{{0, UnlockType::Gold}, {1, UnlockType::Gem}, {10, UnlockType::Gem},
                                    {99, UnlockType::Gem}, {99.5, UnlockType::Gem}, {100, UnlockType::Gold},
                                    {1500, UnlockType::Gold}})
        EXPECT_EQ(GridPlantController::UnlockTypeOf(c.price), c.type) << c.price;
}

TEST(GridPlantRules, TimeLeftText) {
    struct Case { int seconds; const char* text; };
    // 90061 is 86400 + 3600 + 60 + 1, yet its last second is not shown: once there are days, the
    // text ends at minutes. Units below the largest one stay even when zero, and each text starts
    // with a space.
    for (auto c : std::vector<Case>{{90061, " 1d 1h 1m"}, {86400, " 1d 0h 0m"}, {3600, " 1h 0m 0s"},
                                    {3599, " 59m 59s"}, {60, " 1m 0s"}, {59, " 59s"}, {1, " 1s"}})
        EXPECT_EQ(GridPlantController::FormatTimeLeft(c.seconds), c.text) << c.seconds;
}

TEST_F(SlotFixture, LooksFollowTheSaveRecord) {
    // Slots 0..7 open, slot 8 (price 10, gems) for sale, the rest locked.
    for (int i = 0; i < 12; ++i) {
        auto* s = b.slots[size_t(i)];
        EXPECT_EQ(s->Locked, i >= 8) << i;
        EXPECT_EQ(s->CanBuy, i == 8) << i;
        EXPECT_EQ(s->GOLock->ActiveSelf(), i >= 8) << i;
        EXPECT_EQ(s->TxtIndex->GetText(), std::to_string(i + 1));
    }
    EXPECT_EQ(b.slots[8]->UnlockType, UnlockType::Gem);
    EXPECT_EQ(b.slots[9]->UnlockType, UnlockType::Gold);
    eng.RunFor(0.35);  // the effect shows on locked slots only
    EXPECT_FALSE(b.slots[3]->SkeEffect->Visible());
    EXPECT_TRUE(b.slots[9]->SkeEffect->Visible());
}

TEST_F(SlotFixture, ARunningTimerShowsOnTheSlotForSale) {
    // Nine open slots make index 9 the next for sale. 3700 seconds is 3600 + 60 + 40, hence the 1h
    // 1m 40s below.
    b.gd().SlotUnlockedCount = 9;
    b.gd().TimeUnlockSlot = 3700;
    auto* s = b.slots[9];
    s->SetupData(9);
    EXPECT_FALSE(s->GOLock->ActiveSelf());
    EXPECT_TRUE(s->GOTextTimeWait->ActiveSelf());
    EXPECT_FALSE(s->GOTextOpenNow->ActiveSelf());
    EXPECT_EQ(s->TxtTimeLeft->GetText(), " 1h 1m 40s");
    EXPECT_TRUE(s->isunlocking);
    EXPECT_EQ(s->SkeEffect->CurrentAnimation(), "buy");
    // The "buy" animation plays first and hands over to the looping "cooldown" by itself, so the
    // engine has to run between the two checks.
    eng.RunFor(0.3);
    EXPECT_EQ(s->SkeEffect->CurrentAnimation(), "cooldown");
    EXPECT_TRUE(s->SkeEffect->IsLooping());
    b.gd().TimeUnlockSlot = 0;
    // SetupData is not called here: the slot has to notice the zero on its own while the engine
    // runs.
    eng.RunFor(1.1);
    EXPECT_FALSE(s->isunlocking);

    b.gd().TimeUnlockSlot = DataManager::SlotUnlockReady;
    s->SetupData(9);
    EXPECT_TRUE(s->GOTextOpenNow->ActiveSelf());
    EXPECT_EQ(s->SkeEffect->CurrentAnimation(), "done");
}

TEST_F(SlotFixture, GemSlotUnlocksOnTheFirstPayableTap) {
    auto* s = b.slots[8];
    // One gem short, so the tap leads to the gem shop and the count stays at 8.
    b.gd().Gem = 9;  // price 10
    s->OnBuy();
    EXPECT_EQ(view.Count("OpenGemShop"), 1);
    EXPECT_EQ(b.gd().SlotUnlockedCount, 8);

    b.gd().Gem = 25;
    analyticskit::Clear();
    s->OnBuy();
    EXPECT_EQ(b.gd().Gem, 15);
    EXPECT_EQ(analyticskit::Lines(), std::vector<std::string>{"spend_gem source=unlock_slot amount=10"});
    EXPECT_EQ(b.gd().SlotUnlockedCount, 9);
    // Paying opens this slot at once and leaves the timer idle, unlike the timed slot in the next
    // test.
    EXPECT_EQ(b.gd().TimeUnlockSlot, DataManager::SlotUnlockIdle);
    EXPECT_FALSE(s->Locked);
    // The neighbour is refreshed by the purchase itself, as the test never calls SetupData on it.
    EXPECT_TRUE(b.slots[9]->CanBuy);
}

TEST(TimedGemSlot, PaysOnceThenUnlocksWhenItsTimerEndsWithoutPayingAgain) {
    struct Case {
        const char* name;
        int gem, gemAfterPay;
        int mark;  // what the timer left in the record
    };
    // Both rows leave less than the price of 50 after paying (50 - 50 = 0 and 80 - 50 = 30), so
    // the last tap can only succeed if it asks for no gems.
    const Case cases[] = {
        {"paid mark, fewer gems than the price", 50, 0, DataManager::SlotUnlockPaid},
        {"timer ran out", 80, 30, DataManager::SlotUnlockReady},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine and board for each row, because the row before has already opened slot 8.
        engine::Engine eng;
        Board b{eng};
        RecordingMatchView view;
        // Price and time go into the tables before SetupData, so the slot is set up with the
        // changed values.
        b.res->PriceSlot[8] = 50;
        b.res->UnlockSlotCost.Time[8] = 60;
        auto* s = b.slots[8];
        s->SetupData(8);
        b.gd().Gem = c.gem;
        analyticskit::Clear();
        s->OnBuy();  // pays and starts the timer
        EXPECT_EQ(b.gd().Gem, c.gemAfterPay);
        EXPECT_EQ(b.gd().TimeUnlockSlot, 60);
        EXPECT_EQ(b.gd().SlotUnlockedCount, 8);
        EXPECT_TRUE(s->Locked);
        s->OnBuy();  // running with 8 open: the popup shows the time left
        EXPECT_TRUE(b.unlockPanel->IsOpen);
        EXPECT_EQ(b.gd().Gem, c.gemAfterPay);

        // Writing the mark directly stands for the end of the wait, without running 60 seconds.
        b.gd().TimeUnlockSlot = c.mark;
        s->OnBuy();
        EXPECT_EQ(b.gd().SlotUnlockedCount, 9);
        EXPECT_FALSE(s->Locked);
        EXPECT_EQ(b.gd().Gem, c.gemAfterPay);  // not paid again
        // The log was cleared before the first of the three taps, so a single line proves that
        // only one of them paid.
        EXPECT_EQ(analyticskit::Lines(), std::vector<std::string>{"spend_gem source=unlock_slot amount=50"});
        EXPECT_EQ(b.gd().TimeUnlockSlot, DataManager::SlotUnlockIdle);
        EXPECT_EQ(s->SkeEffect->CurrentAnimation(), "unlock_now");
    }
}

TEST_F(SlotFixture, UnlockingTheLastSlotLeavesNoneForSale) {
    b.gd().SlotUnlockedCount = 11;
    b.gd().Gold = 1e12;
    b.gd().TimeUnlockSlot = DataManager::SlotUnlockReady;
    // The record changed under slots that were already set up, so each one has to read it again
    // before index 11 counts as for sale.
    for (auto* s : b.slots) s->SetupData(s->ID);
    ASSERT_TRUE(b.slots[11]->CanBuy);
    b.slots[11]->OnBuy();
    EXPECT_EQ(b.gd().SlotUnlockedCount, 12);
    EXPECT_FALSE(b.slots[11]->Locked);
    // With 12 open, the next index would be 12, which no slot on the board has.
    for (auto* s : b.slots) EXPECT_FALSE(s->CanBuy) << s->ID;
}

TEST_F(SlotFixture, TapsThatBuyNothing) {
    b.gd().Gold = 1e12;
    b.slots[10]->OnBuy();  // locked, not next
    // Eight slots are open, so the next one is index 8, which players see as number 9.
    EXPECT_EQ(b.notice->TxtContent->GetText(), Localization::Format("UNLOCK_GRID", {9}));
    b.slots[2]->OnBuy();  // open already
    EXPECT_EQ(b.gd().SlotUnlockedCount, 8);

    // A running timer with fewer than six open slots does nothing.
    b.gd().SlotUnlockedCount = 5;
    b.gd().TimeUnlockSlot = 20;
    b.slots[5]->SetupData(5);
    // The same tap with 8 open slots brings up the popup in the timed gem test.
    b.slots[5]->OnBuy();
    EXPECT_FALSE(b.unlockPanel->IsOpen);

    // During the trash step the button does nothing at all.
    b.gd().TimeUnlockSlot = DataManager::SlotUnlockReady;
    // The ready mark would let this tap open the slot, so the unchanged count shows that the step
    // blocks it.
    b.ShowStep("TrashTut");
    b.slots[5]->OnBuy();
    EXPECT_EQ(b.gd().SlotUnlockedCount, 5);
}

TEST_F(SlotFixture, GoldSlotGoesThroughThePopupOrNeedsGold) {
    b.gd().SlotUnlockedCount = 9;
    auto* s = b.slots[9];
    s->SetupData(9);
    s->OnBuy();  // idle: the popup takes the gold
    EXPECT_TRUE(b.unlockPanel->IsOpen);
    b.gd().TimeUnlockSlot = 0;  // run out, not yet marked ready: gold is checked
    b.gd().Gold = 10;
    s->OnBuy();
    EXPECT_EQ(b.notice->TxtContent->GetText(), Localization::Translate("ENOUGH_GOLD"));
    EXPECT_EQ(b.gd().SlotUnlockedCount, 9);
    b.gd().TimeUnlockSlot = DataManager::SlotUnlockReady;
    // Gold is still 10, which was too little a moment ago: a ready slot opens without looking at
    // the gold.
    s->OnBuy();
    EXPECT_EQ(b.gd().SlotUnlockedCount, 10);
}

TEST_F(SlotFixture, BrokenTablesAreLoggedAndFallBack) {
    // Three entries cover indexes 0 to 2, so slot 8 lies past the end of both tables.
    b.res->PlantRanges.resize(3);
    b.res->UnlockSlotCost.Time.resize(3);
    b.slots[8]->SetupData(8);
    EXPECT_TRUE(Log::Contains("no plant range for slot 8"));
    EXPECT_TRUE(b.slots[8]->PlantRange.empty());
    b.gd().Gem = 10;
    b.slots[8]->OnBuy();
    EXPECT_TRUE(Log::Contains("no unlock time for slot 8"));
    // A missing unlock time counts as no wait, so the paid slot opens at once.
    EXPECT_EQ(b.gd().SlotUnlockedCount, 9);
    Log::Clear();
    b.slots[0]->SetupData(12);  // an index past the board
    EXPECT_TRUE(Log::Contains("no price for slot 12"));
    EXPECT_EQ(b.slots[0]->Price, 0);
}

TEST_F(SlotFixture, EnteringASlotMakesItTheDropTarget) {
    engine::Input::PointerMove(Board::SlotPoint(5));
    EXPECT_EQ(b.gpc->CurrentGridPlant, b.slots[5]);
    engine::Input::PointerMove({5, 5});  // leaving clears nothing
    EXPECT_EQ(b.gpc->CurrentGridPlant, b.slots[5]);
    // While this flag is set, entering another slot must not move the drop target.
    b.gpc->mergePartnerFlying = true;
    engine::Input::PointerMove(Board::SlotPoint(6));
    EXPECT_EQ(b.gpc->CurrentGridPlant, b.slots[5]);
    b.gpc->mergePartnerFlying = false;
    b.slots[6]->IsTrash = true;
    // The pointer already rests on slot 6, so it has to leave first for the next move to count as
    // entering.
    engine::Input::PointerMove({5, 5});
    engine::Input::PointerMove(Board::SlotPoint(6));
    EXPECT_EQ(b.gpc->CurrentGridPlant, b.slots[5]);
}

TEST_F(SlotFixture, APlantPutUnderASlotIsFoundAsItsPlant) {
    PlantController* p = b.Put(0, 2);
    EXPECT_EQ(b.slots[3]->CurrentPlant(), nullptr);  // asked while empty: the answer is kept
    b.slots[0]->ReleasePlant(p);
    p->GetObject().SetParent(b.slots[3]->Holder(), false);  // placed by scene data, not by the board
    EXPECT_EQ(b.slots[3]->CurrentPlant(), p);
    EXPECT_EQ(b.slots[0]->CurrentPlant(), nullptr);
    p->GetObject().SetActive(false);  // an inactive leftover is nobody's plant
    // The plant still hangs under the holder, but being inactive it is not found again after the
    // release.
    b.slots[3]->ReleasePlant(p);
    EXPECT_EQ(b.slots[3]->CurrentPlant(), nullptr);
    p->GetObject().SetActive(true);  // back on: the empty slot sees it again
    EXPECT_EQ(b.slots[3]->CurrentPlant(), p);
}

TEST_F(SlotFixture, GlowIsMadeOnceAsTheSecondChild) {
    auto* s = b.slots[4];
    s->ShowGlow(true);
    ASSERT_TRUE(s->GlowTile);
    EXPECT_EQ(s->GlowTile->SiblingIndex(), 1);
    EXPECT_TRUE(s->GlowTile->ActiveSelf());
    // The address is kept to show that hiding and showing reuses the same object.
    engine::Object* first = s->GlowTile.Get();
    s->ShowGlow(false);
    s->ShowGlow(true);
    EXPECT_EQ(s->GlowTile.Get(), first);
}

TEST_F(SlotFixture, FocusFrameShowsForThreeSecondsOfGameTime) {
    auto* s = b.slots[9];
    s->GoFocus = eng.CreateObject("Focus");
    s->StartSuggetion();
    EXPECT_TRUE(s->GoFocus->ActiveSelf());
    // 2.9 s and then 3.1 s in total close in on the three-second limit from both sides.
    eng.RunFor(2.9);
    EXPECT_TRUE(s->GoFocus->ActiveSelf());
    eng.RunFor(0.2);
    EXPECT_FALSE(s->GoFocus->ActiveSelf());
    s->StartSuggetion();
    // Stopping hides the frame at once, without waiting for the three seconds.
    s->StopSuggetion();
    EXPECT_FALSE(s->GoFocus->ActiveSelf());
}

TEST_F(SlotFixture, ReachFallbackUsesTheWaypointList) {
    b.slots[0]->PlantRange = {3, 4, 5};
    EXPECT_TRUE(b.slots[0]->IsInPlantRange(4));
    EXPECT_FALSE(b.slots[0]->IsInPlantRange(6));
}

