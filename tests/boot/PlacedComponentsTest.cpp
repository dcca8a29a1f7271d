// The small components the scene builders place, seen working in the booted game.
#include <gtest/gtest.h>

#include <string>

#include "analytics/FirebaseDataManager.h"
#include "analytics/FirebaseEvent.h"
#include "foundation/AuthenController.h"
#include "foundation/CheckANR.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/PointerEventData.h"
#include "engine/Text.h"
#include "foundation/FPSDisplay.h"
#include "foundation/TestCode.h"
#include "gameplay/GameplayController.h"
#include "gameplay/PlantController.h"
#include "localization/Language.h"
#include "support/BootKit.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/DailyMissionItem.h"
#include "ui/popups/MissionPanel.h"

namespace {

// Adds to the booted game a way to get a plant past its pot stage and a way to read the turn of
// its range ring.
struct PlacedComponents : bootkit::BootedGameTest {
    // A grown plant (not a pot) in slot `index`.
    PlantController* GrownPlant(int index) {
        auto* gpc = GameplayController::Instance();
        PlantController* plant = gpc->AddPlant(PlantShowUpType::Straight, 0, index, true);
        if (!plant) return nullptr;
        // Growth takes game time, so the frames are run here for up to 10 s. Null means that no
        // plant was added or that it was still a pot at the end, which is why the caller asserts
        // before using the result.
        if (!eng.RunUntil([plant] { return !plant->IsPot; }, 10, 1.0 / 60)) return nullptr;
        return plant;
    }
    // Gives -1 when the image, its material or the _Angle value is absent. That is far outside the
    // tolerance of the angles expected below, so a broken ring fails the check instead of passing
    // as 0.
    static float RingAngle(PlantController& plant) {
        auto* img = plant.attackRange->GetObject().GetComponent<engine::Image>();
        return img && img->GetMaterial() ? img->GetMaterial()->GetFloat("_Angle", -1) : -1;
    }
};

}  // namespace

// A turn of 360 degrees in 5 s is 72 degrees a second: 1.25 s gives 90, and 6.25 s gives 450,
// which is 90 again.
TEST_F(PlacedComponents, TheHeldPlantsRingTurnsFromNoughtEachTimeItShows) {
    PlantController* plant = GrownPlant(5);
    ASSERT_NE(plant, nullptr);
    engine::Object& ring = plant->attackRange->GetObject();
    ASSERT_FALSE(ring.ActiveSelf());

    engine::PointerEventData press;
    press.position = {540, 960};
    plant->OnPointerDown(press);
    ASSERT_TRUE(ring.ActiveSelf());
    // At 80 frames a second this is exactly 100 frames of 0.9 degrees, so the tolerance of 2
    // allows for about two frames.
    eng.RunFor(1.25, 1.0 / 80);  // a quarter of the 5 s turn
    EXPECT_NEAR(RingAngle(*plant), 90, 2);
    eng.RunFor(5, 1.0 / 80);  // a whole turn later it is back at the same place
    EXPECT_NEAR(RingAngle(*plant), 90, 2);

    plant->OnPointerUp(press);
    EXPECT_FALSE(ring.ActiveSelf());
    eng.RunFor(0.5);
    plant->OnPointerDown(press);
    // Half a second from 0 gives 36 degrees; carrying on from 90 would give 126.
    eng.RunFor(0.5, 1.0 / 80);  // shown again: from 0, not from where it stopped
    EXPECT_NEAR(RingAngle(*plant), 36, 2);
    plant->OnPointerUp(press);
}

TEST_F(PlacedComponents, ThePotsBurstShowsWhenItOpensAndHidesOnceItHasDiedOut) {
    auto* gpc = GameplayController::Instance();
    PlantController* pot = gpc->AddPlant(PlantShowUpType::Shop, 0, 6, true);
    ASSERT_NE(pot, nullptr);
    ASSERT_TRUE(pot->IsPot);
    // Taken while the plant is still a pot, so the same object can be followed through the
    // opening.
    engine::Object* burst = pot->GOEffectGrow.Get();
    ASSERT_NE(burst, nullptr);
    // Stops on the first frame after the pot opens, so the burst's one second is counted from
    // about here.
    ASSERT_TRUE(eng.RunUntil([pot] { return !pot->IsPot; }, 10, 1.0 / 60));
    EXPECT_TRUE(burst->ActiveSelf());
    eng.RunFor(0.5);
    EXPECT_TRUE(burst->ActiveSelf());
    eng.RunFor(0.6);  // its one second is over
    EXPECT_FALSE(burst->ActiveSelf());
}

TEST_F(PlacedComponents, TheMissionRowsClaimShowsTheTablesTextFollowsItsLanguageAndPulses) {
    // The true argument includes inactive objects; the panel is not open at this point.
    auto* missions = eng.FindObjectOfType<MissionPanel>(true);
    ASSERT_NE(missions, nullptr);
    ASSERT_FALSE(missions->DailyMissions.empty());
    DailyMissionItem* row = missions->DailyMissions[0].Get();
    ASSERT_NE(row, nullptr);
    engine::Object* claim = row->GOTextClaim.Get();
    ASSERT_NE(claim, nullptr);
    auto* label = claim->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);

    // As the row shows it for a finished mission.
    missions->GetObject().SetActive(true);
    // An object is active in the hierarchy only if all its ancestors are, so the walk goes from
    // the label up to the root.
    for (engine::Object* o = claim; o; o = o->Parent()) o->SetActive(true);
    eng.RunFrames(1);
    EXPECT_EQ(label->GetText(), "Claim");

    // The label must change within the call, as no frame runs before the check. English is put
    // back afterwards because the language is set through a static call and the last check needs
    // it.
    Language::ChangeLanguage(Languages::vn);
    EXPECT_EQ(label->GetText(), "Nhận");
    Language::ChangeLanguage(Languages::en);
    EXPECT_EQ(label->GetText(), "Claim");

    // It pulses on real time: half a second to 1, half a second to 1.2, half a second back to 1.
    eng.RunFor(1.0);
    // The tolerance also absorbs the frame already run before the pulse is timed.
    EXPECT_NEAR(claim->LocalScale().x, 1.2f, 0.03f);
    eng.RunFor(0.5);
    EXPECT_NEAR(claim->LocalScale().x, 1.0f, 0.03f);
}

TEST_F(PlacedComponents, TheStageWonClaimButtonIsCaptionedWhenThePopupFirstShows) {
    auto* won = UIController::Instance()->ClaimWinPanel.Get();
    ASSERT_NE(won, nullptr);
    ScaleButton* button = won->btnClaim.Get();
    ASSERT_NE(button, nullptr);
    engine::Object* caption = button->GetObject().FindChild("TxtClaim");
    ASSERT_NE(caption, nullptr);
    // The popup is shown by activating the whole chain by hand, without going through a won stage.
    for (engine::Object* o = caption; o; o = o->Parent()) o->SetActive(true);
    eng.RunFrames(1);
    EXPECT_EQ(caption->GetComponent<engine::Text>()->GetText(), "Claim");
}

TEST_F(PlacedComponents, TheGameSceneCarriesTheAnalyticsHelpers) {
    ASSERT_NE(FirebaseEvent::Instance(), nullptr);
    EXPECT_TRUE(FirebaseEvent::Instance()->GetObject().ActiveInHierarchy());
    // Inactive objects count too, so a hidden duplicate would fail the test.
    EXPECT_EQ(eng.FindObjectsOfType<FirebaseDataManager>(true).size(), 1u);
}

TEST_F(PlacedComponents, TheManagersCarryTheEmptySceneComponentsOnce) {
    auto authen = eng.FindObjectsOfType<AuthenController>(true);
    auto anr = eng.FindObjectsOfType<CheckANR>(true);
    // The sizes are asserted, not just expected, because indexing an empty vector below would be
    // undefined behaviour.
    ASSERT_EQ(authen.size(), 1u);
    ASSERT_EQ(anr.size(), 1u);
    EXPECT_EQ(authen[0]->GetObject().Name(), "GameManagers");
    // Compares addresses: both components must sit on the very same object, not on two that share
    // a name.
    EXPECT_EQ(&anr[0]->GetObject(), &authen[0]->GetObject());
}

#ifdef GARDEN_TESTER_BUILD
TEST_F(PlacedComponents, ATesterBuildShowsTheFrameTimeAndLogsThatItCameUp) {
    auto* fps = eng.FindObjectOfType<Tallwick::Tools::FPSDisplay>();
    ASSERT_NE(fps, nullptr);
    // 1/50 s is 20 ms, which gives both numbers in the label.
    eng.RunFor(2, 1.0 / 50);  // 20 ms frames: the smoothed time has settled
    EXPECT_EQ(fps->LabelText(), "20.0 ms (50 fps)");
    EXPECT_TRUE(engine::Log::Contains("Test 00001"));
}
#else
TEST_F(PlacedComponents, APlayersBuildHasNoDeveloperTools) {
    // Searches inactive objects as well, so a tool that is merely switched off also fails.
    EXPECT_EQ(eng.FindObjectOfType<Tallwick::Tools::FPSDisplay>(true), nullptr);
    EXPECT_EQ(eng.FindObjectOfType<Tallwick::Tools::TestCode>(true), nullptr);
}
#endif
