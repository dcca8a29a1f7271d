/*
 * Exercises the hub through the MatchView interface: which view Current() returns, whether offers
 * find their popups, what the queries read, and where texts and layers come from. The tests call
 * the interface and then look at the hub's own fields and popups for the effect. Popups and texts
 * are optional, so several tests first run with a null field and then fill it in.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Text.h"
#include "gameplay/MatchView.h"
#include "support/HubKit.h"
#include "support/RecordingMatchView.h"
#include "ui/popups/ClaimLosePanel.h"
#include "ui/popups/ClaimUnlockPlantPanel.h"
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/GoldenPlantPanel.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/UnlockSlotPanel.h"

namespace {

// HubScene is a second base, so its members such as eng, hub and notice are used directly, and
// gtest builds a new scene for each test.
struct MatchViewTest : ::testing::Test, hubkit::HubScene {};

}  // namespace

// ---- finding the view

TEST_F(MatchViewTest, TheHubIsTheMatchsViewWhileItLivesAndTheNewestHubWins) {
    EXPECT_EQ(MatchView::Current(), static_cast<MatchView*>(hub));
    auto* second = eng.CreateObject("UIController2")->AddComponent<UIController>();
    EXPECT_EQ(MatchView::Current(), static_cast<MatchView*>(second));
    // A frame runs after each Destroy before Current() is read, so the checks do not rely on the
    // removal being immediate.
    eng.Destroy(&hub->GetObject());  // an older hub going away leaves the newer one
    eng.RunFrames(1);
    EXPECT_EQ(MatchView::Current(), static_cast<MatchView*>(second));
    eng.Destroy(&second->GetObject());
    eng.RunFrames(1);
    EXPECT_EQ(MatchView::Current(), nullptr);  // no heads-up display: the match shows nothing
}

TEST_F(MatchViewTest, ARecordingViewPassesRequestsOnAndGivesTheHubBack) {
    hub->TxtWave = eng.CreateObject("TxtWave")->AddComponent<engine::Text>();
    {
        // The inner braces matter: the view takes over as Current() when constructed and gives the
        // place back to the hub when destroyed at the end of the block.
        RecordingMatchView view;
        EXPECT_EQ(MatchView::Current(), &view);
        MatchView::Current()->ShowWave(2, 5);
        EXPECT_EQ(view.waves, std::vector<std::string>{"2/5"});
        EXPECT_EQ(hub->TxtWave->GetText(), "2/5");
    }
    EXPECT_EQ(MatchView::Current(), static_cast<MatchView*>(hub));
}

// ---- what the match asks for

TEST_F(MatchViewTest, OffersReachTheirPopupsAndSayWhenThereIsNone) {
    MatchView& view = *hub;
    // A scene without these popups.
    hub->ClaimWinPanel = nullptr;
    hub->ClaimLosePanel = nullptr;
    hub->GoldenPlantPanel = nullptr;
    hub->UnlockSlotPanel = nullptr;
    hub->ShopPanel = nullptr;
    hub->ClaimUnlockPlantPanel = nullptr;
    EXPECT_FALSE(view.OfferStageWon(120, 3));
    EXPECT_FALSE(view.OfferStageLost());
    EXPECT_FALSE(view.OfferGoldenPot(nullptr));
    EXPECT_FALSE(view.OpenSlotUnlock());
    EXPECT_FALSE(view.OpenGemShop());
    view.AnnounceNewPlant(4, nullptr);  // no popup: nothing to show, nothing breaks

    auto* win = eng.CreateObject("ClaimWinPanel")->AddComponent<ClaimWinPanel>();
    auto* lose = eng.CreateObject("ClaimLosePanel")->AddComponent<ClaimLosePanel>();
    auto* golden = eng.CreateObject("GoldenPlantPanel")->AddComponent<GoldenPlantPanel>();
    auto* slots = eng.CreateObject("UnlockSlotPanel")->AddComponent<UnlockSlotPanel>();
    auto* shop = eng.CreateObject("ShopPanel")->AddComponent<ShopPanel>();
    auto* newPlant = eng.CreateObject("ClaimUnlockPlantPanel")->AddComponent<ClaimUnlockPlantPanel>();
    hub->ClaimWinPanel = win;
    hub->ClaimLosePanel = lose;
    hub->GoldenPlantPanel = golden;
    hub->UnlockSlotPanel = slots;
    hub->ShopPanel = shop;
    hub->ClaimUnlockPlantPanel = newPlant;

    EXPECT_TRUE(view.OfferStageWon(120, 3));
    EXPECT_TRUE(win->IsOpen);
    EXPECT_EQ(win->tempStage, 4);  // shown as the 1-based stage
    EXPECT_TRUE(view.OfferStageLost());
    EXPECT_TRUE(lose->IsOpen);
    // The win popup was opened by the offer before and never closed here, so this shows that
    // offering the loss closes it.
    EXPECT_FALSE(win->IsOpen);  // one popup at a time
    EXPECT_DOUBLE_EQ(lose->Gold, hub->HighestPlantCost());  // the price of the best plant for sale
    EXPECT_TRUE(view.OpenSlotUnlock());
    EXPECT_TRUE(slots->IsOpen);
    EXPECT_TRUE(view.OpenGemShop());
    EXPECT_TRUE(shop->IsOpen);  // the shop shows its gem section
    // AnnounceNewPlant returns no result, so the popup's own fields are the evidence that it
    // arrived; the level is passed on unchanged, 4 staying 4.
    view.AnnounceNewPlant(4, nullptr);
    EXPECT_TRUE(newPlant->IsOpen);
    EXPECT_EQ(newPlant->levelPlant, 4);
}

TEST_F(MatchViewTest, QueriesReadThePopupLayerThePopupsAndTheTutorialLock) {
    MatchView& view = *hub;
    EXPECT_FALSE(view.IsPopupShown());
    EXPECT_FALSE(view.IsAnyPopupOpen());
    EXPECT_FALSE(view.IsBusy());

    // A null layer counted as not shown above; a newly created object is active, so assigning it
    // is enough to turn the answer to true.
    hub->GOPopUps = eng.CreateObject("PopUps");
    EXPECT_TRUE(view.IsPopupShown());
    hub->GOPopUps->SetActive(false);
    EXPECT_FALSE(view.IsPopupShown());

    auto* shop = eng.CreateObject("ShopPanel")->AddComponent<ShopPanel>();
    hub->Panels.push_back(shop);
    EXPECT_FALSE(view.IsAnyPopupOpen());
    // IsAnyPopupOpen goes by the IsOpen flags of the listed panels, not by the popup layer: it
    // turns true here although GOPopUps is still inactive.
    shop->IsOpen = true;
    EXPECT_TRUE(view.IsAnyPopupOpen());

    hub->isBusy = true;
    EXPECT_TRUE(view.IsBusy());
}

TEST_F(MatchViewTest, WaveTextsNoticesAndLayers) {
    MatchView& view = *hub;
    view.ShowWave(1, 3);  // no wave text in this scene: nothing to write
    hub->TxtWave = eng.CreateObject("TxtWave")->AddComponent<engine::Text>();
    // Wave numbers are written as passed, 3 of 3 giving "3/3", unlike the stage in OfferStageWon,
    // where 3 is shown as 4.
    view.ShowWave(3, 3);
    EXPECT_EQ(hub->TxtWave->GetText(), "3/3");

    view.PostNotice("Hello");
    EXPECT_EQ(notice->TxtContent->GetText(), "Hello");

    EXPECT_EQ(view.FloatingTextLayer(), textLayer);
    EXPECT_EQ(view.EffectLayer(), flyLayer);
    EXPECT_EQ(view.BulletLayer(), hub->bullets.Get());
    ASSERT_NE(view.BulletLayer(), nullptr);  // the scene has its bullet layer
    // The layer is read from the hub's field at each call, so clearing the field shows at once and
    // callers must expect null.
    hub->bullets = nullptr;
    EXPECT_EQ(view.BulletLayer(), nullptr);
}
