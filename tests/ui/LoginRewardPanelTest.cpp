/*
 * Exercises the daily reward calendar: a row of seven days, and a thirty-day track with chests
 * along it. Progress lives in the save data, and the date comes from a hand-driven wall clock, so
 * a test moves a day on by changing the last claim stamp or advancing the clock. A claim takes two
 * calls: clicking the box opens the reward panel, then a plain claim or a finished video pays. The
 * engine has to run after that for the row and track to settle and for the calendar to close.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analytics/TrackingController.h"
#include "engine/WallClock.h"
#include "foundation/Constants.h"
#include "support/AdsKit.h"
#include "support/HubKit.h"
#include "support/AnalyticsKit.h"
#include "ui/ScaleButton.h"
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/LoginRewardPanel.h"
#include "ui/popups/RatePanel.h"

using engine::DateTime;

namespace {

DailyLoginReward R(int type, int qty) { return {type, qty}; }
// The type codes a reward entry carries; they have to agree with the panel's own numbering.
constexpr int Gem = 0, Angry = 1, FastGen = 2, X2 = 3, AutoMerge = 4;

// The calendar in the game scene, from stage 6 (0-based 5) with its unlock stage reached.
struct LoginRewardTest : ::testing::Test, hubkit::HubScene {
    LoginRewardPanel* cal = nullptr;
    TrackingController* tracking = nullptr;
    // The fixture keeps its own handle, so tests can advance the same clock that is installed
    // globally.
    std::shared_ptr<engine::ManualWallClock> clock =
        std::make_shared<engine::ManualWallClock>(DateTime::FromCivil(2026, 3, 10, 12, 0, 0, DateTime::Kind::Utc));

    LoginRewardTest() {
        engine::WallClock::Install(clock);
        tracking = eng.CreateObject("TrackingController")->AddComponent<TrackingController>();
        cal = hub->LoginRewardPanel.Get();
        DailyLoginData& d = res->DailyLoginData;
        d.Day1 = R(Gem, 5);
        d.Day2 = R(Angry, 1);
        d.Day3 = R(FastGen, 2);
        d.Day4 = R(AutoMerge, 1);
        d.Day5 = R(Gem, 10);
        d.Day6 = R(Gem, 20);
        // Holds two gem entries on purpose, 10 and then 30, to show what a repeated type pays.
        d.Day7 = {R(Gem, 10), R(Angry, 2), R(Gem, 30), R(AutoMerge, 3), R(X2, 1)};
        // A chest draws from its first five entries, worth 1 to 5 gems here. The sixth, 99, would
        // stand out at once if it were ever drawn.
        d.Day8 = {R(Gem, 1), R(Gem, 2), R(Gem, 3), R(Gem, 4), R(Gem, 5), R(Gem, 99)};
        d.Day15 = d.Day8;
        d.Day22 = d.Day8;
        d.Day30 = {R(Gem, 7), R(Angry, 1), R(FastGen, 1)};
        res->featureUnlockConfig.DailyRewardUnlockStage = 2;
        dm->SetCurrentStage(5);
        gd().CanShowLoginReward = true;
        // Tables, stage and save flags are in place before the hub starts.
        StartHub();
    }
    // The clock is global and would otherwise stay installed for later tests.
    ~LoginRewardTest() override { engine::WallClock::Install(nullptr); }

    GameData& gd() { return dm->GD(); }
    // A claim made `hours` ago.
    void LastClaim(double hours) { gd().TimeLoginReward = Constants::NowStamp() - hours * 3600; }
    // Today's box, then the claim panel's plain claim.
    void ClaimToday(bool doubled = false) {
        // Takes no day number: the panel works out today's box from the saved row position.
        cal->OnClickDay7Claim();
        if (doubled) {
            // The video has to be ready before OnWatch asks for it, and the reward arrives when it
            // finishes.
            adskit::SetRewardedReady(*ads);
            cal->OnWatch();
            adskit::FinishRewarded(*ads);
        } else {
            cal->OnClaimReward(false);
        }
    }
    // Index 0 is the chest of day 8, 1 that of day 15 and 3 that of day 30.
    bool ChestOpen(int c) { return cal->Btn30Days[size_t(c)]->interactable(); }
};

TEST_F(LoginRewardTest, NeverOpensBelowStageSixEvenWhenTheConfigurationAllows) {
    // Stage 4 counted from 0 is the fifth stage. The configured unlock at 2 is already passed, so
    // the panel's own lower limit is what refuses.
    dm->SetCurrentStage(4);
    cal->OnOpen();
    EXPECT_FALSE(cal->IsOpen);
    dm->SetCurrentStage(5);
    cal->OnOpen();
    EXPECT_TRUE(cal->IsOpen);
}

TEST_F(LoginRewardTest, ADayClaimPaysAndMovesTheRowAndTheTrackOn) {
    // A day ago: today's box is due and the row is unbroken.
    LastClaim(24);
    dm->SetGem(0);
    cal->OnOpen();
    EXPECT_EQ(cal->TxtDay16Qty[0]->GetText(), "x5");
    EXPECT_EQ(cal->Txt30Days->GetText(), "0/30");
    EXPECT_TRUE(cal->Btn7Days[0]->interactable());
    EXPECT_FALSE(cal->Btn7Days[1]->interactable());
    cal->OnClickDay7Claim();
    EXPECT_TRUE(cal->GORewardPanel->ActiveSelf());
    EXPECT_TRUE(cal->GORwGem->ActiveSelf());
    EXPECT_EQ(cal->TxtRwGem->GetText(), "x5");
    // Drops whatever opening the calendar recorded, so the list below holds the claim alone.
    analyticskit::Clear();
    cal->OnClaimReward(false);
    EXPECT_EQ(dm->Gem(), 5);
    eng.RunFor(2);
    EXPECT_EQ(gd().LoginRewardDay7, 1);
    EXPECT_EQ(gd().LoginRewardDay30, 1);
    EXPECT_EQ(cal->Txt30Days->GetText(), "1/30");
    EXPECT_FLOAT_EQ(cal->Prg30Days->FillAmount(), 1.f / 30);
    EXPECT_FALSE(cal->IsOpen);  // closes a second after the track moved
    EXPECT_FALSE(gd().CanShowLoginReward);
    EXPECT_TRUE(gd().FirstShowLoginReward);
    EXPECT_EQ(analyticskit::Lines(), std::vector<std::string>{"earn_gem source=daily_reward amount=5"});
}

TEST_F(LoginRewardTest, DaySevenPaysEachTypeOnceAndTheRowStartsAgain) {
    LastClaim(24);
    gd().LoginRewardDay7 = 6;
    // Moving from 10 to 11 reaches no chest day, so this claim concerns the row only.
    gd().LoginRewardDay30 = 10;
    dm->SetGem(0);
    // Boosts are compared with their starting amounts, so the test doesn't rely on what a new save
    // holds.
    const int angry = dm->BoostAngry(), autoMerge = dm->BoostAutoMerge();
    cal->OnOpen();
    ClaimToday();
    // 30, not the sum of 40.
    EXPECT_EQ(dm->Gem(), 30);  // the later gem entry replaces the earlier one
    EXPECT_EQ(dm->BoostAngry(), angry + 2);
    EXPECT_EQ(dm->BoostAutoMerge(), autoMerge + 3);
    eng.RunFor(2);
    EXPECT_EQ(gd().LoginRewardDay7, 0);
    EXPECT_EQ(gd().LoginRewardDay30, 11);
}

TEST_F(LoginRewardTest, AGapOfTwoDaysStartsTheRowAgainButNotTheTrack) {
    struct Case {
        double hours;
        int row;
    };
    // The limit is inclusive: 47 hours keep the row at its fourth box, exactly 48 send it back to
    // the first.
    for (const Case c : {Case{47, 3}, Case{48, 0}, Case{100, 0}}) {
        gd().LoginRewardDay7 = 3;
        gd().LoginRewardDay30 = 12;
        LastClaim(c.hours);
        cal->FirstSetup();
        EXPECT_EQ(gd().LoginRewardDay7, c.row) << c.hours;
        EXPECT_EQ(gd().LoginRewardDay30, 12) << c.hours;
        EXPECT_TRUE(cal->Btn7Days[size_t(c.row)]->interactable()) << c.hours;
    }
}

TEST_F(LoginRewardTest, TheEighthClaimOffersTheFirstChestInTheSameOpening) {
    LastClaim(24);
    // Today's claim takes the track from 7 to 8, the first chest day.
    gd().LoginRewardDay30 = 7;
    cal->OnOpen();
    ClaimToday();
    eng.RunFor(2);
    EXPECT_EQ(gd().LoginRewardDay30, 8);
    EXPECT_TRUE(cal->IsOpen);  // waits for the chest
    EXPECT_TRUE(ChestOpen(0));
    // Cleared after the day's own payment, so the amount below comes from the chest alone.
    dm->SetGem(0);
    cal->OnClickDay30Claim();
    cal->OnClaimReward(false);
    EXPECT_GE(dm->Gem(), 1);  // one of the first five entries
    EXPECT_LE(dm->Gem(), 5);
    EXPECT_FALSE(ChestOpen(0));
    eng.RunFor(1.1);
    EXPECT_FALSE(cal->IsOpen);
    // Taking a chest doesn't count as a day.
    EXPECT_EQ(gd().LoginRewardDay30, 8);
    cal->FirstSetup();
    EXPECT_TRUE(cal->GOTick30Days[0]->ActiveSelf());  // claimed
    EXPECT_FALSE(ChestOpen(0));
}

TEST_F(LoginRewardTest, AChestLeftUnclaimedStaysClaimable) {
    LastClaim(24);
    gd().LoginRewardDay30 = 14;
    cal->OnOpen();
    ClaimToday();
    eng.RunFor(2);
    ASSERT_TRUE(ChestOpen(1));
    cal->OnClose();  // closed without taking the chest
    eng.RunFor(1);
    // The next day: the chest is still there, and so is today's box.
    clock->Advance(86400);
    // Yesterday's claim cleared this flag, so it is set again for the new day.
    gd().CanShowLoginReward = true;
    cal->OnOpen();
    EXPECT_TRUE(ChestOpen(1));
    EXPECT_FALSE(cal->GOTick30Days[1]->ActiveSelf());
    ClaimToday();
    eng.RunFor(2);
    // The track has gone past day 15 while that chest is still waiting, so the claim can't be tied
    // to the current track position.
    EXPECT_EQ(gd().LoginRewardDay30, 16);
    dm->SetGem(0);
    cal->OnClickDay30Claim();
    cal->OnClaimReward(false);
    EXPECT_GE(dm->Gem(), 1);
    EXPECT_LE(dm->Gem(), 5);
    // The save remembers the chest still owed; 0 means none.
    EXPECT_EQ(gd().LoginChestDay, 0);
}

TEST_F(LoginRewardTest, TheDayThirtyChestPaysThreeEntriesAndTheTrackStartsAgain) {
    LastClaim(24);
    gd().LoginRewardDay30 = 29;
    cal->OnOpen();
    ClaimToday();
    eng.RunFor(2);
    ASSERT_TRUE(ChestOpen(3));
    dm->SetGem(0);
    const int angry = dm->BoostAngry(), fastGen = dm->BoostFastGen();
    // Unlike the earlier chests, which pay one drawn entry, this one pays its first three
    // together: 7 gems, one Angry and one FastGen.
    cal->OnClickDay30Claim();
    cal->OnClaimReward(false);
    EXPECT_EQ(dm->Gem(), 7);
    EXPECT_EQ(dm->BoostAngry(), angry + 1);
    EXPECT_EQ(dm->BoostFastGen(), fastGen + 1);
    // Back at 0 right after the claim, without waiting for the calendar to close.
    EXPECT_EQ(gd().LoginRewardDay30, 0);
    eng.RunFor(1.1);
    EXPECT_FALSE(cal->IsOpen);
}

TEST_F(LoginRewardTest, ADoubledClaimPaysTwiceButTracksTheSingleAmount) {
    analyticskit::Clear();
    LastClaim(24);
    dm->SetGem(0);
    cal->OnOpen();
    ClaimToday(true);
    EXPECT_EQ(dm->Gem(), 10);
    std::vector<std::string> earned;
    // Only the gem lines are compared, so other events recorded during the opening or the video
    // don't matter. The rfind from position 0 is a prefix test.
    for (const auto& line : analyticskit::Lines())
        if (line.rfind("earn_gem ", 0) == 0) earned.push_back(line);
    EXPECT_EQ(earned, std::vector<std::string>{"earn_gem source=daily_reward amount=5"});
}

TEST_F(LoginRewardTest, AChestWithTooFewEntriesPaysWhatItHas) {
    // One entry where the draw looks at five, and below one where three are paid. Neither may read
    // past the end of the list.
    res->DailyLoginData.Day8 = {R(Gem, 4)};
    res->DailyLoginData.Day30 = {R(Gem, 2)};
    // One claim later these are days 8 and 30. The stamp and the flag are set anew in the loop
    // because the first round's claim used them up.
    for (const int start : {7, 29}) {
        LastClaim(24);
        gd().LoginRewardDay30 = start;
        gd().CanShowLoginReward = true;
        cal->OnOpen();
        ClaimToday();
        eng.RunFor(2);
        dm->SetGem(0);
        cal->OnClickDay30Claim();
        cal->OnClaimReward(false);
        EXPECT_EQ(dm->Gem(), start == 7 ? 4 : 2) << start;
        eng.RunFor(1.1);
    }
}

TEST_F(LoginRewardTest, APopupOverTheCalendarAfterTheClaimNeverBringsBackASecondDayToday) {
    LastClaim(24);
    dm->SetGem(0);
    cal->OnOpen();
    ClaimToday();
    EXPECT_EQ(dm->Gem(), 5);
    eng.RunFor(0.5);  // as the stage-won chain's rate prompt does, before the calendar closes
    auto* rate = hub->RatePanel.Get();
    ASSERT_NE(rate, nullptr);
    rate->OnOpen();
    // Long enough for the calendar's own delayed close to run while the rate popup is on top.
    eng.RunFor(2);
    EXPECT_FALSE(cal->IsOpen);
    EXPECT_EQ(gd().LoginRewardDay7, 1);
    rate->OnClose();  // the calendar comes back from the back stack
    eng.RunFor(0.5);
    ASSERT_TRUE(cal->IsOpen);
    EXPECT_FALSE(cal->Btn7Days[1]->interactable());
    EXPECT_TRUE(cal->GOTick7Days[0]->ActiveSelf());
    // Both handlers are called directly, past the disabled box. Neither may open the reward panel
    // or pay, so the gems stay at 5 and the row at 1.
    cal->OnClickDay7Claim();
    EXPECT_FALSE(cal->GORewardPanel->ActiveSelf());
    cal->OnClaimReward(false);
    eng.RunFor(2);
    EXPECT_FALSE(cal->IsOpen);  // nothing to claim: it goes by itself
    EXPECT_EQ(dm->Gem(), 5);
    EXPECT_EQ(gd().LoginRewardDay7, 1);
    EXPECT_EQ(gd().LoginRewardDay30, 1);
    // The next day, the next box is offered again.
    clock->Advance(86400);
    cal->OnOpen();
    EXPECT_TRUE(cal->Btn7Days[1]->interactable());
}

TEST_F(LoginRewardTest, TheStageWonChainOpensTheCalendarOnceADay) {
    auto* win = hub->ClaimWinPanel.Get();
    eng.SetTimeScale(1);
    win->CheckAchie();
    // The calendar opens once ChainDelay has passed; the extra 0.1 s carries the run beyond that
    // moment.
    eng.RunFor(ClaimWinPanel::ChainDelay + 0.1);
    EXPECT_TRUE(cal->IsOpen);
}

}  // namespace
