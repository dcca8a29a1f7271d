/*
 * Plays the quick-buy plant button through a started match and checks what it offers, what a press
 * charges and which one-time funnel steps it records. The fixture adds a drone panel and a money
 * tree panel to the match's UI, because a player short of gold is offered one of them. Tests write
 * gold, buy counts and tutorial flags straight into the match, call Refresh when the button has to
 * catch up, then press through OnAddPlant, OnBuyPlantDisable or a simulated tap. Expected costs
 * are recomputed from the plant tables. The last test uses the hub scene and buys through the
 * hub's own operations.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "foundation/ToolHelper.h"
#include "localization/Localization.h"
#include "support/HubKit.h"
#include "support/EventQueueKit.h"
#include "support/MatchKit.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"
#include "ui/popups/DronePanel.h"
#include "ui/popups/MoneyTreePanel.h"

using engine::Engine;
using engine::Prefs;
using match_kit::Match;

namespace {

// The match is built on the engine, so eng has to be declared before m. Members are destroyed in
// reverse order, which takes the match down first, then the engine, with the clock and the data
// folder outliving both. The three pointers refer to objects of the scene and are not deleted
// here.
struct QuickBuyTest : ::testing::Test {
    TempDataFolder folder;
    save_kit::ScopedClock clock;
    Engine eng;
    Match m{eng};
    QuickBuyPlantButton* q = nullptr;
    DronePanel* drone = nullptr;
    MoneyTreePanel* tree = nullptr;

    void SetUp() override {
        ASSERT_TRUE(m.StartMatch());
        q = m.QuickBuy();
        ASSERT_NE(q, nullptr);
        drone = eng.CreateObject("DronePanel")->AddComponent<DronePanel>();
        tree = eng.CreateObject("MoneyTreePanel")->AddComponent<MoneyTreePanel>();
        m.ui->DronePanel = drone;
        m.ui->MoneyTreePanel = tree;
    }
    // Expected cost at this moment: the level's base cost times its growth factor raised to its
    // buy count. With a count of 0 the power is 1 and the base cost remains; with 2 it is base
    // times factor squared. The count is read on each call, so the result changes when a test
    // edits PlantBuyCount.
    double Price(int level) const {
        const auto& db = m.res->PlantDatabase;
        return m.res->PlantDatas[size_t(level)].CostBase *
               std::pow(double(db.CostNext[size_t(level)]), double(m.dm->GD().PlantBuyCount[size_t(level)]));
    }
    // The update is followed by 0.06 s of engine time, so the checks look at the button after the
    // engine has ticked and not straight after the request.
    void Refresh() {
        q->OnUpdateBtnAddPlant();
        eng.RunFor(0.06);
    }
    // Occupies slots 0 to 4, which leaves no room for a buy.
    void FillBoard() {
        for (int i = 0; i < 5; ++i) m.gpc->AddPlant(PlantShowUpType::Straight, i, i, false);
    }
    // A recorded step is an integer preference of 1. A missing key reads as 0 and so counts as not
    // recorded.
    static bool Recorded(const std::string& key) { return Prefs::GetInt(key, 0) == 1; }
};

}  // namespace

TEST_F(QuickBuyTest, TheButtonOffersTheHighestLevelForSaleOrTheQuickBuyLevelAtFirst) {
    m.gd().Gold = 1e6;
    Refresh();
    EXPECT_EQ(q->OfferedLevel(), m.dm->QuickBuyLevelPlant());
    EXPECT_DOUBLE_EQ(q->OfferedPrice(), Price(q->OfferedLevel()));

    m.gd().LabResearch.Manual.Level = 3;  // the shop sells up to level 3 now
    // Two purchases make the expected price base times factor squared, so a button that ignored
    // the buy count would fail here.
    m.gd().PlantBuyCount[3] = 2;
    Refresh();
    EXPECT_EQ(q->OfferedLevel(), 3);
    EXPECT_DOUBLE_EQ(q->OfferedPrice(), Price(3));
    // Levels count from 0 in the data and from 1 on the label, so level 3 reads "Level 4".
    EXPECT_EQ(m.ui->TxtQuickBuyPlantLevel->GetText(), "Level 4");
    EXPECT_EQ(m.ui->TxtQuickBuyPlantCost->GetText(), Tallwick::Tools::ToolHelper::FormatDouble(Price(3)));
    EXPECT_EQ(m.ui->ImgQuickBuyPlantIcon->Sprite(), m.res->GetPlantIcon(3));
    EXPECT_TRUE(m.buyButton->interactable());

    // One gold short locks the button and the exact price unlocks it again, so the comparison has
    // to include equality.
    m.gd().Gold = Price(3) - 1;
    Refresh();
    EXPECT_FALSE(m.buyButton->interactable());
    m.gd().Gold = Price(3);
    Refresh();
    EXPECT_TRUE(m.buyButton->interactable());
    // The gold still covers the price here, so the lock comes from the tutorial flag alone.
    m.tut->isFirstTut = true;
    Refresh();
    EXPECT_FALSE(m.buyButton->interactable());
}

TEST_F(QuickBuyTest, DuringTheFirstPlayTheButtonTakesNoTapsButIsNotGreyed) {
    m.gd().Gold = 1e6;
    m.gd().DoneHardTut = false;
    Refresh();
    EXPECT_FALSE(m.buyButton->interactable());
    // Refusing taps and looking greyed are separate states: the engine button is locked while the
    // Disable flag stays false.
    EXPECT_FALSE(m.buyButton->Disable);
    m.TapBuy();
    EXPECT_EQ(m.At(0), nullptr);
}

TEST_F(QuickBuyTest, TooLittleGoldRecordsTheFirstFunnelOnlyAndBuysNothing) {
    m.gd().Gold = 0;
    // The argument is a slot index, and -1 leaves the choice of slot to the buy. The first
    // funnel's step is recorded although the buy is refused for lack of gold; the second funnel's
    // step is not.
    q->OnAddPlant(-1);
    EXPECT_TRUE(Recorded("ftue_3_buy1"));
    EXPECT_FALSE(Recorded("ftue_4_buy2"));
    EXPECT_FALSE(Recorded("ftue2_ftue_3_buy1"));
    EXPECT_EQ(m.At(0), nullptr);
    EXPECT_EQ(m.dm->Gold(), 0);
}

TEST_F(QuickBuyTest, FourBuysWalkBothFunnelsInOrder) {
    m.gd().Gold = 1e9;
    // Empties the queue so that the list compared below holds only what these presses send.
    eventkit::Clear();
    for (int i = 0; i < 4; ++i) {
        q->OnAddPlant(-1);
        eng.RunFor(0.15);
    }
    for (const char* key : {"ftue_3_buy1", "ftue_4_buy2", "ftue_7_buy3", "ftue_8_buy4", "ftue2_ftue_3_buy1",
                            "ftue2_ftue_4_buy2", "ftue2_ftue_7_buy3", "ftue2_ftue_7_buy4"})
        EXPECT_TRUE(Recorded(key)) << key;
    // The buys fill the slots from 0 upwards, so the fourth plant stands in slot 3.
    EXPECT_EQ(m.Levels()[3], q->OfferedLevel());
    // What the SDK sends: each press the first series' step, then the second's (its third buy is
    // only marked).
    std::vector<std::string> sent;
    for (auto& e : eventkit::Queued("funnel_log"))
        sent.push_back(eventkit::Param(e, "funnelName") + " " + eventkit::Param(e, "actionName") + " " +
                       eventkit::Param(e, "priority"));
    // Eight keys are recorded but seven events go out, because ftue2_ftue_7_buy3 sends nothing.
    // The number at the end of each entry is the priority parameter; the second series' fourth buy
    // goes out with 7, the first series' with 8.
    EXPECT_EQ(sent, (std::vector<std::string>{"Tutotial ftue_3_buy1 3", "FTUE2 ftue_3_buy1 3", "Tutotial ftue_4_buy2 4",
                                              "FTUE2 ftue_4_buy2 4", "Tutotial ftue_7_buy3 7", "Tutotial ftue_8_buy4 8",
                                              "FTUE2 ftue_7_buy4 7"}));
    // The keys are already set, so further presses must leave the queue at seven events.
    for (int i = 0; i < 4; ++i) q->OnAddPlant(-1);
    EXPECT_EQ(eventkit::Queued("funnel_log").size(), sent.size()) << "a step is sent once per installation";
}

TEST_F(QuickBuyTest, AFullBoardShowsNotSpaceChargesNothingAndStillRecordsTheSecondFunnel) {
    m.gd().Gold = 1e9;
    FillBoard();
    // Gold is ample, so the full board is what refuses this buy. Unlike a refusal for lack of
    // gold, this one still moves the second funnel on.
    q->OnAddPlant(-1);
    EXPECT_EQ(m.NoticeText(), Localization::Translate("NOT_SPACE"));
    EXPECT_EQ(m.dm->Gold(), 1e9);
    EXPECT_TRUE(Recorded("ftue2_ftue_3_buy1"));
    // The buy count is the exponent in the price, so a refused buy that raised it would make the
    // next plant dearer.
    EXPECT_EQ(m.gd().PlantBuyCount[size_t(q->OfferedLevel())], 0);
}

TEST_F(QuickBuyTest, ATutorialBuyIntoASlotPaysTheQuickBuyPriceTheButtonTheOfferedPrice) {
    m.gd().LabResearch.Manual.Level = 3;
    m.gd().Gold = 1e9;
    const int quickLevel = m.dm->QuickBuyLevelPlant();
    // If the two levels were the same, the two prices could not be told apart and the checks below
    // would prove nothing.
    ASSERT_NE(quickLevel, 3);
    const double quickPrice = Price(quickLevel), offered = Price(3);

    // A buy into a named slot places the offered level 3 but charges the price of the quick-buy
    // level.
    q->OnAddPlant(2);
    ASSERT_NE(m.At(2), nullptr);
    EXPECT_EQ(m.At(2)->Level, 3);
    EXPECT_DOUBLE_EQ(m.dm->Gold(), 1e9 - quickPrice);

    // The button's own buy takes slot 0 and charges the offered price as it was read before the
    // slot buy, so that earlier buy must not have moved level 3's price.
    q->OnAddPlant(-1);
    EXPECT_EQ(m.At(0)->Level, 3);
    EXPECT_DOUBLE_EQ(m.dm->Gold(), 1e9 - quickPrice - offered);
}

TEST_F(QuickBuyTest, ABuyIsPricedNowNotAtTheLastRefresh) {
    m.gd().Gold = 1e9;
    Refresh();
    const double shown = q->OfferedPrice();
    m.gd().PlantBuyCount[size_t(q->OfferedLevel())] = 10;  // the price rose since the button showed it
    q->OnAddPlant(-1);
    // Confirms that the current price really is above the shown one; with equal prices the gold
    // check below could not tell a fresh price from a stale one.
    EXPECT_GT(Price(q->OfferedLevel()), shown);
    EXPECT_DOUBLE_EQ(m.dm->Gold(), 1e9 - Price(q->OfferedLevel()));
}

TEST_F(QuickBuyTest, TheHardTutorialHoldsTheButton) {
    m.gd().Gold = 1e9;
    // This flag stops the press before it has any effect: not even the first funnel step is
    // recorded, though a press without gold does record it.
    m.tut->isInHardTUT = true;
    q->OnAddPlant(-1);
    EXPECT_EQ(m.At(0), nullptr);
    EXPECT_FALSE(Recorded("ftue_3_buy1"));
    EXPECT_EQ(m.dm->Gold(), 1e9);
}

TEST_F(QuickBuyTest, ShortOfGoldOffersTheMoneyTreeOrTheDroneOtherwiseEnoughGold) {
    struct Case {
        const char* what;
        double gold;
        bool full, tutorial, offer;
    };
    m.gd().DoneFairyTut = false;  // the drone offer needs its tutorial done
    for (const Case& c : {Case{"short of gold", 0, false, false, true}, Case{"gold enough", 1e12, false, false, false},
                          Case{"board full", 0, true, false, false}, Case{"tutorial shows", 0, false, true, false}}) {
        SCOPED_TRACE(c.what);
        // The open flag and the notice text would carry over from the case before, so both are
        // cleared to keep an old result from passing a check.
        tree->IsOpen = false;
        m.notice->TxtContent->SetText("");
        for (int i = 0; i < 5; ++i)
            if (c.full && !m.At(i)) m.gpc->AddPlant(PlantShowUpType::Straight, 0, i, false);
        m.gd().Gold = c.gold;
        m.tut->TutContent->SetActive(c.tutorial);
        q->OnBuyPlantDisable();
        EXPECT_EQ(tree->IsOpen, c.offer);
        EXPECT_FALSE(drone->IsOpen);
        // An offer leaves the notice empty. Where no offer is made the notice reads ENOUGH_GOLD,
        // even in the cases with 0 gold.
        EXPECT_EQ(m.NoticeText(), c.offer ? "" : Localization::Translate("ENOUGH_GOLD"));
        tree->OnClose();
        eng.RunFor(0.5);
    }
}

TEST_F(QuickBuyTest, WithTheFairyTutorialDoneTheOfferIsTheDroneOrTheMoneyTreeByChance) {
    m.gd().Gold = 0;
    int drones = 0, trees = 0;
    // The choice is random, so up to 40 seeds are tried and the loop ends once both panels have
    // been seen. Fixed seeds make a run repeatable.
    for (uint64_t seed = 1; seed <= 40 && (drones == 0 || trees == 0); ++seed) {
        engine::Random::Seed(seed);
        drone->IsOpen = tree->IsOpen = false;
        // Preset to true so that the drone offer itself has to clear it.
        drone->onGemReward = true;
        q->OnBuyPlantDisable();
        if (drone->IsOpen) {
            ++drones;
            EXPECT_FALSE(drone->onGemReward);  // the drone pays plants
        }
        if (tree->IsOpen) ++trees;
        drone->OnClose();
        tree->OnClose();
        eng.RunFor(0.5);
    }
    EXPECT_GT(drones, 0);
    EXPECT_GT(trees, 0);
}

TEST_F(QuickBuyTest, TheGreyedButtonsTapOffersGold) {
    m.gd().Gold = 0;
    m.gd().DoneFairyTut = false;
    // The lock must be in place before the tap, since the tap of a greyed button leads to the gold
    // offer and not to a buy.
    Refresh();
    ASSERT_FALSE(m.buyButton->interactable());
    m.TapBuy();
    EXPECT_TRUE(tree->IsOpen);
    EXPECT_EQ(m.At(0), nullptr);
}

TEST_F(QuickBuyTest, APressHidesTheTapHint) {
    engine::Object* hint = eng.CreateObject("GOHandTapQuickBuy");
    m.ui->GOHandTapQuickBuy = hint;
    eng.RunFrames(2);
    EXPECT_TRUE(hint->ActiveSelf());
    engine::Input::PointerDown({5, 5});
    eng.RunFrames(1);
    engine::Input::PointerUp({5, 5});
    EXPECT_FALSE(hint->ActiveSelf());
    hint->SetActive(true);  // shown again later: only a new press hides it
    eng.RunFrames(3);
    EXPECT_TRUE(hint->ActiveSelf());
}

// The hub's buy operations work in a scene that brought no quick-buy component of its own.
TEST(QuickBuyOnTheHub, TheHubsOperationsBuyWithoutASceneComponent) {
    // Preferences are kept outside the scene. A funnel key left at 1 by an earlier test would
    // satisfy the check below without any press, so they are wiped at both ends.
    Prefs::DeleteAll();
    hubkit::HubScene s;
    // The scene without its quick-buy component.
    s.eng.Destroy(QuickBuyPlantButton::Instance());
    s.eng.RunFrames(1);
    ASSERT_EQ(QuickBuyPlantButton::Instance(), nullptr);
    s.gpc->GridPlants.clear();  // and without a board
    s.track->funnelTrackingController = s.track->GetObject().AddComponent<FunnelTrackingController>();
    s.dm->GD().Gold = 0;
    // Instance is null before this call and set after it: the hub's update brings the missing
    // component into being.
    s.hub->OnUpdateBtnAddPlant();
    s.eng.RunFor(0.1);
    ASSERT_NE(QuickBuyPlantButton::Instance(), nullptr);
    EXPECT_EQ(s.hub->TxtQuickBuyPlantLevel->GetText(), "Level 1");
    EXPECT_FALSE(s.hub->BtnAddPlant->interactable());

    s.hub->OnAddPlant(-1);  // too little gold: only the first funnel step
    EXPECT_EQ(Prefs::GetInt("ftue_3_buy1", 0), 1);
    s.dm->GD().Gold = 1e12;
    s.hub->OnAddPlant(-1);  // no board: no space, nothing charged
    EXPECT_EQ(s.dm->Gold(), 1e12);
    EXPECT_EQ(s.notice->TxtContent->GetText(), Localization::Translate("NOT_SPACE"));
    s.hub->OnBuyPlantDisable();
    EXPECT_EQ(s.notice->TxtContent->GetText(), Localization::Translate("ENOUGH_GOLD"));
    // The new component sits on the hub's own object and is also the one Instance returns, so
    // there is no second one beside it.
    EXPECT_EQ(s.hub->GetObject().GetComponent<QuickBuyPlantButton>(), QuickBuyPlantButton::Instance());
    Prefs::DeleteAll();
}
