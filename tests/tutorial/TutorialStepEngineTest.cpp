/*
 * Boots the whole game and checks how tutorial steps are placed, worded, gated and taken away.
 * Several tests first play the opening tutorial to its end through tutorial_kit, then show single
 * steps by hand: HardTutSetup puts one up, the test reads the controller's hand, text box and
 * label, and destroying the returned step clears the way for the next. The tests work on the
 * TutorialController and UIController of the booted scene. After a destruction, frames have to run
 * before its effects are read. Some tests stop time or switch the language, and the fixture puts
 * both back on teardown.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ads/AdCoverListener.h"
#include "ads/NativeAdsController.h"
#include "boot/HudBuilder.h"
#include "boot/SceneWidgets.h"
#include "data/DataManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "foundation/ComponentCore.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/TutorialGate.h"
#include "localization/Localization.h"
#include "support/BootKit.h"
#include "support/EventQueueKit.h"
#include "support/TempDataFolder.h"
#include "support/TutorialKit.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialItem.h"
#include "tutorial/UnLockSlotTutorial.h"
#include "ui/UIController.h"
#include "ui/popups/ClaimUnlockPlantPanel.h"

namespace {

struct StepEngine : bootkit::BootedGameTest {
    void SetUp() override {
        BootedGameTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so a failed boot has to
        // be noticed here before the singletons are read.
        if (HasFatalFailure()) return;
        tc = TutorialController::Instance();
        ui = UIController::Instance();
        // When this fails gtest skips the test body, which is why the tests use tc and ui without
        // checking them.
        ASSERT_TRUE(tc && ui);
    }
    void TearDown() override {
        // Runs after a failed test body as well, so a test that stopped time or changed the
        // language can't pass that on to the next one.
        ComponentCore::SetTimeScale(1);
        Localization::Reset();
        BootedGameTest::TearDown();
    }

    TutorialController* tc = nullptr;
    UIController* ui = nullptr;

    // A step the engine places nowhere: it keeps what the level designer gave it.
    TutorialItem* PlainStep(const std::string& textKey = "TUT_BUY") {
        engine::Object* o = SceneWidgets::Widget("PlainTut", tc->TutContent, {100, -200}, {200, 100});
        // Hidden before the component goes on: the object is only a template, and what gets shown
        // is the step that HardTutSetup returns.
        o->SetActive(false);
        auto* item = o->AddComponent<TutorialItem>();
        item->ID = "PlainTut";
        item->BtnClick = o->AddComponent<engine::Button>();
        item->TextTut = textKey;
        item->PosHand = {50, -300};
        item->PosText = {0, 400};
        item->SizeShadowText = {600, 150};
        return item;
    }

    // Anchored positions are in the same terms as the numbers PlainStep sets, so expectations can
    // be written straight from those.
    static engine::Vec2 Anchored(const engine::Object& o) {
        return o.GetComponent<engine::RectTransform>()->AnchoredPosition();
    }
    // The lift counts from the bar's resting height, not from where it is now: SetBar(30) followed
    // by SetBar(0) brings it back to rest. The x stays as it was.
    void SetBar(float lift) {
        const engine::Vec2 at = Anchored(ui->RtBottomUI->GetObject());
        ui->RtBottomUI->SetAnchoredPosition({at.x, HudBuilder::BottomBarAt.y + lift});
    }

    struct Shown {
        engine::Vec2 copy, hand, text, textSize;
    };
    // Shows `tut`, reads where its parts went, and takes it away again.
    Shown ShowAndRead(TutorialItem* tut) {
        // The returned step is not `tut` itself. It is destroyed below, while callers go on to
        // pass the same `tut` again.
        TutorialItem* step = tc->HardTutSetup(tut, nullptr);
        // ASSERT_NE can't be used here because gtest's fatal assertions return void. The check
        // below leaves with zeros instead, after the failure has been recorded.
        EXPECT_NE(step, nullptr);
        Shown s{};
        if (!step) return s;
        s.copy = Anchored(step->GetObject());
        s.hand = Anchored(*tc->RTHand);
        s.text = Anchored(*tc->RTText);
        s.textSize = tc->RTText->GetComponent<engine::RectTransform>()->SizeDelta();
        // The values were copied out above, so the step may go now. Hiding the layer and running
        // two frames lets the next call start with nothing of this step left.
        eng.Destroy(&step->GetObject());
        tc->TutContent->SetActive(false);
        eng.RunFrames(2, 1.0 / 60);
        return s;
    }
};

// Compares each axis within 0.001, because the positions come out of float arithmetic; `what`
// names the part that was off.
void ExpectVec(engine::Vec2 got, engine::Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

}  // namespace

// ---------------------------------------------------------------- layout and the bottom bar

TEST_F(StepEngine, AStepOverTheBoardFollowsTheBottomBarUpAndOneOverAPopupStaysPut) {
    // With the opening steps finished, the steps on the layer are the ones this test puts there.
    tutorial_kit::PlayFirstPlay(eng);
    ASSERT_TRUE(DataManager::Instance()->DoneHardTut());
    TutorialItem* plain = PlainStep();

    // The bar at rest: the designer's places, the text box at its size.
    SetBar(0);
    Shown rest = ShowAndRead(plain);
    ExpectVec(rest.copy, {100, -200}, "copy at rest");
    ExpectVec(rest.hand, {50, -300}, "hand at rest");
    ExpectVec(rest.text, {0, 400}, "text at rest");
    ExpectVec(rest.textSize, {600, 150}, "text size");

    // The banner lifted the bar by 30: everything 30 higher.
    SetBar(30);
    // The same template goes in again. Only y moves: -200 + 30 = -170 for the step, -300 + 30 =
    // -270 for the hand and 400 + 30 = 430 for the text.
    Shown lifted = ShowAndRead(plain);
    ExpectVec(lifted.copy, {100, -170}, "copy lifted");
    ExpectVec(lifted.hand, {50, -270}, "hand lifted");
    ExpectVec(lifted.text, {0, 430}, "text lifted");

    // The new-plant step over its popup ends in the same place whatever the bar does.
    TutorialItem* claim = tc->Tutorials[3].Get();
    // The list counts from zero, so index 3 holds the fourth step. The check stops the test if the
    // order of the list changes.
    ASSERT_EQ(claim->ID, "HardTut4");
    std::vector<Shown> overPopup;
    for (float lift : {0.f, 30.f}) {
        SetBar(lift);
        // The popup has to be open before the step is set up, since that is the case under test;
        // the assertion below makes sure of it.
        ui->ClaimUnlockPlantPanel->SetupData(1, {});
        ASSERT_TRUE(ui->ClaimUnlockPlantPanel->IsOpen);
        overPopup.push_back(ShowAndRead(claim));
        ui->ClaimUnlockPlantPanel->OnClose();
        // Gives the closed popup a second to finish before the next pass opens it again.
        eng.RunFor(1, 1.0 / 60);
    }
    // The two passes are compared with each other, not with fixed numbers. A step that followed
    // the bar would differ by 30 in y.
    ExpectVec(overPopup[1].copy, overPopup[0].copy, "step over the popup");
    ExpectVec(overPopup[1].hand, overPopup[0].hand, "hand over the popup");
    ExpectVec(overPopup[1].text, overPopup[0].text, "text over the popup");
}

// ---------------------------------------------------------------- texts

TEST_F(StepEngine, AStepsTextBreaksLinesWhereItsTranslationSaysSo) {
    tutorial_kit::PlayFirstPlay(eng);
    struct Case {
        const char* language;
        const char* key;
        const char* shown;
    };
    for (const Case& c : {Case{"en", "TUT_MERGE", "Drag one plant onto the same plant\nto merge them!"},
                          Case{"vn", "TUT_MOVE", "Kéo cây vào một ô trống\nđể di chuyển."},
                          Case{"en", "TUT_BUY", "Tap to buy a plant!"}, Case{"en", "", ""}}) {
        // Set before the step goes up, because the label is read right after HardTutSetup with no
        // second translation in between.
        ASSERT_TRUE(Localization::SetCurrentLanguage(c.language));
        TutorialItem* step = tc->HardTutSetup(PlainStep(c.key), nullptr);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(tc->TxtTutText->GetText(), c.shown) << c.key;
        eng.Destroy(&step->GetObject());
        tc->TutContent->SetActive(false);
        eng.RunFrames(2, 1.0 / 60);
    }
}

TEST_F(StepEngine, EveryTextTheTutorialsShowHasATranslationInBothLanguages) {
    std::set<std::string> keys;
    // The true argument takes in hidden objects too; steps stay hidden until their turn, so a
    // search of active ones would miss them.
    for (TutorialItem* item : eng.FindObjectsOfType<TutorialItem>(true))
        if (!item->TextTut.empty()) keys.insert(item->TextTut);
    for (TutorialCanvas* canvas : eng.FindObjectsOfType<TutorialCanvas>(true)) keys.insert(canvas->anounceKey);
    // Guards the sweep itself: with an empty set of keys the loop below would pass without
    // checking anything.
    ASSERT_TRUE(keys.count("TUT_BUY") && keys.count("TUT_TRASH") && keys.count("TUT_WAIT"));
    for (const char* language : {"en", "vn"}) {
        ASSERT_TRUE(Localization::SetCurrentLanguage(language));
        // A key that comes back unchanged counts as untranslated.
        for (const std::string& key : keys) EXPECT_NE(Localization::Translate(key), key) << language << " " << key;
    }
}

// ---------------------------------------------------------------- native ad, notice, slot tutorial

TEST_F(StepEngine, TheHeadsUpNativeAdTakesNoTouchesWhileAStepShows) {
    NativeAdsController* ad = ui->nativeAd.Get();
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->ColliderOn());
    // The first step arrives by itself after the opening wait, so the scene runs until it is
    // there, for ten seconds at most.
    eng.RunUntil([this] { return bool(tc->CurrentTut); }, 10, 1.0 / 60);
    ASSERT_EQ(tc->CurrentTut->ID, "HardTut1");
    EXPECT_FALSE(ad->ColliderOn());
    tutorial_kit::PlayFirstPlay(eng);
    ASSERT_TRUE(DataManager::Instance()->DoneHardTut());
    eng.RunFrames(2, 1.0 / 60);
    EXPECT_TRUE(ad->ColliderOn());

    // A step taken away by its destruction gives the touches back too.
    TutorialItem* step = tc->HardTutSetup(PlainStep(), nullptr);
    // The touches go off inside HardTutSetup, with no frame in between. Getting them back takes a
    // frame after the destruction.
    EXPECT_FALSE(ad->ColliderOn());
    eng.Destroy(&step->GetObject());
    eng.RunFrames(1, 1.0 / 60);
    EXPECT_TRUE(ad->ColliderOn());
}

TEST_F(StepEngine, TheTutorialIsTheGateWhileItLivesAndWithoutOneNoStepShows) {
    eng.RunUntil([this] { return bool(tc->CurrentTut); }, 10, 1.0 / 60);
    ASSERT_EQ(tc->CurrentTut->ID, "HardTut1");
    // The controller serves as gate and as ad listener at once. Each cast picks the base whose
    // pointer is compared.
    EXPECT_EQ(TutorialGate::Current(), static_cast<TutorialGate*>(tc));
    EXPECT_EQ(AdCoverListener::Current(), static_cast<AdCoverListener*>(tc));
    EXPECT_TRUE(TutorialGate::StepIdIs("HardTut1"));
    EXPECT_TRUE(TutorialGate::StepIdContains("Hard"));
    EXPECT_FALSE(TutorialGate::StepIdContains("Trash"));
    EXPECT_TRUE(TutorialGate::LayerActive());
    EXPECT_FALSE(TutorialGate::Current()->HoldsBuying());  // held from the merge step on

    // Destroys the controller component alone, not the object it sits on.
    eng.Destroy(static_cast<engine::Component*>(tc));  // the scene plays on without a tutorial
    eng.RunFrames(1, 1.0 / 60);
    EXPECT_EQ(TutorialController::Instance(), nullptr);
    EXPECT_EQ(TutorialGate::Current(), nullptr);
    EXPECT_EQ(AdCoverListener::Current(), nullptr);
    EXPECT_FALSE(TutorialGate::StepIdIs("HardTut1"));
    EXPECT_FALSE(TutorialGate::StepIdContains(""));
    EXPECT_FALSE(TutorialGate::LayerActive());
    EXPECT_FALSE(TutorialGate::LayerShown());
    EXPECT_FALSE(TutorialGate::TrashStepOn());

    // The board fills and refuses the next plant with nobody to teach the trash.
    auto* g = GameplayController::Instance();
    ASSERT_NE(g, nullptr);
    // The bound of 20 ends the loop if the board never refuses. The count must then match the
    // unlocked slots exactly.
    int placed = 0;
    while (placed < 20 && g->AddPlant(PlantShowUpType::Straight, 0, false, PlantShowUpType::None, -1)) ++placed;
    EXPECT_EQ(placed, DataManager::Instance()->GD().SlotUnlockedCount);
    EXPECT_FALSE(g->AddPlant(PlantShowUpType::Straight, 0, false, PlantShowUpType::None, -1));
    // Runs a further second of frames so that anything the refusal set off for later also happens
    // without a controller.
    eng.RunFrames(60, 1.0 / 60);
}

TEST_F(StepEngine, ATapDuringTheOpeningWaitShowsTheNoticeForOneSecondOfRealTime) {
    // Half a second in, no step has come yet and the lock layer is up to receive the taps.
    eng.RunFor(0.5, 1.0 / 60);
    ASSERT_TRUE(tc->lockUI->ActiveSelf());
    auto* canvas = tc->lockUI->GetComponent<TutorialCanvas>();
    ASSERT_NE(canvas, nullptr);
    engine::Object* notice = canvas->anounceTxt.Get();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->ActiveSelf());
    ComponentCore::SetTimeScale(0);  // the notice keeps real time

    const engine::Vec2 centre = SceneWidgets::ScreenCentre(*tc->lockUI);
    engine::Input::Tap(centre);
    eng.RunFrames(1, 1.0 / 60);
    EXPECT_TRUE(notice->ActiveSelf());
    EXPECT_EQ(notice->GetComponent<engine::Text>()->GetText(), "Get ready, the plants are waking up!");
    // A second tap within the second changes nothing: the notice still goes at its first second.
    eng.RunFor(0.5, 1.0 / 60);
    // About 0.52 s after the first tap. The check at about 0.97 s still sees the notice and the
    // one at about 1.07 s does not. Had this tap restarted the second, the notice would stay until
    // about 1.52 s.
    engine::Input::Tap(centre);
    eng.RunFor(0.45, 1.0 / 60);
    EXPECT_TRUE(notice->ActiveSelf());
    eng.RunFor(0.1, 1.0 / 60);
    EXPECT_FALSE(notice->ActiveSelf());
    // And a tap after it shows it again.
    engine::Input::Tap(centre);
    eng.RunFrames(1, 1.0 / 60);
    EXPECT_TRUE(notice->ActiveSelf());
}

TEST_F(StepEngine, TheSlotTutorialScrollsTheBoardBackOnRealTimeBeforeItShows) {
    tutorial_kit::PlayFirstPlay(eng);
    UnLockSlotTutorial* t = tc->unLockSlotTutorial.Get();
    engine::Object& cam = engine::Camera::Main()->GetObject();
    engine::Vec3 p = cam.Position();
    p.x = 3;
    cam.SetPosition(p);
    // With game time stopped, a scroll that counted scaled time would never move the camera.
    ComponentCore::SetTimeScale(0);
    t->OnOpen();
    // After 0.05 s the camera is between 3 and 0, so it glides instead of jumping, and the step
    // stays hidden meanwhile.
    eng.RunFor(0.05, 1.0 / 60);
    EXPECT_GT(cam.Position().x, 0.f);
    EXPECT_LT(cam.Position().x, 3.f);
    EXPECT_FALSE(t->GetObject().ActiveSelf());
    // At 0.12 s in all the camera has arrived and the step is up. Only x was scrolled, so y still
    // has its old value.
    eng.RunFor(0.07, 1.0 / 60);
    EXPECT_FLOAT_EQ(cam.Position().x, 0.f);
    EXPECT_FLOAT_EQ(cam.Position().y, p.y);
    EXPECT_TRUE(t->GetObject().ActiveSelf());
}
