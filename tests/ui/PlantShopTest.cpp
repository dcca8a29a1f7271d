/*
 * Runs the plant shop popup over a test board and checks what its cards offer, what a purchase
 * changes and when a card redraws. A test usually sets progress, prices or ad readiness through
 * the board and the ad kit first, then opens the shop, scrolls to a row with Card and presses a
 * button on the card it gets back. The engine must be run between many actions and their checks,
 * because buy counts and redraws follow after short delays on the engine's clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/AdsController.h"
#include "analytics/FirebaseEvent.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "localization/Localization.h"
#include "support/AdsKit.h"
#include "support/BoardKit.h"
#include "support/AnalyticsKit.h"
#include "ui/ScaleButton.h"
#include "ui/popups/PlantShopScrollView.h"
#include "ui/popups/PlantShopScrollerController.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/ShopPlantItem.h"
#include "ui/popups/ShopUIController.h"

namespace {

// The plant shop over a board of eight open slots.
struct PlantShopTest : ::testing::Test {
    // Members are built in the order they are declared and destroyed in reverse. The board is
    // constructed from eng, so eng has to stay above it.
    engine::Engine eng;
    board_kit::Board b{eng};
    AdsController* ads = nullptr;
    ShopUIController* shop = nullptr;
    PlantShopScrollView* view = nullptr;

    // The analytics record is cleared last, so it starts empty for the test even if building the
    // scene has reported something.
    PlantShopTest() {
        ads = eng.CreateObject("AdsController")->AddComponent<AdsController>();
        shop = b.ui->ShopUIController.Get();
        view = shop->plantShopScrollerController->scrollView.Get();
        analyticskit::Clear();
    }
    // The card of `level` once the list has moved it into view and it has drawn itself.
    ShopPlantItem* Card(int level) {
        // The jump alone does not draw the row, hence the two frames before the cell is looked up.
        // The result is null when the list holds no cell for that row.
        view->JumpTo(level, view->ScrollOffset());
        eng.RunFrames(2);
        engine::Object* o = view->CellForRow(level);
        return o ? o->GetComponent<ShopPlantItem>() : nullptr;
    }
    // Counts an unset handle as not shown, so a card without that button reads the same as one
    // that hides it.
    static bool Shown(const engine::Handle<ScaleButton>& btn) { return btn && btn->GetObject().ActiveSelf(); }
    // Goes straight to the Button component without asking whether the button is shown. A test
    // that depends on visibility has to assert Shown itself.
    static void Press(const engine::Handle<ScaleButton>& btn) {
        btn->GetObject().GetComponent<engine::Button>()->Press();
    }
    // The lock is read from the parent of the unlock icon, not from the icon's own flag.
    bool Locked(ShopPlantItem* card) { return card->ImgIconPlantUnlock->GetObject().Parent()->ActiveSelf(); }
    // Shop level `s`, video level `v`, gems from level `gemFrom`, best plant `h`.
    void Progress(int h, int s, int v, int gemFrom) {
        b.gd().HighestPlantLevel = h;
        b.gd().LabResearch.Manual.Level = s;
        b.gd().LabResearch.Manual.onMaxResearch = false;
        // Levels up to and including v get an unlock value of 0, the rest 1000. With v = 10, rows
        // 0 to 10 are open to video and row 11 is the first that is not.
        for (size_t i = 0; i < b.res->PlantDatas.size(); ++i) b.res->PlantDatas[i].VideoLevelUnlock = int(i) <= v ? 0 : 1000;
        b.res->PlantDatabase.CostGem.assign(60, 0);
        // Gem costs are 0 below gemFrom and 5 from there to level 59. With gemFrom = 10, level 9
        // has no gem cost and level 10 is the first that has one.
        for (size_t i = size_t(gemFrom); i < 60; ++i) b.res->PlantDatabase.CostGem[i] = 5;
        // These confirm that the data manager derives the intended levels from the raw data. A
        // failed ASSERT leaves only this helper: the calling test is marked as failed but runs on.
        ASSERT_EQ(b.dm->ShopLevelPlant(), s);
        ASSERT_EQ(b.dm->VideoLevelPlant(), v);
        ASSERT_EQ(b.res->GemMinUnlock(), gemFrom);
    }
    // The open shop's card of level 3: base price 100, bought twice, a factor of 1.17 a purchase.
    ShopPlantItem* OpenAtBoughtTwiceCard() {
        // Progress, price and buy count are all in place before OnOpen, so the card is drawn from
        // them at the first opening.
        Progress(12, 10, 10, 10);
        b.res->PlantDatabase.CostNext[3] = 1.17f;
        b.res->PlantDatas[3].CostBase = 100;
        b.gd().PlantBuyCount[3] = 2;
        shop->OnOpen();
        return Card(3);
    }
};

TEST_F(PlantShopTest, OpensNearTheBestPlant) {
    // From plant 10 the list starts six rows back, at 4. For 3 and 4 there is no row that far
    // back, so the index stays at 0.
    EXPECT_EQ(ShopUIController::SnapIndex(3), 0);
    EXPECT_EQ(ShopUIController::SnapIndex(4), 0);
    EXPECT_EQ(ShopUIController::SnapIndex(10), 4);
    b.gd().HighestPlantLevel = 10;
    shop->OnOpen();
    EXPECT_EQ(view->DataCount(), int(b.res->plantList.size()));
    eng.RunFor(0.35);  // a 0.3-s scroll on real time, under the stopped game time
    EXPECT_FLOAT_EQ(view->Position(), 4);
    ASSERT_NE(view->CellForRow(4), nullptr);
    // Rows count from zero and labels from one, so row 4 reads "Lv.5".
    EXPECT_EQ(view->CellForRow(4)->GetComponent<ShopPlantItem>()->TxtLevel->GetText(), "Lv.5");
}

TEST_F(PlantShopTest, EachCardOffersWhatProgressAllows) {
    Progress(12, 10, 10, 10);
    // With no plant marked as bought by video, stage 7 and an ad ready, the level is the only
    // thing that differs between the cases below.
    b.gd().PlantVideoBuy.assign(b.gd().PlantVideoBuy.size(), false);
    b.dm->SetCurrentStage(7);
    adskit::SetRewardedReady(*ads);
    shop->OnOpen();
    struct Case {
        int level;
        bool gold, gem, video, lock, lab;
    };
    // Shop level, video level and first gem level are all 10 here, so row 10 is sold for gems or a
    // video and the lock starts at 11. The lab link appears on row 11 alone, the first locked one;
    // 12 and 13 are locked without it.
    const Case cases[] = {
        {0, true, false, false, false, false},  {5, true, false, false, false, false},
        {9, true, false, false, false, false},  // 12 - 3, but below the first gem level
        {10, false, true, true, false, false},  {11, false, false, false, true, true},
        {12, false, false, false, true, false}, {13, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        ShopPlantItem* card = Card(c.level);
        ASSERT_NE(card, nullptr) << c.level;
        EXPECT_EQ(card->Level, c.level);
        EXPECT_EQ(Shown(card->BtnBuy), c.gold) << c.level;
        EXPECT_EQ(Shown(card->BtnBuyGem), c.gem) << c.level;
        EXPECT_EQ(Shown(card->BtnBuyVideo), c.video) << c.level;
        EXPECT_EQ(Locked(card), c.lock) << c.level;
        EXPECT_EQ(Shown(card->BtnOpenLab), c.lab) << c.level;
    }
    // A level never made looks grey with unknown values.
    ShopPlantItem* unknown = Card(13);
    EXPECT_EQ(unknown->TxtDamage->GetText(), "?");
    EXPECT_EQ(unknown->TxtFirerate->GetText(), "?");
    EXPECT_EQ(unknown->ImgIconPlant->GetColor(), engine::Color::Black());
    b.dm->SetCurrentStage(6);  // the lab link comes from stage 7 on
    ShopPlantItem* lab = Card(11);
    // The stage change is followed by an explicit refresh, and the refresh gets 0.15 s to reach
    // the card before the link is checked.
    shop->RefreshItems();
    eng.RunFor(0.15);
    EXPECT_FALSE(Shown(lab->BtnOpenLab));
}

TEST_F(PlantShopTest, SkillLinesByLevel) {
    b.gd().HighestPlantLevel = 10;
    shop->OnOpen();
    // The skill texts repeat after three levels, so level 3 uses the key of level 0 again.
    const char* keys[] = {"SKILL_DES_1", "SKILL_DES_2", "SKILL_DES_3", "SKILL_DES_1"};
    for (int level = 0; level < 4; ++level) {
        const std::string text = Card(level)->TxtSkill->GetText();
        // Only the first six characters are compared, which leaves the rest of the line free to
        // differ from the plain translation.
        const std::string head = Localization::Translate(keys[level]).substr(0, 6);
        EXPECT_EQ(text.substr(0, head.size()), head) << level;
    }
}

TEST_F(PlantShopTest, GoldPurchasesRaiseTheLevelsPriceGemAndVideoOnesDoNot) {
    ShopPlantItem* card = OpenAtBoughtTwiceCard();
    EXPECT_NEAR(card->Cost, 136.89, 1e-3);  // 100 x 1.17 squared, the factor a float

    b.dm->SetGold(1000);
    Press(card->BtnBuy);
    // The plant and the charge are checked straight after the press, with no time run. Only the
    // buy count and the new price have to wait.
    EXPECT_NE(b.At(0), nullptr);
    EXPECT_EQ(b.At(0)->Level, 3);
    EXPECT_NEAR(b.dm->Gold(), 1000 - 136.89, 1e-3);
    eng.RunFor(0.25);  // the buy count rises 0.1 s later, the card redraws 0.1 s after the gold
    EXPECT_EQ(b.gd().PlantBuyCount[3], 3);
    // Starting from the same float factor as the card removes the rounding gap to 1.17, which is
    // why the tolerance can be tighter here than for 136.89 above.
    EXPECT_NEAR(card->Cost, 100 * std::pow(double(1.17f), 3), 1e-6);

    ShopPlantItem* gemCard = Card(10);
    const int price = b.res->PlantDatas[10].GemPrice;
    // The purse holds exactly the price, so the purchase must go through at equality and leave 0.
    b.dm->SetGem(price);
    const int boughtBefore = b.gd().PlantBuyCount[10];
    Press(gemCard->BtnBuyGem);
    eng.RunFor(0.25);
    EXPECT_EQ(b.dm->Gem(), 0);
    EXPECT_EQ(b.gd().PlantBuyCount[10], boughtBefore);
    // The event counts levels from one, as the labels do: level 10 is reported as lv11.
    EXPECT_EQ(analyticskit::Last(), "BuyPlantInShop levelPlant=lv11");
}

// Hidden cards skip the gold changes of play and show the right price when the popup is back.
TEST_F(PlantShopTest, CardsCatchUpWhenTheHiddenPopupShowsAgain) {
    ShopPlantItem* card = OpenAtBoughtTwiceCard();
    EXPECT_NEAR(card->Cost, 136.89, 1e-3);
    shop->GetObject().SetActive(false);
    b.gd().PlantBuyCount[3] = 3;  // bought elsewhere, then gold changes
    b.dm->SetGold(500);
    // This outlasts the 0.1 s redraw delay while the card is hidden, so the new price has to come
    // from showing the popup again and not from a refresh still pending.
    eng.RunFor(0.25);
    shop->GetObject().SetActive(true);  // shown again without a fresh open
    eng.RunFrames(2);
    EXPECT_NEAR(card->Cost, 160.1613, 1e-3);  // 100 x 1.17 cubed
}

TEST_F(PlantShopTest, ShortOfGemsOpensTheGemShopAndChangesNothing) {
    Progress(12, 10, 10, 10);
    shop->OnOpen();
    ShopPlantItem* card = Card(10);
    // One gem below the price is the nearest miss, so this and the exact amount in the purchase
    // test pin the limit from both sides.
    b.dm->SetGem(b.res->PlantDatas[10].GemPrice - 1);
    Press(card->BtnBuyGem);
    EXPECT_TRUE(b.ui->ShopPanel->IsOpen);
    EXPECT_EQ(b.dm->Gem(), b.res->PlantDatas[10].GemPrice - 1);
    EXPECT_EQ(b.At(0), nullptr);
}

TEST_F(PlantShopTest, AVideoPlantThatFindsTheBoardFullComesWithTheDrone) {
    Progress(12, 10, 10, 10);
    adskit::SetRewardedReady(*ads);
    // Seven of the eight slots are taken. The free one lets the video start, and filling it
    // afterwards makes the full board show up only at delivery.
    for (int i = 0; i < 7; ++i) b.Put(i, 0);
    shop->OnOpen();
    ShopPlantItem* card = Card(10);
    ASSERT_TRUE(Shown(card->BtnBuyVideo));
    Press(card->BtnBuyVideo);
    b.Put(7, 0);  // the board fills up while the video plays
    adskit::FinishRewarded(*ads);
    // The plant is not lost: its level is kept in dropPrizePlant, the video counts as used, and
    // the shop closes.
    EXPECT_EQ(b.gpc->dropPrizePlant, 10);
    EXPECT_TRUE(b.gd().PlantVideoBuy[10]);
    EXPECT_FALSE(shop->IsOpen);
}

TEST_F(PlantShopTest, AFullBoardRefusesBeforeAnythingIsCharged) {
    Progress(12, 10, 10, 10);
    adskit::SetRewardedReady(*ads);
    for (int i = 0; i < 8; ++i) b.Put(i, 0);
    shop->OnOpen();
    // Far more gold than the plant costs, so the full board is the only reason left for a refusal.
    b.dm->SetGold(1e9);
    ShopPlantItem* card = Card(2);
    Press(card->BtnBuy);
    EXPECT_DOUBLE_EQ(b.dm->Gold(), 1e9);
    EXPECT_EQ(b.notice->TxtContent->GetText(), Localization::Translate("NOT_SPACE"));
    // Read after the refused gold purchase and compared after the video press, so an ad started on
    // a full board would raise it.
    const int shows = adskit::RewardedShows(*ads);
    Press(Card(10)->BtnBuyVideo);
    EXPECT_EQ(adskit::RewardedShows(*ads), shows);
}

TEST_F(PlantShopTest, ACardFarOffTheBandIsNotDrawn) {
    shop->OnOpen();
    ShopPlantItem* card = Card(0);
    const float middle = card->bandOrigin->Position().y;
    // This puts the card 6.5 units past the upper edge of the band. Only goGraphic is switched
    // off, so the card goes on checking its place and can draw itself again when it returns.
    card->anchor->SetPosition({0, middle + card->bandHalfHeight + 6.5f, 0});
    eng.RunFrames(1);
    EXPECT_FALSE(card->goGraphic->ActiveSelf());
    card->anchor->SetPosition({0, middle, 0});
    eng.RunFrames(1);
    EXPECT_TRUE(card->goGraphic->ActiveSelf());
}

TEST_F(PlantShopTest, ARecycledCardShowsTheLevelLastAskedFor) {
    b.gd().HighestPlantLevel = 20;
    shop->OnOpen();
    ShopPlantItem* card = Card(2);
    card->SetupData(5, true);   // a refresh still waiting...
    card->SetupData(7, false);  // ...when the cell moves on
    // Long enough for the delayed call to come due. If it still took effect, the card would fall
    // back to level 5 and read "Lv.6".
    eng.RunFor(0.3);
    EXPECT_EQ(card->Level, 7);
    EXPECT_EQ(card->TxtLevel->GetText(), "Lv.8");
}

TEST_F(PlantShopTest, TheGoldWatchIsOneSubscriptionUntilThePopupGoes) {
    shop->OnOpen();
    // Taken as a baseline because other objects may listen to gold as well. Reopening must leave
    // the count equal, and destroying the popup must lower it by exactly one.
    const size_t gold = b.dm->OnGoldChange.Count();
    shop->OnClose();
    eng.RunFrames(1);
    shop->OnOpen();
    EXPECT_EQ(b.dm->OnGoldChange.Count(), gold);
    shop->GetObject().Destroy();
    eng.RunFrames(1);
    EXPECT_EQ(b.dm->OnGoldChange.Count(), gold - 1);
    b.dm->SetGold(5);  // nothing left listening to a popup that is gone
}

}  // namespace
