/*
 * Checks how the booster popups grant timed boosts: for gems, for a rewarded video, from a stored
 * charge or for free. Each popup adds its seconds to a time kept in DataManager; a cap limits the
 * paid routes and the stored charges but not the free form. OnOpen(false) shows the paid form,
 * where OnBuy and OnWatch pay, while OnOpenNormal spends a charge without a popup and falls back
 * to the paid form when the cap leaves no room. Seconds and cap are computed ahead by CreateValue,
 * so a changed table or skill needs that call again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/FirebaseEvent.h"
#include "data/GameData.h"
#include "data/SkillInfor.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "localization/Language.h"
#include "localization/Localization.h"
#include "support/AdsKit.h"
#include "support/HubKit.h"
#include "support/AnalyticsKit.h"
#include "ui/Progressbar.h"
#include "ui/ScaleButton.h"
#include "ui/popups/ClaimLosePanel.h"
#include "ui/popups/DoubleRichPanel.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/SlowDownPanel.h"

namespace {

// The hub's scene with its booster popups as the popup layer builds them.
struct BoosterTest : ::testing::Test, hubkit::HubScene {
    DoubleRichPanel* doubleRich = nullptr;
    SlowDownPanel* slowDown = nullptr;

    BoosterTest() {
        doubleRich = hub->DoubleRichPanel.Get();
        slowDown = hub->SlowDownPanel.Get();
        res->GemReward.GemWatch5TimeAds = 20;
        // Stages count from zero here, so the reports below say sg6 while the game data keeps 5.
        gd().CurrentStage = 5;
        analyticskit::Clear();
        StartHub();  // the booster values, as the interface computes them when it starts
    }
    GameData& gd() { return dm->GD(); }
    // Gives an empty string while the notice is hidden, so text left from an earlier notice isn't
    // taken for a new one.
    std::string Notice() const { return notice->GOContent->ActiveSelf() ? notice->TxtContent->GetText() : ""; }
    // Tells whether the shop is open now, as 0 or 1. It doesn't add up openings, so a test closes
    // the shop before it looks again.
    int GemShopCalls() const { return hub->ShopPanel->IsOpen ? 1 : 0; }  // the gem shop shows
    float BarWidth(BoosterPanel* p) const {
        return p->ImgProcess->GetObject().GetComponent<engine::RectTransform>()->Size().x;
    }
    bool Logged(const std::string& line) const {
        return analyticskit::Logged(line);
    }
    // Angry values of 30 s a purchase and a 60 s cap.
    void SmallAngry() {
        res->BoosterConfig.AngryTime = 30;
        res->BoosterConfig.AngryMaxTime = 60;
        // The hub computed its values when it started. Without this call the popup would go on
        // with 60 s a purchase and a cap of 600 s.
        angry->CreateValue();
    }
};

}  // namespace

TEST_F(BoosterTest, GemPurchasesAddTheirSecondsUpToTheCapThenOnlyTheNotice) {
    SmallAngry();
    // A purchase costs 3 gems: 8 goes to 5 and then to 2, while the time goes from 0 to 30 and
    // then to 60, exactly the cap.
    dm->SetGem(8);
    angry->OnOpen(false);
    angry->OnBuy();
    EXPECT_EQ(dm->TimeAngry(), 30);
    EXPECT_EQ(dm->Gem(), 5);
    angry->OnBuy();
    EXPECT_EQ(dm->TimeAngry(), 60);
    EXPECT_EQ(dm->Gem(), 2);
    // Both the time and the gems would fall short here. The notice appears and the shop does not,
    // so the cap is looked at before the price.
    angry->OnBuy();  // over the cap: nothing is taken
    EXPECT_EQ(dm->TimeAngry(), 60);
    EXPECT_EQ(dm->Gem(), 2);
    EXPECT_EQ(Notice(), Localization::Translate("TIME_LIMIT"));
    EXPECT_EQ(GemShopCalls(), 0);

    // With time free again, 2 gems open the gem shop and change nothing else.
    dm->SetTimeAngry(0);
    angry->OnBuy();
    EXPECT_EQ(GemShopCalls(), 1);
    EXPECT_EQ(dm->Gem(), 2);
    EXPECT_EQ(dm->TimeAngry(), 0);
    hub->ShopPanel->OnClose();  // back from the shop: the booster's popup again
    eng.RunFor(0.5);

    // The purchases started the booster, mark the tutorial done and record the first use.
    EXPECT_TRUE(gd().Angrying);
    EXPECT_TRUE(gd().DoneAngryTut);
    // The first use is kept as the stage index, not as the number the player sees.
    EXPECT_EQ(gd().FirstTimeUseAngry, 5);
    EXPECT_TRUE(angry->IsOpen);
    EXPECT_TRUE(Logged("BuyAngryBoost type=useGem stage=sg6"));
}

TEST_F(BoosterTest, AStoredChargeIsUsedWithoutThePopupOrTheCapOpensThePaidForm) {
    SmallAngry();
    dm->SetBoostAngry(1);
    // 0 + 30 fits under the cap of 60, so the charge goes at once and the popup stays shut.
    angry->OnOpenNormal();
    EXPECT_FALSE(angry->IsOpen);
    EXPECT_EQ(dm->BoostAngry(), 0);
    EXPECT_EQ(dm->TimeAngry(), 30);
    EXPECT_TRUE(gd().Angrying);
    EXPECT_TRUE(gpc->isBoostAngryActive);
    EXPECT_EQ(gd().buyAngry, 1);  // the bar's angry counter stepped, unseen
    EXPECT_TRUE(angry->GOEffectUse->ActiveSelf());
    // The effect of using a charge shows for about a second.
    eng.RunFor(1.05);
    EXPECT_FALSE(angry->GOEffectUse->ActiveSelf());
    EXPECT_TRUE(Logged("BuyAngryBoost type=useNow stage=sg6"));

    // Time too close to the cap: the charge stays and the paid form opens.
    dm->SetBoostAngry(1);
    // 31 + 30 = 61, one second over the cap, which is enough to refuse the charge.
    dm->SetTimeAngry(31);
    angry->OnOpenNormal();
    EXPECT_TRUE(angry->IsOpen);
    EXPECT_TRUE(angry->NotFree->ActiveSelf());
    EXPECT_FALSE(angry->Free->ActiveSelf());
    EXPECT_EQ(dm->BoostAngry(), 1);
    EXPECT_EQ(dm->TimeAngry(), 31);
}

TEST_F(BoosterTest, AVideoPaysOnlyWhenItsRewardIsGrantedAndKeepsTheStoredCount) {
    // Pointers to member functions let one loop read each booster's own time and stored charges.
    struct Case {
        BoosterPanel* panel;
        int (DataManager::*time)() const;
        int (DataManager::*charges)() const;
        int seconds;  // of the built-in table
        const char* report;
    };
    const Case cases[] = {
        {angry, &DataManager::TimeAngry, &DataManager::BoostAngry, 60, "BuyAngryBoost type=watchVideo stage=sg6"},
        {autoMerge, &DataManager::TimeAutoMerge, &DataManager::BoostAutoMerge, 120, "BuyAutoMerge type=watchVideo stage=sg6"},
        {doubleRich, &DataManager::TimeDoubleRich, &DataManager::BoostDoubleRich, 300,
         "BuyDoubleRichBoost type=watchVideo stage=sg6"},
        {slowDown, &DataManager::TimeSlowDown, &DataManager::BoostSlowDown, 60, "BuySlowDownBoost type=1"},
    };
    adskit::SetRewardedReady(*ads);
    // With charges in hand, an unchanged count shows that a video neither uses nor adds one. The
    // other boosters start without any.
    dm->SetBoostAngry(2);
    for (const Case& c : cases) {
        c.panel->OnOpen(false);
        // The kit's counters run on over all the boosters, so the loop compares with the count
        // from before the press.
        const int shows = adskit::RewardedShows(*ads);
        const int held = (dm->*c.charges)();
        c.panel->OnWatch();
        EXPECT_EQ(adskit::RewardedShows(*ads), shows + 1);
        adskit::FinishRewarded(*ads, false);  // closed early: nothing
        EXPECT_EQ((dm->*c.time)(), 0) << c.report;
        c.panel->OnWatch();
        adskit::FinishRewarded(*ads);
        EXPECT_EQ((dm->*c.time)(), c.seconds) << c.report;
        EXPECT_EQ((dm->*c.charges)(), held) << c.report;
        EXPECT_TRUE(Logged(c.report)) << c.report;
        // Closed before the next booster's popup opens in the same scene.
        c.panel->OnClose();
    }
    EXPECT_TRUE(gd().DoubleRiching);
    EXPECT_TRUE(gd().AutoMergeing);
    EXPECT_TRUE(gd().SlowDowning);
    EXPECT_TRUE(Logged("Ad_reward source=X2Boost stage=sg6"));
}

TEST_F(BoosterTest, TheFreeFormAppliesWithoutACapAndCloses) {
    SmallAngry();
    // Already at the cap of 60. The free form still adds its 30, giving 90, where a purchase would
    // be refused.
    dm->SetTimeAngry(60);
    angry->OnOpen(true);
    EXPECT_TRUE(angry->Free->ActiveSelf());
    EXPECT_FALSE(angry->NotFree->ActiveSelf());
    angry->OnBuyFree();
    EXPECT_EQ(dm->TimeAngry(), 90);
    EXPECT_FALSE(angry->IsOpen);
    eng.RunFor(0.5);
    EXPECT_FALSE(hub->Canvas->GetComponentInChildren<Progressbar>(true)->GetObject().ActiveSelf());  // no bar
}

TEST_F(BoosterTest, ButtonsWaitForTheBarsStepAfterEachPurchase) {
    dm->SetGem(30);
    angry->OnOpen(false);
    eng.RunFor(0.2);  // the native ad's wait and the bar's
    auto* bar = hub->Canvas->GetComponentInChildren<Progressbar>(true);
    EXPECT_TRUE(bar->GetObject().ActiveSelf());
    EXPECT_EQ(bar->Type(), TypeBooster::OnAngry);
    EXPECT_TRUE(angry->btnGem->interactable());
    angry->OnBuy();
    // The buttons lock as soon as the purchase is made and stay so until the bar has filled its
    // step, so a quick second press can't buy again.
    EXPECT_FALSE(angry->btnGem->interactable());
    EXPECT_FALSE(angry->btnWatch->interactable());
    eng.RunFor(0.15);  // the step's fill
    EXPECT_TRUE(angry->btnGem->interactable());
    EXPECT_EQ(gd().buyAngry, 1);
}

TEST_F(BoosterTest, SkillBonusIsTruncatedIntoTheAngryTimeAndCap) {
    // The skill has to be in the list first, because the next line looks it up by its id to set
    // the value.
    gd().skillInfor.push_back({AngryPanel::SkillId, 1, StateSkill::Unlock});
    // 5.9 is cut to 5, not rounded to 6, and is added to the seconds of a purchase as well as to
    // the cap.
    dm->GetSkillInfor(AngryPanel::SkillId)->value = 5.9f;
    angry->CreateValue();
    EXPECT_EQ(angry->sec, 65);        // 60 + 5
    EXPECT_EQ(angry->totalsec, 605);  // 600 + 5
    EXPECT_EQ(angry->TxtAddTime->GetText(), Localization::Format("FAST_GIFT_DES_2", {65}));
}

TEST_F(BoosterTest, TimeTextsAndBarsOfEachKind) {
    struct Case {
        BoosterPanel* panel;
        void (DataManager::*set)(int);
        int seconds;
        const char* text;
        float bar;  // width for the built-in cap
    };
    // The bar's width is its full width times seconds over cap: 625 * 75 / 600 = 78.125. It isn't
    // held to the full width, so 3600 s over a cap of 1800 gives twice 623. The text gains its
    // hours from 3600 s on, as in 3725 = 1 h 2 min 5 s, and double gold also shows them at zero.
    const Case cases[] = {
        {angry, &DataManager::SetTimeAngry, 75, "01:15", 625.f * 75 / 600},
        {angry, &DataManager::SetTimeAngry, 600, "10:00", 625},
        {autoMerge, &DataManager::SetTimeAutoMerge, 3599, "59:59", 623.f * 3599 / 1800},
        {autoMerge, &DataManager::SetTimeAutoMerge, 3600, "01:00:00", 623.f * 2},
        {doubleRich, &DataManager::SetTimeDoubleRich, 0, "00:00:00", 0},
        {doubleRich, &DataManager::SetTimeDoubleRich, 3725, "01:02:05", 627.f * 3725 / 3600},
        {slowDown, &DataManager::SetTimeSlowDown, 75, "01:15", 690.f * 75 / 300},
        {fastGen, &DataManager::SetTimeFastGen, 1300, "21:40", 627},  // full at the table's maximum
    };
    for (const Case& c : cases) {
        (dm->*c.set)(c.seconds);
        c.panel->OnTextChange();
        EXPECT_EQ(c.panel->TxtTimeLeft->GetText(), c.text);
        EXPECT_FLOAT_EQ(BarWidth(c.panel), c.bar) << c.text;
    }
    // The last double-gold case left 3725 s on the clock and the later cases touched other
    // boosters, so the empty-state text must be hidden here.
    doubleRich->OnTextChange();
    EXPECT_FALSE(doubleRich->TextDoubleRich->ActiveSelf());
    dm->SetTimeDoubleRich(0);
    doubleRich->OnTextChange();
    EXPECT_TRUE(doubleRich->TextDoubleRich->ActiveSelf());  // the empty-state text
}

TEST_F(BoosterTest, DoubleGoldValuesAreReadyBeforeThePopupEverShows) {
    // Made with the scene: a stored charge from the heads-up display adds the table's 300 s.
    EXPECT_EQ(doubleRich->sec, 300);
    EXPECT_EQ(doubleRich->totalsec, 3600);
    // The text takes whole minutes: 300 s / 60 = 5.
    EXPECT_EQ(doubleRich->TxtAddTime->GetText(), Localization::Format("ADD_10_MINUTES", {5}));
    dm->SetBoostDoubleRich(2);
    // One of the two charges is spent and its 300 s are added, though the popup has never been
    // opened in this test.
    doubleRich->OnOpenNormal();
    EXPECT_FALSE(doubleRich->IsOpen);
    EXPECT_EQ(dm->BoostDoubleRich(), 1);
    EXPECT_EQ(dm->TimeDoubleRich(), 300);
    EXPECT_TRUE(gd().DoubleRiching);
    EXPECT_TRUE(gd().DoneDoubleRichTut);
    EXPECT_EQ(gd().buyDouble, 1);
}

TEST_F(BoosterTest, SlowDownStepsOfAMinuteUpToFiveAndAStoredOneWithoutThePopup) {
    EXPECT_EQ(slowDown->TxtAddTime->GetText(), Localization::FormatText(Language::GetKey("ADD_10_MINUTES"), {"1"}));
    dm->SetGem(3);
    // 240 + 60 = 300 lands exactly on the cap, which is still allowed. The three gems are just
    // enough.
    dm->SetTimeSlowDown(240);
    slowDown->OnOpen(false);
    slowDown->OnBuy();
    EXPECT_EQ(dm->TimeSlowDown(), 300);
    EXPECT_EQ(dm->Gem(), 0);
    EXPECT_TRUE(slowDown->CloseWithAction);
    // This booster reports its source as a number: 1 for a video, 2 for gems and 3 for a stored
    // charge.
    EXPECT_TRUE(Logged("BuySlowDownBoost type=2"));

    // 241 + 60 = 301 is over the cap, so the video route is refused with the same notice as a gem
    // purchase.
    dm->SetTimeSlowDown(241);
    slowDown->OnWatch();
    EXPECT_EQ(Notice(), Localization::Translate("TIME_LIMIT"));
    EXPECT_EQ(dm->TimeSlowDown(), 241);

    slowDown->OnClose();
    dm->SetTimeSlowDown(0);
    // The purchase above had set the flag. It is cleared so that the check below shows the stored
    // charge setting it again.
    gd().SlowDowning = false;
    dm->SetBoostSlowDown(1);
    slowDown->OnOpenNormal();
    EXPECT_FALSE(slowDown->IsOpen);
    EXPECT_EQ(dm->BoostSlowDown(), 0);
    EXPECT_EQ(dm->TimeSlowDown(), 60);
    EXPECT_TRUE(gd().SlowDowning);
    EXPECT_TRUE(Logged("BuySlowDownBoost type=3"));
    // 270 + 60 = 330 passes the cap of 300, so the charge is kept.
    dm->SetTimeSlowDown(270);
    dm->SetBoostSlowDown(1);
    slowDown->OnOpenNormal();  // the cap: the paid form instead
    EXPECT_TRUE(slowDown->IsOpen);
    EXPECT_EQ(dm->BoostSlowDown(), 1);
}

TEST_F(BoosterTest, PaidFormsAreLockedBelowTheUnlockStageUntilTheirTutorial) {
    // The fast-generation unlock stage of the built-in table is index 3, shown as 4.
    gd().CurrentStage = 2;
    // Stage index 2 is one short of the unlock index 3, so the paid form stays hidden and the text
    // names the stage as the player counts it.
    autoMerge->OnOpen(false);
    EXPECT_FALSE(autoMerge->NotFree->ActiveSelf());
    EXPECT_EQ(autoMerge->TxtUnlock->GetText(), Localization::Format("TEXT_UNLOCK_AT", {4}));
    autoMerge->OnClose();
    // Fast generation has separate calls for its paid and its free form, where the other popups
    // take a flag.
    fastGen->OnOpenNotFree();
    EXPECT_FALSE(fastGen->NotFree->ActiveSelf());
    EXPECT_EQ(fastGen->TxtUnlock->GetText(), Localization::Format("TEXT_UNLOCK_AT", {4}));
    fastGen->OnClose();
    slowDown->OnOpen(false);
    EXPECT_FALSE(slowDown->NotFree->ActiveSelf());
    EXPECT_EQ(slowDown->TxtUnlock->GetText(), "Unlock at Stage 60");
    slowDown->OnClose();

    // The stage stays at index 2, so it is the tutorial flags alone that open the forms below.
    gd().DoneAutoMergeTut = true;
    gd().DoneFastGenTut = true;
    for (BoosterPanel* p : std::vector<BoosterPanel*>{autoMerge, slowDown}) {
        p->OnOpen(false);
        EXPECT_TRUE(p->NotFree->ActiveSelf());
        EXPECT_EQ(p->TxtUnlock->GetText(), "");
        p->OnClose();
    }
    fastGen->OnOpenNotFree();
    EXPECT_TRUE(fastGen->NotFree->ActiveSelf());
    EXPECT_FALSE(fastGen->BtnFree->GetObject().ActiveSelf());
    fastGen->OnClose();
    // The two forms exclude each other: the free button comes up and the paid form goes, the
    // reverse of the checks above.
    fastGen->OnOpenFree();
    EXPECT_FALSE(fastGen->NotFree->ActiveSelf());
    EXPECT_TRUE(fastGen->BtnFree->GetObject().ActiveSelf());
}

TEST_F(BoosterTest, FastGenerationCostsFourGemsAndItsFirstPurchaseLeadsToTheAutoMergeTutorial) {
    gd().DoneFastGenTut = false;
    // One gem short of the price, so the purchase opens the shop and adds no time.
    dm->SetGem(3);
    fastGen->OnOpenNotFree();
    fastGen->OnBuy();
    EXPECT_EQ(GemShopCalls(), 1);
    EXPECT_EQ(dm->TimeFastGen(), 0);
    dm->SetGem(4);
    fastGen->OnBuy();
    EXPECT_EQ(dm->Gem(), 0);
    EXPECT_EQ(dm->TimeFastGen(), 120);
    EXPECT_TRUE(gd().DoneFastGenTut);
    // The next tutorial isn't due at once. It follows after a delay of up to about half a second,
    // which has to run on real time because the popup holds the game clock.
    EXPECT_FALSE(gd().ShowAutoMergeTut);
    eng.RunFor(0.55);  // real time, while the popup holds game time
    EXPECT_TRUE(gd().ShowAutoMergeTut);
    EXPECT_TRUE(Logged("BuyGenPlantBoost type=useGem"));
}

TEST_F(BoosterTest, TheLostPopupsBoosterGoesThroughTheFastGenerationPopup) {
    ClaimLosePanel* lose = hub->ClaimLosePanel.Get();
    // A held charge with room under the cap is used at once.
    dm->SetBoostFastGen(1);
    lose->SetupData(100);
    // With a charge in hand the watch button asks for no video: the charge is spent and 0 + 120 s
    // are added.
    lose->OnWatch();
    EXPECT_FALSE(lose->IsOpen);
    EXPECT_FALSE(fastGen->IsOpen);
    EXPECT_EQ(dm->BoostFastGen(), 0);
    EXPECT_EQ(dm->TimeFastGen(), 120);
    EXPECT_EQ(gd().buyFastGen, 1);

    // With the cap reached the fast-generation popup opens its paid form instead.
    dm->SetBoostFastGen(1);
    // 1100 + 120 = 1220 would pass the cap, so the charge is kept.
    dm->SetTimeFastGen(1100);
    lose->SetupData(100);
    lose->OnWatch();
    EXPECT_TRUE(fastGen->IsOpen);
    EXPECT_EQ(dm->BoostFastGen(), 1);
    fastGen->OnClose();

    // Without a charge the lost popup's video buys the booster as the popup's own video does.
    dm->SetBoostFastGen(0);
    dm->SetTimeFastGen(0);
    adskit::SetRewardedReady(*ads);
    lose->SetupData(100);
    lose->OnWatch();
    // The reward is granted here, and the time is added only now, not when the button was pressed.
    adskit::FinishRewarded(*ads);
    EXPECT_EQ(dm->TimeFastGen(), 120);
    // One video leaves two reports: one for the lost popup it came from and one for the purchase
    // made through the booster's own popup.
    EXPECT_TRUE(Logged("BuyGenPlantBoost type=useLose"));
    EXPECT_TRUE(Logged("BuyGenPlantBoost type=watchVideo"));
}
