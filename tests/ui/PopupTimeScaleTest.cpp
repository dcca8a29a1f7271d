/*
 * Checks two components that act on time while popups are shown: one polls a list of objects and
 * sets the engine's time scale to 0 or 1, the other stops the booster countdown while its own
 * object is active. Both wait on real time, so RunFor moves them on even at scale 0. Each fixture
 * adds its component to an inactive object, and the wait begins when that object is shown.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "gameplay/GameplayController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "ui/PanelUIController.h"
#include "ui/PopupUI.h"
#include "ui/UIController.h"
#include "ui/UpdateTimeScale.h"

namespace {

struct UpdateTimeScaleTest : ::testing::Test {
    engine::Engine eng;
    engine::Object* shop = nullptr;
    engine::Object* map = nullptr;
    engine::Object* keeperObj = nullptr;

    UpdateTimeScaleTest() {
        engine::Log::Clear();
        // The switch is static and outlives a test, so it is set here and again in the destructor.
        // Otherwise a test that turns it off would affect the ones after it.
        UpdateTimeScale::canUpdate = true;
        shop = eng.CreateObject("ShopPopup");
        shop->SetActive(false);
        map = eng.CreateObject("MapPopup");
        map->SetActive(false);
        keeperObj = eng.CreateObject("TimeScaleKeeper");
        // The keeper stays inactive until it has its list, so its routine starts with the popups
        // already known.
        keeperObj->SetActive(false);
        keeperObj->AddComponent<UpdateTimeScale>()->SetPopups({shop, map});
        keeperObj->SetActive(true);
    }
    ~UpdateTimeScaleTest() override { UpdateTimeScale::canUpdate = true; }
};

TEST_F(UpdateTimeScaleTest, AListedPopupHoldsTimeAndHidingAllOfThemReleasesIt) {
    map->SetActive(true);
    // Stops 0.02 s short of the check; the 0.03 s that follow end 0.01 s past it.
    eng.RunFor(UpdateTimeScale::CheckSeconds - 0.02);
    EXPECT_EQ(eng.TimeScale(), 1.f);  // not checked yet
    eng.RunFor(0.03);
    EXPECT_EQ(eng.TimeScale(), 0.f);

    map->SetActive(false);
    eng.RunFor(UpdateTimeScale::CheckSeconds + 0.01);  // on real time, though game time stands
    EXPECT_EQ(eng.TimeScale(), 1.f);
}

TEST_F(UpdateTimeScaleTest, WithNothingListedShownItOverridesAFrameworkPopup) {
    engine::Object* ui = eng.CreateObject("UIController");
    ui->AddComponent<UIController>();
    engine::Object* other = eng.CreateObject("Other");
    other->SetActive(false);
    auto* popup = other->AddComponent<PanelUIController>();
    popup->OnOpen();
    ASSERT_EQ(eng.TimeScale(), 0.f);
    // The keeper writes 1 when none of its listed objects is shown, whoever stopped the time. A
    // popup that must hold time under a running keeper therefore has to be on its list.
    eng.RunFor(UpdateTimeScale::CheckSeconds + 0.01);
    EXPECT_EQ(eng.TimeScale(), 1.f);
}

TEST_F(UpdateTimeScaleTest, SwitchedOffOrHiddenItLeavesTheScaleAlone) {
    UpdateTimeScale::canUpdate = false;
    // The shop stays shown to the end of the test, so a scale of 1 below is due to the keeper
    // being off, not to a missing popup.
    shop->SetActive(true);
    eng.RunFor(1);
    EXPECT_EQ(eng.TimeScale(), 1.f);

    UpdateTimeScale::canUpdate = true;
    keeperObj->SetActive(false);  // its routine ends with the object
    eng.RunFor(1);
    EXPECT_EQ(eng.TimeScale(), 1.f);

    keeperObj->SetActive(true);  // and starts afresh when shown again
    eng.RunFor(UpdateTimeScale::CheckSeconds + 0.01);
    EXPECT_EQ(eng.TimeScale(), 0.f);
}

TEST_F(UpdateTimeScaleTest, ADestroyedListedObjectCountsAsHidden) {
    shop->SetActive(true);
    eng.RunFor(UpdateTimeScale::CheckSeconds + 0.01);
    ASSERT_EQ(eng.TimeScale(), 0.f);
    // The destroyed object is still on the keeper's list. If it counted as shown, time would stand
    // still for good.
    shop->Destroy();
    eng.RunFor(UpdateTimeScale::CheckSeconds + 0.01);
    EXPECT_EQ(eng.TimeScale(), 1.f);
}

struct PopupUITest : ::testing::Test {
    engine::Engine eng;
    GameplayController* match = nullptr;  // fast generation is paused and resumed with the countdown
    engine::Object* popup = nullptr;
    PopupUITest() {
        auto* dm = eng.CreateObject("DataManager")->AddComponent<DataManager>();
        match = eng.CreateObject("GameplayController")->AddComponent<GameplayController>();
        popup = eng.CreateObject("Popup");
        popup->SetActive(false);
        popup->AddComponent<PopupUI>();
        dm->SetTimeFastGen(100);  // a fast generation is counting down
        match->RunFastGen();
    }
    bool CountingDown() const { return match->CFastGen.IsRunning(); }
};

TEST_F(PopupUITest, StopsTheBoosterCountdownHalfASecondAfterShowingAndRestartsItOnHide) {
    eng.SetTimeScale(0);  // the delay is on real time
    ASSERT_TRUE(CountingDown());
    popup->SetActive(true);
    eng.RunFor(PopupUI::StopDelaySeconds - 0.05);
    EXPECT_TRUE(CountingDown());
    eng.RunFor(0.1);
    EXPECT_FALSE(CountingDown());
    popup->SetActive(false);
    // No time is run after hiding: the countdown restarts within the call itself.
    EXPECT_TRUE(CountingDown());
}

TEST_F(PopupUITest, APopupShownForLessThanHalfASecondNeverStopsTheCountdown) {
    popup->SetActive(true);
    eng.RunFor(0.3);
    popup->SetActive(false);
    // Exactly one whole second fits, whether counted from the start (1.4 s) or from the hiding
    // (1.1 s), so 100 must have become 99.
    eng.RunFor(1.1);
    EXPECT_TRUE(CountingDown());
    EXPECT_EQ(match->TimeFastGen(), 99);  // never held: a second went by

    popup->SetActive(true);  // a fresh wait at every showing
    // If the earlier 0.3 s still counted, the total of 0.6 s would have stopped the countdown by
    // now.
    eng.RunFor(0.3);
    EXPECT_TRUE(CountingDown());
    eng.RunFor(0.3);
    EXPECT_FALSE(CountingDown());
}

}  // namespace
