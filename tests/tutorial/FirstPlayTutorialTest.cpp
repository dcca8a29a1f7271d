#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boot/AutoPlay.h"
#include "boot/BootScenes.h"
#include "boot/HudBuilder.h"
#include "boot/SceneWidgets.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "gameplay/EnemyController.h"
#include "gameplay/GameplayController.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"
#include "support/BootKit.h"
#include "support/EventQueueKit.h"
#include "support/TempDataFolder.h"
#include "support/TutorialKit.h"
#include "gameplay/GridPlantController.h"
#include "tutorial/TUTElement.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UnLockSlotTutorial.h"
#include "ui/popups/UnlockSlotPanel.h"
#include "ui/popups/ShopPanel.h"
#include "gameplay/PlantController.h"
#include "ui/ScaleButton.h"
#include "ui/popups/SettingPanel.h"
#include "ui/UIController.h"
#include "ui/popups/ClaimUnlockPlantPanel.h"

using engine::Log;

namespace {

// A fresh install through the real start-up chain, up to the moment the game scene runs.
struct FirstPlay : bootkit::BootedGameTest {
    void SetUp() override {
        BootedGameTest::SetUp();
        if (HasFatalFailure()) return;
        tc = TutorialController::Instance();
        gpc = GameplayController::Instance();
        dm = DataManager::Instance();
        ASSERT_TRUE(tc && gpc && dm);
    }

    TutorialController* tc = nullptr;
    GameplayController* gpc = nullptr;
    DataManager* dm = nullptr;

    std::string StepId() const { return tc->CurrentTut ? tc->CurrentTut->ID : std::string{}; }
    // Runs until a step shows (or the limit passes).
    std::string NextStep(double limit = 9) {
        eng.RunFor(0.05, 1.0 / 60);  // the step just played leaves at the end of its frame
        eng.RunUntil([this] { return bool(tc->CurrentTut); }, limit, 1.0 / 60);
        return StepId();
    }
    std::vector<int> Occupied() const { return tutorial_kit::Occupied(); }
    void Tap(const engine::Object& o) { engine::Input::Tap(SceneWidgets::ScreenCentre(o)); }
};

}  // namespace

TEST_F(FirstPlay, ANewPlayerIsLedThroughEveryStepByTheInput) {
    UIController& ui = *UIController::Instance();
    ASSERT_FALSE(dm->DoneHardTut());
    // The opening wait: the screen is locked, the buy button is grey and a tap buys nothing.
    eng.RunFor(1, 1.0 / 60);
    EXPECT_TRUE(tc->isFirstTut);
    EXPECT_TRUE(tc->lockUI->ActiveSelf());
    EXPECT_FALSE(ui.BtnAddPlant->interactable());
    const double gold = dm->Gold();
    engine::Input::Tap(HudBuilder::QuickBuyPoint());
    eng.RunFrames(2, 1.0 / 60);
    EXPECT_EQ(dm->Gold(), gold);
    EXPECT_TRUE(Occupied().empty());

    // Step 1 over the buy button; the shadow takes every other tap.
    ASSERT_EQ(NextStep(), "HardTut1");
    EXPECT_FALSE(tc->lockUI->ActiveSelf());
    EXPECT_TRUE(tc->TutContent->ActiveSelf());
    EXPECT_EQ(engine::Input::ObjectUnderPointer(SceneWidgets::ScreenCentre(ui.BtnAngry->GetObject())),
              &tc->ImgShadow->GetObject());
    EXPECT_EQ(engine::Input::ObjectUnderPointer(HudBuilder::QuickBuyPoint()), &tc->CurrentTut->GetObject());
    EXPECT_FALSE(gpc->isPlantCanAttack);
    Tap(tc->CurrentTut->GetObject());
    eng.RunFor(0.05, 1.0 / 60);
    EXPECT_EQ(Occupied(), std::vector<int>{1});

    ASSERT_EQ(NextStep(), "HardTut2");
    Tap(tc->CurrentTut->GetObject());
    eng.RunFor(0.05, 1.0 / 60);
    EXPECT_EQ(Occupied(), (std::vector<int>{1, 2}));

    // Step 3: the board takes the merge; the buy button ignores presses.
    ASSERT_EQ(NextStep(), "HardTut3");
    EXPECT_TRUE(tc->isInHardTUT);
    EXPECT_EQ(tc->currentTUTID, "HardTut3");
    const double before = dm->Gold();
    ui.OnAddPlant(-1);
    EXPECT_EQ(dm->Gold(), before);
    tutorial_kit::PlayStep(eng);

    // Step 4 over the new-plant popup, which stays open until the step's button claims.
    ASSERT_EQ(NextStep(), "HardTut4");
    EXPECT_EQ(Occupied().size(), 1u);
    EXPECT_TRUE(ui.ClaimUnlockPlantPanel->IsOpen);
    EXPECT_EQ(tc->currentTUTID, "");
    EXPECT_TRUE(engine::Prefs::HasKey("ftue_5_unlock2"));
    eng.RunFor(3, 1.0 / 60);
    EXPECT_EQ(StepId(), "HardTut4");  // no auto-claim
    Tap(tc->CurrentTut->GetObject());

    // Step 5: the merged plant moves to an empty slot.
    ASSERT_EQ(NextStep(), "HardTut5");
    tutorial_kit::PlayStep(eng);
    EXPECT_EQ(Occupied(), std::vector<int>{3});
    EXPECT_TRUE(engine::Prefs::HasKey("ftue_6_move"));

    ASSERT_EQ(NextStep(), "HardTut6");
    EXPECT_FALSE(tc->isInHardTUT);
    Tap(tc->CurrentTut->GetObject());
    ASSERT_EQ(NextStep(), "HardTut7");
    Tap(tc->CurrentTut->GetObject());
    eng.RunFrames(2, 1.0 / 60);

    // The end: stored, the layer gone, the enemies walk and the plants shoot.
    EXPECT_TRUE(dm->DoneHardTut());
    EXPECT_EQ(engine::Prefs::GetInt("DoneHardTut", 0), 1);
    EXPECT_FALSE(tc->CurrentTut);
    EXPECT_FALSE(tc->TutContent->ActiveSelf());
    EXPECT_EQ(Occupied().size(), 3u);
    EXPECT_TRUE(gpc->isPlantCanAttack);
    EXPECT_FALSE(gpc->HoldEnemies);
    // The quick-buy button answers where it is now (the banner may have raised the bottom bar).
    EXPECT_EQ(engine::Input::ObjectUnderPointer(SceneWidgets::ScreenCentre(ui.BtnAddPlant->GetObject())),
              &ui.BtnAddPlant->GetObject());
}

TEST_F(FirstPlay, TheStageCannotBeLostWhileTheStepsWait) {
    ASSERT_EQ(NextStep(), "HardTut1");
    const int wave = gpc->CurrentWave;
    std::vector<engine::Vec3> at;
    for (auto* e : gpc->CurrentEnemySpawned) at.push_back(e->GetObject().Position());
    eng.RunFor(120, 1.0 / 30);  // the player walks away at the first step
    EXPECT_EQ(StepId(), "HardTut1");
    EXPECT_EQ(gpc->CurrentWave, wave);
    ASSERT_EQ(gpc->CurrentEnemySpawned.size(), at.size());  // the waves send no one more
    for (size_t i = 0; i < at.size(); ++i) {
        EXPECT_NEAR(gpc->CurrentEnemySpawned[i]->GetObject().Position().x, at[i].x, 1e-4);
        EXPECT_NEAR(gpc->CurrentEnemySpawned[i]->GetObject().Position().y, at[i].y, 1e-4);
    }
    EXPECT_FALSE(dm->DoneHardTut());
}

TEST_F(FirstPlay, TheScriptedPlayerGetsThroughTheTutorialAndPlaysOn) {
    const std::vector<std::string> played = tutorial_kit::PlayFirstPlay(eng);
    EXPECT_TRUE(dm->DoneHardTut());
    const std::vector<std::string> expected{"HardTut1", "HardTut2", "HardTut3", "HardTut4",
                                            "HardTut5", "HardTut6", "HardTut7"};
    EXPECT_EQ(played, expected);
}

// ---------------------------------------------------------------- the slot-unlock tutorial

TEST_F(FirstPlay, TheSlotTutorialStartsOnlyWhenTheSlotCanBeBought) {
    tutorial_kit::PlayFirstPlay(eng);
    ASSERT_TRUE(dm->DoneHardTut());
    UnLockSlotTutorial* t = tc->unLockSlotTutorial.Get();
    ASSERT_NE(t, nullptr);
    GridPlantController* slot = gpc->GridPlants[5];
    ASSERT_TRUE(slot->Locked);
    struct Case {
        const char* what;
        double goldOverPrice;
        int complete;
        bool starts;
    };
    for (const Case& c : {Case{"short of the price", -1, 0, false}, Case{"done before", 10, 1, false},
                          Case{"can pay", 0, 0, true}}) {
        dm->GD().Gold = slot->Price + c.goldOverPrice;
        engine::Prefs::SetInt(UnLockSlotTutorial::CompleteKey, c.complete);
        EXPECT_EQ(t->CheckTutorial(), c.starts) << c.what;
    }
}

TEST_F(FirstPlay, TheSlotTutorialLeadsToTheGoldPurchaseAndEndsOnce) {
    tutorial_kit::PlayFirstPlay(eng);
    UnLockSlotTutorial* t = tc->unLockSlotTutorial.Get();
    GridPlantController* slot = gpc->GridPlants[5];
    dm->GD().Gold = slot->Price + 50;
    dm->GD().Gem = 0;
    ASSERT_TRUE(t->CheckTutorial());
    t->OnOpen();
    eng.RunFor(0.2, 1.0 / 60);
    ASSERT_TRUE(t->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0);
    EXPECT_TRUE(UIController::Instance()->isBusy);
    // Element 0 sits over slot 5: the player taps there.
    TUTElement* first = t->tutElements[0].Get();
    ASSERT_TRUE(first->GetObject().ActiveSelf());
    engine::Input::Tap(SceneWidgets::ScreenCentre(first->btn->GetObject()));
    eng.RunFor(1.2, 1.0 / 60);
    UnlockSlotPanel* popup = UIController::Instance()->UnlockSlotPanel.Get();
    EXPECT_TRUE(popup->IsOpen);
    TUTElement* second = t->tutElements[1].Get();
    ASSERT_TRUE(second->GetObject().ActiveSelf());
    EXPECT_FALSE(second->btn2->GetObject().ActiveSelf());  // no gems: only the gold choice
    const double gold = dm->Gold();
    engine::Input::Tap(SceneWidgets::ScreenCentre(second->btn->GetObject()));
    eng.RunFor(0.5, 1.0 / 60);
    EXPECT_DOUBLE_EQ(dm->Gold(), gold - slot->Price);
    EXPECT_FALSE(t->GetObject().ActiveSelf());
    EXPECT_EQ(engine::Prefs::GetInt(UnLockSlotTutorial::CompleteKey), 1);
    EXPECT_FALSE(UIController::Instance()->isBusy);
    EXPECT_FALSE(t->CheckTutorial());
}

TEST_F(FirstPlay, TheSlotTutorialComesOnTheSecondWaveOfTheSavedThirdStageAfterTheBreak) {
    tutorial_kit::PlayFirstPlay(eng);
    ASSERT_TRUE(dm->DoneHardTut());
    UnLockSlotTutorial* t = tc->unLockSlotTutorial.Get();
    GridPlantController* slot = gpc->GridPlants[5];
    dm->GD().Gold = slot->Price + 50;
    ASSERT_TRUE(t->CheckTutorial());
    struct Case {
        int saved, played;
        bool opens;
    };
    // The played stage differs from the saved one after a boss fight is started.
    for (const Case& c : {Case{3, 2, false}, Case{2, 3, true}}) {
        dm->SetCurrentStage(c.saved);
        gpc->StartStage(c.played);
        gpc->SetCurrentEnemyKilled(gpc->WaveCount(0));  // the first wave is cleared
        ASSERT_EQ(gpc->CurrentWave, 1);
        eng.RunFor(1.4, 1.0 / 60);
        EXPECT_FALSE(t->GetObject().ActiveSelf()) << c.saved;
        eng.RunFor(0.2, 1.0 / 60);
        EXPECT_EQ(t->GetObject().ActiveSelf(), c.opens) << c.saved << " " << c.played;
    }
}

TEST_F(FirstPlay, TheSlotTutorialsGemPressUnlocksTheSlotAtOnceForNothing) {
    tutorial_kit::PlayFirstPlay(eng);
    UnLockSlotTutorial* t = tc->unLockSlotTutorial.Get();
    GridPlantController* slot = gpc->GridPlants[5];
    dm->GD().Gold = slot->Price + 50;
    dm->SetGem(3);
    ASSERT_TRUE(t->CheckTutorial());
    t->OnOpen();
    eng.RunFor(0.2, 1.0 / 60);
    engine::Input::Tap(SceneWidgets::ScreenCentre(t->tutElements[0]->btn->GetObject()));
    eng.RunFor(1.2, 1.0 / 60);
    UnlockSlotPanel* popup = UIController::Instance()->UnlockSlotPanel.Get();
    ASSERT_TRUE(popup->IsOpen);
    TUTElement* second = t->tutElements[1].Get();
    ASSERT_TRUE(second->btn2->GetObject().ActiveSelf());  // gems: the gem choice too
    const double gold = dm->Gold();
    engine::Input::Tap(SceneWidgets::ScreenCentre(second->btn2->GetObject()));
    eng.RunFor(0.5, 1.0 / 60);
    EXPECT_EQ(dm->Gem(), 3);
    EXPECT_DOUBLE_EQ(dm->Gold(), gold);
    EXPECT_FALSE(UIController::Instance()->ShopPanel->IsOpen);
    EXPECT_EQ(engine::Prefs::GetInt(UnLockSlotTutorial::CompleteKey), 1);
    eng.RunFor(2, 1.0 / 60);
    EXPECT_FALSE(slot->Locked);  // unlocked at once, no timer

    // Outside the tutorial the same button charges the unlock-now price (10 gems here).
    GridPlantController* next = gpc->GridPlants[6];
    ASSERT_TRUE(next->Locked);
    dm->SetGem(3);
    popup->OnOpen();
    popup->OnGem();
    EXPECT_EQ(dm->Gem(), 3);
    EXPECT_TRUE(UIController::Instance()->ShopPanel->IsOpen);  // the price is above 3
}

// ---------------------------------------------------------------- trash step and hints

TEST_F(FirstPlay, APopupOpeningTakesTheTrashStepAwayWithoutMarkingItDone) {
    tutorial_kit::PlayFirstPlay(eng);
    eng.RunFor(0.5, 1.0 / 60);
    const std::vector<int> used = Occupied();
    ASSERT_FALSE(used.empty());
    PlantController* plant = gpc->GridPlants[size_t(used[0])]->CurrentPlant();
    dm->GD().DoneTrashTut = false;
    tc->CurrentTrashTutPlant = plant;
    tc->ShowTrashTut(gpc->GridPlants[size_t(used[0])]->GetObject().Position(), plant);
    ASSERT_TRUE(tc->CurrentTut);
    EXPECT_EQ(tc->CurrentTut->ID, "TrashTut");
    EXPECT_TRUE(tc->ShowingTrashTut);
    // A second call while the step shows changes nothing.
    TutorialItem* shown = tc->CurrentTut.Get();
    tc->ShowTrashTut({}, plant);
    EXPECT_EQ(tc->CurrentTut.Get(), shown);

    UIController::Instance()->SettingPanel->OnOpen();
    eng.RunFrames(2, 1.0 / 60);
    EXPECT_FALSE(tc->CurrentTut);
    EXPECT_FALSE(tc->ShowingTrashTut);
    EXPECT_FALSE(tc->TutContent->ActiveSelf());
    EXPECT_FALSE(dm->GD().DoneTrashTut);
}

TEST_F(FirstPlay, TheHintsWaitForTheirCoolDownsOnGameTime) {
    tutorial_kit::PlayFirstPlay(eng);
    // Counted down from 30 and 40 since the scene started, one a second of game time.
    const int grid = tc->gridTUTCoolDown, trash = tc->trashTUTCoolDown;
    EXPECT_LT(grid, 30);
    EXPECT_EQ(trash - grid, 10);
    ComponentCore::SetTimeScale(0);
    eng.RunFor(5, 1.0 / 60);
    EXPECT_EQ(tc->gridTUTCoolDown, grid);  // held with the game
    ComponentCore::SetTimeScale(1);
    eng.RunFor(5.01, 1.0 / 60);
    EXPECT_EQ(tc->gridTUTCoolDown, std::max(0, grid - 5));
    // With slot 6 locked no locked-slot hint shows, whatever the cool-down.
    ASSERT_TRUE(gpc->GridPlants[5]->Locked);
    tc->gridTUTCoolDown = 0;
    EXPECT_FALSE(tc->CheckPassiveTutGrid());
}

TEST_F(FirstPlay, TheScriptedPlayerTapsThroughTheSlotTutorial) {
    tutorial_kit::PlayFirstPlay(eng);
    auto* player = gpc->GetObject().AddComponent<AutoPlay>();
    (void)player;
    GridPlantController* slot = gpc->GridPlants[5];
    dm->GD().Gold = slot->Price + 10;
    UnLockSlotTutorial* t = tc->unLockSlotTutorial.Get();
    ASSERT_TRUE(t->CheckTutorial());
    t->OnOpen();
    eng.RunFor(8, 1.0 / 60);
    EXPECT_EQ(engine::Prefs::GetInt(UnLockSlotTutorial::CompleteKey), 1);
    EXPECT_FALSE(t->GetObject().ActiveSelf());
    EXPECT_TRUE(Log::Contains("[AutoPlay] taps the slot tutorial's opening"));
    EXPECT_NE(dm->TimeUnlockSlot(), DataManager::SlotUnlockIdle);  // the slot's unlock is under way
}
