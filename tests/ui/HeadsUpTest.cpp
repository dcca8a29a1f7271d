/*
 * Checks the heads-up display hub by setting game data, stored preferences and the clock by hand,
 * calling one hub method, and reading back what the scene shows. A shared fixture brings the scene
 * and builds small widgets that tests plug into the hub's fields, and two fixtures derived from it
 * add the breathing buttons and the stage gates. Timed behaviour is driven by running the engine
 * for a chosen number of seconds, usually to just before and just after a boundary. Widgets and
 * thresholds must be in place before the hub call that reads them. Stages and plant levels count
 * from 0 in the data, while the texts players see count from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/NativeAdsController.h"
#include "data/SkillInfor.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Prefs.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonDataRegistry.h"
#include "engine/SkeletonGraphic.h"
#include "engine/TrailRenderer.h"
#include "foundation/Extensions.h"
#include "foundation/Message.h"
#include "foundation/MessageManager.h"
#include "gameplay/GridPlantController.h"
#include "localization/Localization.h"
#include "support/HubKit.h"
#include "ui/ScaleButton.h"
#include "ui/popups/DronePanel.h"

using engine::Log;
using engine::Prefs;
using engine::Vec3;

namespace {

// Joins the test framework's fixture with the hub scene, so test bodies reach members such as the
// engine, the hub and the game data manager by their bare names.
struct HeadsUpTest : ::testing::Test, hubkit::HubScene {
    // Preferences are reached through static calls and do not belong to the fixture's scene, so
    // keys such as "first_drone" left by an earlier test would change the drone draw here.
    HeadsUpTest() { Prefs::DeleteAll(); }

    GameData& gd() { return dm->GD(); }
    // Updates the record with id 100009 where it stands, or appends one if the list has none.
    // Repeated calls in a table loop therefore never pile up duplicates, and the search stops at
    // the first match.
    void SetDroneSkill(float value) {
        for (auto& s : gd().skillInfor)
            if (s.id == 100009) {
                s.value = value;
                return;
            }
        SkillInfor s(100009, 1, StateSkill::Lock);
        s.value = value;
        gd().skillInfor.push_back(s);
    }
    // The Button and the Image go on before the ScaleButton, so both are already on the object
    // when it arrives. The frame that follows lets the new components start before a test uses the
    // result.
    ScaleButton* MakeButton(const std::string& name) {
        engine::Object* o = eng.CreateObject(name);
        o->AddComponent<engine::Button>();
        o->AddComponent<engine::Image>();
        auto* b = o->AddComponent<ScaleButton>();
        eng.RunFrames(1);
        return b;
    }
    // A button's skeleton with its locked and unlocked looks.
    engine::SkeletonGraphic* MakeButtonSkeleton(const std::string& name) {
        // Registering comes first because the graphic finds its data by the name "hud_button". The
        // names "on" and "off" are the ones the lab and fast generation tests later expect the hub
        // to play.
        engine::SkeletonDataRegistry::Register(
            engine::SkeletonData("hud_button").AddAnimation("on", 1).AddAnimation("off", 1));
        auto* ske = eng.CreateObject(name)->AddComponent<engine::SkeletonGraphic>();
        EXPECT_TRUE(ske->SetSkeletonData("hud_button"));
        return ske;
    }
    // The default state "Idle" differs from both breathing states, so a test can tell a button
    // that was never touched from one that was set to rest.
    engine::Animator* MakeAnimator(const std::string& name) {
        auto* a = eng.CreateObject(name)->AddComponent<engine::Animator>();
        engine::AnimatorController c;
        c.AddState("Idle", 1, true).AddState("Breath", 1, true).AddState("Breath None", 1, true);
        c.SetDefaultState("Idle");
        a->SetController(c);
        return a;
    }
};

}  // namespace

// ---- drone prize

TEST_F(HeadsUpTest, DronePrizeFollowsTheDrawStepAndTheFirstDroneBringsPlants) {
    // One row is one fresh start: the stored draw step, whether a first drone was already seen,
    // and the skill value, followed by the prize and the step expected after a single show. Where
    // gems depend on a draw, the values make the outcome certain: at 100, every draw in [0, 100)
    // wins.
    struct Case {
        int stored;        // "RANDOM_DRONE"; -2: unset
        bool firstShown;   // "first_drone" already 1
        float skill;
        bool gems;
        int next;          // "RANDOM_DRONE" afterwards; -2: still unset
    } cases[] = {
        {0, true, 0, true, 1},       // unlocked just now: gems for sure
        {0, false, 0, false, 1},     // but the very first drone brings plants, and the step still moves
        {1, true, 34, true, 2},      // 3 x 34 >= 100
        {2, true, 34, true, 3},
        {3, true, 100, true, 3},     // past the third: the plain chance
        {-2, true, 100, true, -2},   // unset reads as -1, not 0, and is left unset
        {-2, false, 100, false, -2},
    };
    auto* drone = eng.CreateObject("DronePanel")->AddComponent<DronePanel>();
    hub->DronePanel = drone;
    for (const auto& c : cases) {
        // A show writes to both keys, so each row has to start from empty preferences. Otherwise
        // "first_drone" would already be 1 from the second row on.
        Prefs::DeleteAll();
        if (c.stored != -2) Prefs::SetInt("RANDOM_DRONE", c.stored);
        if (c.firstShown) Prefs::SetInt("first_drone", 1);
        SetDroneSkill(c.skill);
        // Starts from the opposite of the expected prize, so a show that leaves the flag untouched
        // fails the row.
        drone->onGemReward = !c.gems;
        hub->ShowDrone();
        EXPECT_EQ(drone->onGemReward, c.gems) << c.stored << " " << c.skill;
        // Asks for the key itself, because an unset step reads as -1 and reading the value alone
        // could not tell that from a stored -1.
        EXPECT_EQ(Prefs::HasKey("RANDOM_DRONE"), c.next != -2);
        if (c.next != -2) {
            EXPECT_EQ(Prefs::GetInt("RANDOM_DRONE"), c.next);
        }
        // Holds for every row: after any show the first drone counts as seen, whichever prize it
        // brought.
        EXPECT_EQ(Prefs::GetInt("first_drone"), 1);
    }
}

// Pins the edge of the chance comparison: a value of 0 does not switch gems off, because a draw
// equal to the value still wins.
TEST_F(HeadsUpTest, WithSkillValueZeroOnlyADrawOfZeroPaysGems) {
    hub->TfDrone = nullptr;  // no drone on screen
    // Without this the first show would be the very first drone, which brings plants whatever the
    // draw says.
    Prefs::SetInt("first_drone", 1);
    SetDroneSkill(0);
    // Seed 99: of the first 300 draws in [0, 100), the 9th and the 269th are 0 (the standard
    // 64-bit Mersenne Twister, one draw per show).
    engine::Random::Seed(99);
    // Collects the indexes of the shows, which count from 0: the 9th draw is index 8 and the 269th
    // is index 268. Comparing the whole list also pins one draw per show, since an extra draw
    // would shift both hits.
    std::vector<int> gemShows;
    for (int i = 0; i < 300; ++i) {  // no drone on screen: no flight draws in between
        hub->ShowDrone();
        if (hub->DroneGemReward()) gemShows.push_back(i);
    }
    EXPECT_EQ(gemShows, (std::vector<int>{8, 268}));
}

// ---- drone flight

TEST_F(HeadsUpTest, FlyByPassesAtLeastTenSecondsOfGameTimeThenLeavesAndTellsTheMatch) {
    Prefs::SetInt("first_drone", 1);
    engine::Object* droneObj = eng.CreateObject("Drone");
    // Hidden beforehand, so finding it active after the call proves that the show turned it on.
    droneObj->SetActive(false);
    hub->TfDrone = droneObj;
    gpc->ShowDrone = true;
    // Any value other than 0 would do; it makes the reset at the end of the flight visible.
    gpc->TimeShowDrone = 3;
    hub->ShowDrone();
    EXPECT_TRUE(droneObj->ActiveSelf());
    // The flight starts at x = -670. One frame at 200 units a second and 60 frames a second moves
    // it about 3.33, and 0.01 is left for rounding.
    EXPECT_NEAR(droneObj->LocalPosition().x, -670, 200.f / 60 + 0.01f);  // at most one frame's step in
    EXPECT_EQ(droneObj->LocalPosition().y, 540);

    eng.RunFor(1);
    // Remembers where the drone is after one second, to compare with its place after two seconds
    // at time scale 0. An equal position means the flight runs on game time, not real time.
    const Vec3 at = droneObj->LocalPosition();
    EXPECT_GT(at.x, -670);
    eng.SetTimeScale(0);  // a popup: the drone stands still
    eng.RunFor(2);
    EXPECT_EQ(droneObj->LocalPosition(), at);
    eng.SetTimeScale(1);

    float minX = 0, maxX = 0, lastScale = 1;
    bool tenPassed = false;
    // Runs until the drone hides itself, giving up after 60 seconds. The condition doubles as a
    // probe: it samples position and facing only while the drone is visible, so lastScale ends as
    // the facing it had when last seen.
    ASSERT_TRUE(eng.RunUntil(
        [&] {
            const Vec3 p = droneObj->LocalPosition();
            EXPECT_EQ(p.y, 540);
            if (droneObj->ActiveSelf()) {
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                lastScale = droneObj->LocalScale().x;
                if (hub->TimeShowBirdValue() >= 10) tenPassed = true;
            }
            return !droneObj->ActiveSelf();
        },
        60));
    EXPECT_TRUE(tenPassed);
    EXPECT_EQ(lastScale, -1);  // it leaves facing left, after a full pass
    // The rightmost point seen must lie between 200 and 420, so the drone really crosses the
    // middle before it turns back.
    EXPECT_GE(maxX, 200);
    EXPECT_LE(maxX, 420);
    // It is hidden only once it is back at or beyond its starting edge, not in mid-screen when the
    // ten seconds run out.
    EXPECT_LE(droneObj->LocalPosition().x, -670);
    EXPECT_GE(hub->TimeShowBirdValue(), 10);
    // A finished flight clears the match's drone flag and its waiting time, which were set to true
    // and 3 above.
    EXPECT_FALSE(gpc->ShowDrone);
    EXPECT_EQ(gpc->TimeShowDrone, 0);
}

// Stopping is not the same as finishing: the drone stays visible and the match keeps its flag, so
// whoever stops a flight must deal with both.
TEST_F(HeadsUpTest, StoppedDroneStaysWhereItIsAndTheMatchIsNotTold) {
    Prefs::SetInt("first_drone", 1);
    engine::Object* droneObj = eng.CreateObject("Drone");
    hub->TfDrone = droneObj;
    gpc->ShowDrone = true;
    hub->ShowDrone();
    eng.RunFor(1.5);
    hub->StopDrone();
    const Vec3 at = droneObj->LocalPosition();
    // Twenty seconds is well past the ten-second minimum of a flight, so a routine that was still
    // alive would have moved the drone by now.
    eng.RunFor(20);
    EXPECT_EQ(droneObj->LocalPosition(), at);
    EXPECT_TRUE(droneObj->ActiveSelf());
    EXPECT_TRUE(gpc->ShowDrone);
}

TEST_F(HeadsUpTest, WithoutADroneTheMatchIsToldAtOnce) {
    hub->TfDrone = nullptr;
    gpc->ShowDrone = true;
    // Emptied first, so the line found below can only come from this call.
    Log::Clear();
    hub->ShowDrone();
    EXPECT_FALSE(gpc->ShowDrone);
    EXPECT_TRUE(Log::Contains("no drone to fly"));
}

// ---- hint hand

TEST_F(HeadsUpTest, HintHandLoopsFromSlotToSlotUntilCancelled) {
    engine::Object* hand = eng.CreateObject("Hand");
    auto* trail = hand->AddComponent<engine::TrailRenderer>();
    // The hand starts hidden, so its being active after the request shows that the hub turned it
    // on.
    hand->SetActive(false);
    hub->TfHand = hand;
    hub->TrHand = trail;
    auto* g1 = eng.CreateObject("Slot1")->AddComponent<GridPlantController>();
    auto* g2 = eng.CreateObject("Slot2")->AddComponent<GridPlantController>();
    g1->GetObject().SetPosition({0, 0, 0});
    g2->GetObject().SetPosition({2, 4, 0});
    eng.RunFrames(1);

    hub->ShowHand(g1, g2);
    EXPECT_TRUE(hand->ActiveSelf());
    // The hand starts at the first slot plus an offset of (0.5, -1, 0). With the same offset the
    // second slot at (2, 4, 0) gives a goal of (2.5, 3, 0), hence the bounds of -1 and 3 on y at
    // half time.
    EXPECT_EQ(hand->Position(), (Vec3{0.5f, -1, 0}));
    eng.RunFor(0.5);
    EXPECT_GT(hand->Position().y, -1);
    EXPECT_LT(hand->Position().y, 3);
    eng.RunFor(0.55);  // arrived: hidden, trail cleared, and off again from g1
    EXPECT_EQ(trail->ClearCount(), 1);
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_LT(hand->Position().y, 0);
    // One trip takes about a second and clears the trail once on arrival. After 0.5 + 0.55 + 3 =
    // 4.05 seconds that makes four clears.
    eng.RunFor(3);
    EXPECT_EQ(trail->ClearCount(), 4);
    EXPECT_TRUE(hand->ActiveSelf());  // still looping on the one request

    // Set to a value other than 0, so that cancelling can be seen to restart the match's wait for
    // the next hint.
    gpc->TimeShowHand = 12;
    hub->CancelShowHand();
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(gpc->TimeShowHand, 0);
    // Three more seconds would bring three more trips. The hand staying hidden and the count
    // staying at 4 show that the loop itself ended, not just that the object was hidden.
    eng.RunFor(3);
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(trail->ClearCount(), 4);
}

// The slots belong to the scene and can vanish while the hand is under way. The loop has to notice
// that and hide the hand instead of starting another trip.
TEST_F(HeadsUpTest, HintHandStopsWhenASlotIsGone) {
    engine::Object* hand = eng.CreateObject("Hand");
    hub->TfHand = hand;
    auto* g1 = eng.CreateObject("Slot1")->AddComponent<GridPlantController>();
    auto* g2 = eng.CreateObject("Slot2")->AddComponent<GridPlantController>();
    eng.RunFrames(1);
    hub->ShowHand(g1, g2);
    // Destroyed right after the request, so the first trip is still running. The 1.5 seconds that
    // follow cover its end and the moment when the next one would begin.
    eng.Destroy(&g2->GetObject());
    eng.RunFor(1.5);
    EXPECT_FALSE(hand->ActiveSelf());
}

// ---- breathing buttons

struct Breathing : HeadsUpTest {
    engine::Animator* angryAnim = nullptr;
    engine::Animator* fastAnim = nullptr;
    engine::Object* angryGlow = nullptr;
    engine::Object* fastGlow = nullptr;
    Breathing() {
        angryAnim = MakeAnimator("AngryBtn");
        fastAnim = MakeAnimator("FastGenBtn");
        angryGlow = eng.CreateObject("AngryGlow");
        fastGlow = eng.CreateObject("FastGlow");
        // Both glows start hidden, so a glow seen later was switched on by the hub.
        angryGlow->SetActive(false);
        fastGlow->SetActive(false);
        hub->AnimAngryBtn = angryAnim;
        hub->AnimFastGenBtn = fastAnim;
        hub->GOEffectAngryBtn = angryGlow;
        hub->GOEffectFastGenBtn = fastGlow;
        // With 2 and 4 here, stage 1 starts nothing, stage 4 can only pick the angry button, and
        // stage 5 is the first that may pick either.
        res->UnlockButtonConfig.AngryUnlockStage = 2;
        res->UnlockButtonConfig.FastGiftUnlockStage = 4;
        eng.RunFrames(1);
    }
};

// Stage 1 lies under the angry button's stage 2. The call must leave no trace: no flag, no running
// routine, and an animator still in its default state rather than in the resting one.
TEST_F(Breathing, BelowTheAngryStageNothingStarts) {
    gd().CurrentStage = 1;
    hub->ShowBtn();
    EXPECT_FALSE(hub->ShowingBtn);
    EXPECT_FALSE(hub->ShowBtnRoutine().IsRunning());
    EXPECT_EQ(angryAnim->CurrentStateName(), "Idle");
}

TEST_F(Breathing, AngryButtonPulsesTenSecondsRestsTwentyAndRepeatsUntilStopped) {
    gd().CurrentStage = 4;  // below FastGiftUnlockStage + 1: always the angry button
    // Repeated because a single start could show the angry button by luck if the pick were random
    // at this stage.
    for (int i = 0; i < 5; ++i) {
        hub->StopShowBtn();
        hub->ShowBtn();
        EXPECT_EQ(angryAnim->CurrentStateName(), "Breath");
        EXPECT_EQ(fastAnim->CurrentStateName(), "Breath None");
    }
    EXPECT_TRUE(hub->ShowingBtn);
    EXPECT_TRUE(angryGlow->ActiveSelf());
    // 9.9 seconds and then 0.2 more put one check on each side of the pulse's end at 10 seconds.
    eng.RunFor(9.9);
    EXPECT_EQ(angryAnim->CurrentStateName(), "Breath");
    eng.RunFor(0.2);
    EXPECT_EQ(angryAnim->CurrentStateName(), "Breath None");
    EXPECT_TRUE(angryGlow->ActiveSelf());  // the angry glow stays through its rests
    eng.SetTimeScale(0);
    // Thirty seconds is longer than the whole rest, so a routine counting real time would have
    // begun its next pulse.
    eng.RunFor(30);  // game time: no pulse under a popup
    EXPECT_EQ(angryAnim->CurrentStateName(), "Breath None");
    eng.SetTimeScale(1);
    // Only scaled time counts: 9.9 + 0.2 + 19.7 = 29.8 seconds, just short of the 30 at which the
    // second pulse starts. The next 0.3 crosses it.
    eng.RunFor(19.7);
    EXPECT_EQ(angryAnim->CurrentStateName(), "Breath None");
    eng.RunFor(0.3);  // 20 s of rest after the 10 s pulse
    EXPECT_EQ(angryAnim->CurrentStateName(), "Breath");

    // Cleared so that the message checked below comes from the stop and not from the earlier
    // restarts.
    Log::Clear();
    hub->StopShowBtn();
    EXPECT_EQ(angryAnim->CurrentStateName(), "Breath None");
    EXPECT_FALSE(angryGlow->ActiveSelf());
    EXPECT_FALSE(fastGlow->ActiveSelf());
    EXPECT_FALSE(hub->ShowingBtn);
    EXPECT_TRUE(Log::Contains("Start Angry End 1"));
    // Longer than a full 30-second cycle of pulse and rest, so a routine that survived the stop
    // would have pulsed again.
    eng.RunFor(45);
    EXPECT_EQ(angryAnim->CurrentStateName(), "Breath None");
}

TEST_F(Breathing, LaterStagesPickEitherButtonAndTheFastGenGlowRests) {
    gd().CurrentStage = 5;
    int fast = 0;
    // Forty fresh picks. The bounds below only ask that both buttons turn up more than now and
    // then: even odds would average 20, and anything from 6 to 34 passes, so the test does not pin
    // the exact chance.
    for (int i = 0; i < 40; ++i) {
        hub->StopShowBtn();
        hub->ShowBtn();
        if (fastAnim->CurrentStateName() == "Breath") {
            ++fast;
            EXPECT_EQ(angryAnim->CurrentStateName(), "Breath None");
            EXPECT_TRUE(fastGlow->ActiveSelf());
        } else {
            EXPECT_EQ(angryAnim->CurrentStateName(), "Breath");
        }
    }
    EXPECT_GT(fast, 5);
    EXPECT_LT(fast, 35);
    // The rest of the test is about the fast generation glow, so it restarts until that button is
    // the one picked.
    while (fastAnim->CurrentStateName() != "Breath") {
        hub->StopShowBtn();
        hub->ShowBtn();
    }
    // Just past the 10-second pulse. This glow goes out for the rest, unlike the angry one, which
    // stays lit.
    eng.RunFor(10.1);
    EXPECT_FALSE(fastGlow->ActiveSelf());
    // At 30.1 seconds the second pulse is running on the same button: the pick is made once per
    // start and not again each cycle.
    eng.RunFor(20);
    EXPECT_TRUE(fastGlow->ActiveSelf());
    EXPECT_EQ(fastAnim->CurrentStateName(), "Breath");
}

// ---- unlock gates

struct Gates : HeadsUpTest {
    // Pointers to the scene's real widgets, which the hub already refers to. They are copied here
    // so test bodies stay short; the scene keeps ownership.
    ScaleButton *angry = nullptr, *fastGen = nullptr, *autoMerge = nullptr, *lab = nullptr, *shop = nullptr,
                *mission = nullptr;
    engine::Object *angryPlus = nullptr, *angryQty = nullptr, *fastPlus = nullptr, *mergePlus = nullptr;
    Gates() {
        // Every gate gets its own stage, so a table row that fails points to one rule. With equal
        // numbers, a button reading the wrong setting could still pass.
        res->UnlockButtonConfig.AngryUnlockStage = 2;
        res->UnlockButtonConfig.FastGiftUnlockStage = 4;
        res->featureUnlockConfig.AutoGenUnlockStage = 5;
        res->featureUnlockConfig.AutoMergeUnlockStage = 7;
        res->featureUnlockConfig.LabUnlockStage = 6;
        // The heads-up display's own buttons and marks.
        angry = hub->BtnAngry.Get();
        fastGen = hub->BtnFastGen.Get();
        autoMerge = hub->BtnAutoMerge.Get();
        lab = hub->BtnLab.Get();
        shop = hub->BtnShop.Get();
        // The mission button is found by its object name under the canvas. A missing canvas or
        // child leaves the pointer null, which the check below then reports.
        engine::Object* missionObj = hub->Canvas ? hub->Canvas->FindChild("BtnMission") : nullptr;
        mission = missionObj ? missionObj->GetComponent<ScaleButton>() : nullptr;
        angryPlus = hub->GOAngryPlus.Get();
        angryQty = hub->GOTextAngryQty.Get();
        fastPlus = hub->GOFastGenPlus.Get();
        mergePlus = hub->GOAutoMergePlus.Get();
        // Reports any widget the scene failed to supply before a test relies on it. The cast to a
        // plain pointer lets different types share one list, and EXPECT is used because
        // googletest's fatal assertions cannot stand in a constructor.
        for (const void* part : {(const void*)angry, (const void*)fastGen, (const void*)autoMerge, (const void*)lab,
                                 (const void*)shop, (const void*)mission, (const void*)angryPlus,
                                 (const void*)angryQty, (const void*)fastPlus, (const void*)mergePlus,
                                 (const void*)hub->TxtBtnFastGenUnlock.Get(),
                                 (const void*)hub->TxtBtnAutoMergeUnlock.Get(), (const void*)hub->TxtAngryBoostQty.Get()})
            EXPECT_NE(part, nullptr);
        eng.RunFrames(1);
        // Nothing owned, nothing running and the tutorial done leaves the stage as the only thing
        // that decides. A stock or remaining time would unlock a booster early.
        gd().DoneFastGenTut = true;
        gd().BoostFastGen = 0;
        gd().TimeFastGen = 0;
        gd().BoostAutoMerge = 0;
        gd().TimeAutoMerge = 0;
        gd().BoostAngry = 0;
    }
    bool Shown(ScaleButton* b) { return b->GetObject().ActiveSelf(); }
};

TEST_F(Gates, BoosterButtonsAppearAndUnlockByStage) {
    // Showing and unlocking are separate rules. Fast generation, for example, appears at stage 4
    // but can be pressed only from stage 5, and the lab appears at 3 but opens at 6.
    struct Case {
        int stage;
        bool angryShown, fastShown, fastUsable, mergeUsable, shopShown, labShown, labUsable;
    } cases[] = {
        {1, false, false, false, false, false, false, false},
        {2, true, false, false, false, false, false, false},
        {3, true, false, false, false, true, true, false},
        {4, true, true, false, false, true, true, false},
        {5, true, true, true, false, true, true, false},
        {6, true, true, true, false, true, true, true},
        {7, true, true, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        gd().CurrentStage = c.stage;
        hub->CheckButtons();
        EXPECT_EQ(Shown(angry), c.angryShown) << c.stage;
        EXPECT_EQ(Shown(fastGen), c.fastShown) << c.stage;
        EXPECT_EQ(Shown(autoMerge), c.fastShown) << c.stage;  // same rule as fast generation
        EXPECT_EQ(fastGen->interactable(), c.fastUsable) << c.stage;
        EXPECT_EQ(autoMerge->interactable(), c.mergeUsable) << c.stage;
        EXPECT_EQ(Shown(shop), c.shopShown) << c.stage;
        EXPECT_EQ(Shown(lab), c.labShown) << c.stage;
        EXPECT_EQ(lab->interactable(), c.labUsable) << c.stage;
        // The unlock text is empty exactly when the button can be used, so the two must be updated
        // together.
        EXPECT_EQ(hub->TxtBtnFastGenUnlock->GetText().empty(), c.fastUsable) << c.stage;
    }
}

TEST_F(Gates, OwnedFastGenUnlocksEarlyOnlyAfterItsTutorialAndTheAngryTutorialShowsIt) {
    // Two boosts owned at stage 1 make the button usable, yet it stays hidden until the preference
    // for the angry tutorial is set. Being usable does not imply being visible.
    gd().CurrentStage = 1;
    gd().BoostFastGen = 2;
    hub->CheckButtons();
    EXPECT_TRUE(fastGen->interactable());
    EXPECT_FALSE(Shown(fastGen));
    Prefs::SetInt("DoneAngryTUT", 1);
    hub->CheckButtons();
    EXPECT_TRUE(Shown(fastGen));
    // The two boosts are still owned, but with the tutorial undone the early unlock is withdrawn
    // and only the stage counts.
    gd().DoneFastGenTut = false;
    hub->CheckButtons();
    EXPECT_FALSE(fastGen->interactable());
}

TEST_F(Gates, PlusMarksAndBadges) {
    // Past the angry button's stage 2. With no boosts owned it shows the plus, and with some owned
    // it shows the count instead.
    gd().CurrentStage = 5;
    auto* g = gpc;
    hub->UpdateAngryBtn();
    EXPECT_TRUE(angryPlus->ActiveSelf());
    EXPECT_FALSE(angryQty->ActiveSelf());
    g->isBoostAngryActive = true;  // running: no plus even at count 0
    hub->UpdateAngryBtn();
    EXPECT_FALSE(angryPlus->ActiveSelf());
    gd().BoostAngry = 3;
    hub->UpdateAngryBtn();
    EXPECT_TRUE(angryQty->ActiveSelf());
    EXPECT_EQ(hub->TxtAngryBoostQty->GetText(), "3");
    // Stage 4 already shows both buttons, but it is below the stages that make them usable, 5 and
    // 7, so neither gets a plus. At stage 5 fast generation gets its own.
    gd().CurrentStage = 4;  // the other two take the feature stage
    hub->UpdateFastGenBtn();
    hub->UpdateAutoMergeBtn();
    EXPECT_FALSE(fastPlus->ActiveSelf());
    EXPECT_FALSE(mergePlus->ActiveSelf());
    gd().CurrentStage = 5;
    hub->UpdateFastGenBtn();
    EXPECT_TRUE(fastPlus->ActiveSelf());
}

TEST_F(Gates, FreezingSparesTheMissionButtonAndReleasingKeepsLockedButtonsLocked) {
    gd().CurrentStage = 4;
    // The mission button is put in the list on purpose: it has to be spared by the hub itself, not
    // because it was never handed over.
    hub->BtnsUI = {angry, fastGen, autoMerge, lab, shop, mission};
    hub->DisableAllButtons();
    EXPECT_FALSE(angry->Btn->Interactable());
    EXPECT_FALSE(angry->Img->IsGrey());  // frozen, not greyed
    EXPECT_TRUE(mission->Btn->Interactable());
    // Releasing does not simply switch every listed button on. It applies the unlock rules again,
    // so a button that was locked before the freeze is still locked after it.
    hub->EnableAllButtons();
    EXPECT_TRUE(angry->Btn->Interactable());
    EXPECT_FALSE(fastGen->Btn->Interactable());  // stage 4 < 5: still locked
}

TEST_F(Gates, FastGenFillWidthIsClamped) {
    auto* prg = eng.CreateObject("Prg");
    // The rectangle sits on the same object as the fill image, because the hub is given only the
    // image and sets the width through that object.
    auto* rt = prg->AddComponent<engine::RectTransform>();
    hub->PrgFastGen = prg->AddComponent<engine::Image>();
    // A full bar is 105 wide, so 0.5 gives 52.5, while 2 and -1 stop at 105 and 0. NaN compares
    // false with everything, so a plain clamp would pass it on into the width; here it must count
    // as empty.
    for (auto [in, width] : {std::pair{0.5f, 52.5f}, {2.f, 105.f}, {-1.f, 0.f}, {std::nanf(""), 0.f}}) {
        hub->SetProcessFastGen(in);
        EXPECT_FLOAT_EQ(rt->SizeDelta().x, width);
        EXPECT_FLOAT_EQ(rt->SizeDelta().y, 16);
    }
}

// ---- heads-up native ad

TEST_F(HeadsUpTest, NativeAdOnlyWhenAllowedAndAfterTheFirstTutorial) {
    auto* view = eng.CreateObject("NativeAd")->AddComponent<NativeAdsController>();
    hub->nativeAd = view;
    res->AdsConfig.TimeCheckforNextNativeAdsPopup = 0;  // no spacing after the last hidden view
    // The first row allows the ad, and every other row changes exactly one condition, so each
    // condition alone must be enough to block it. The level setting counts stages from 1: stage 2
    // meets 3, stage 1 does not.
    struct Case {
        bool enable;
        int stage, levelEnable;
        bool removed, prefDone, gdDone, shows;
    } cases[] = {
        {true, 2, 3, false, true, true, true},  {true, 1, 3, false, true, true, false},
        {false, 2, 3, false, true, true, false}, {true, 2, 3, true, true, true, false},
        {true, 2, 3, false, false, true, false}, {true, 2, 3, false, true, false, false},
    };
    for (const auto& c : cases) {
        res->AdsConfig.EnableNative = c.enable;
        res->AdsConfig.LevelEnableNative = c.levelEnable;
        gd().CurrentStage = c.stage;
        gd().PermRemoveAds = c.removed;
        gd().DoneHardTut = c.gdDone;
        // The tutorial is recorded twice under the same name, in the preferences and in the game
        // data, and the ad needs both.
        Prefs::SetInt("DoneHardTut", c.prefDone ? 1 : 0);
        hub->OpenNative();
        eng.RunFor(0.05);
        EXPECT_FALSE(view->isLoadingAd);  // waits 0.1 s of real time
        eng.RunFor(0.1);
        // The stand-in fills at once: an allowed view shows its ad, any other stays hidden.
        EXPECT_EQ(view->isShowAd, c.shows);
        EXPECT_EQ(view->GetObject().ActiveSelf(), c.shows);
        // Puts the view back to hidden, so the next row cannot pass on an ad still showing from
        // this one.
        view->HideNativeAds();
    }
    // The last row left the game data's tutorial flag off, so an allowed state is rebuilt here
    // before the hub's own hiding is tested.
    res->AdsConfig.EnableNative = true;
    gd().PermRemoveAds = false;
    gd().DoneHardTut = true;
    Prefs::SetInt("DoneHardTut", 1);
    hub->OpenNative();
    eng.RunFor(0.15);
    ASSERT_TRUE(view->GetObject().ActiveSelf());
    hub->HideNative();
    EXPECT_FALSE(view->GetObject().ActiveSelf());
}

// ---- lab, fast-generation looks, flip and language

TEST_F(Gates, FreeGemsAndPlantShopWaitForStageThreeAndTheLabIconForStageSix) {
    // These three take the place of whatever the hub held before, so the visibility read below is
    // that of the new buttons.
    ScaleButton* watchGem = MakeButton("BtnWatchGem");
    ScaleButton* shopPlant = MakeButton("BtnShopPlant");
    ScaleButton* addPlant = MakeButton("BtnAddPlant");
    hub->BtnWatchGem = watchGem;
    hub->BtnShopPlant = shopPlant;
    hub->BtnAddPlant = addPlant;
    hub->iconLab = eng.CreateObject("IconLab")->AddComponent<engine::Image>();
    // The rows sit on both sides of each change: 2 and 3 for the shop and gem buttons, 5 and 6 for
    // the lab icon.
    struct Case {
        int stage;
        bool shown, labUsable;
    } cases[] = {{0, false, false}, {2, false, false}, {3, true, false}, {5, true, false}, {6, true, true}};
    for (const auto& c : cases) {
        gd().CurrentStage = c.stage;
        hub->CheckButtons();
        EXPECT_EQ(Shown(watchGem), c.shown) << c.stage;
        EXPECT_EQ(Shown(shopPlant), c.shown) << c.stage;
        EXPECT_TRUE(Shown(addPlant)) << c.stage;  // the quick-buy button shows at every stage
        EXPECT_EQ(hub->iconLab->IsGrey(), !c.labUsable) << c.stage;
    }
}

TEST_F(Gates, LabLookUnlocksAtItsStageButItsTextAlwaysNamesStageSeven) {
    res->featureUnlockConfig.LabUnlockStage = 9;  // not 6: the locked text still says 7
    auto* ske = MakeButtonSkeleton("SkeLab");
    hub->SkeLab = ske;
    hub->botLab = eng.CreateObject("BotLab")->AddComponent<engine::Image>();
    hub->TxtBtnLab = eng.CreateObject("TxtBtnLab")->AddComponent<engine::Text>();
    // The time text is made a child of this group, and the hub is handed only the text. It has to
    // show and hide the group through the text's parent, so that parent must exist.
    engine::Object* timeGroup = eng.CreateObject("LabTimeGroup");
    hub->TxtLabTime = eng.CreateObject("TxtLabTime", timeGroup)->AddComponent<engine::Text>();

    // One below the unlock stage of 9, so the locked look applies.
    gd().CurrentStage = 8;
    hub->CheckButtons();
    EXPECT_EQ(ske->CurrentAnimation(), "off");
    EXPECT_TRUE(ske->IsLooping());
    EXPECT_TRUE(hub->botLab->IsGrey());
    EXPECT_EQ(hub->TxtBtnLab->GetText(), Localization::Format("TEXT_UNLOCK_AT", {7}));
    EXPECT_TRUE(hub->TxtBtnLab->GetObject().ActiveSelf());
    EXPECT_FALSE(timeGroup->ActiveSelf());  // no research runs

    gd().CurrentStage = 9;
    gd().LabResearch.Auto.State = LabResearchState::Cooldown;  // researching: the timer group replaces the label
    hub->CheckButtons();
    EXPECT_EQ(ske->CurrentAnimation(), "on");
    EXPECT_TRUE(ske->IsLooping());
    // The grey of the locked look is a material on the image, and unlocking takes it off
    // altogether.
    EXPECT_EQ(hub->botLab->GetMaterial(), nullptr);
    EXPECT_EQ(hub->TxtBtnLab->GetText(), Localization::Translate("LAB"));
    EXPECT_FALSE(hub->TxtBtnLab->GetObject().ActiveSelf());
    EXPECT_TRUE(timeGroup->ActiveSelf());

    // Either research line can bring up the timer. The automatic line no longer counts as running,
    // but the manual one does, so the group stays. Once the manual line is only waiting, the label
    // returns.
    gd().LabResearch.Auto.State = LabResearchState::Leveling;  // finished, waiting to be applied: not a countdown
    gd().LabResearch.Manual.State = LabResearchState::Cooldown;
    hub->CheckButtons();
    EXPECT_TRUE(timeGroup->ActiveSelf());
    gd().LabResearch.Manual.State = LabResearchState::Waiting;
    hub->CheckButtons();
    EXPECT_FALSE(timeGroup->ActiveSelf());
    EXPECT_TRUE(hub->TxtBtnLab->GetObject().ActiveSelf());
}

TEST_F(Gates, LabNoticeDot) {
    engine::Object* dot = eng.CreateObject("LabNotice");
    hub->GOBtnLabNotice = dot;
    auto& db = res->LabResearchDatabase;
    // The automatic condition is met by the manual level and the manual condition by the highest
    // plant, both counted from 0. Highest plant 2 meets the manual 3, while manual level 0 misses
    // the automatic 2. That is why 49 water lights nothing in the third row although the automatic
    // line needs only 10.
    db.Auto.conditionLevel = {2, 4};
    db.Auto.waterNeed = {10, 20};
    db.Manual.conditionLevel = {3, 6};
    db.Manual.waterNeed = {50, 80};
    // The states are kept as plain numbers and cast in the loop; 1 stands for a line that is
    // researching. The text in what is added to a failure message to name the row.
    struct Case {
        const char* what;
        int stage, manualLevel, autoLevel, highest, water;
        int autoState, manualState;
        bool maxed, on;
    } cases[] = {
        {"neither line open", 6, 0, 0, 0, 1000, 0, 0, false, false},
        {"manual open, water enough", 6, 0, 0, 2, 50, 0, 0, false, true},
        {"manual open, water short", 6, 0, 0, 2, 49, 0, 0, false, false},
        {"below stage 6", 5, 0, 0, 2, 50, 0, 0, false, false},
        {"both lines at their last research", 6, 0, 0, 2, 50, 0, 0, true, false},
        {"manual researching", 6, 0, 0, 2, 50, 0, 1, false, false},
        // The manual line opens the check; the water then suits the automatic line, whose
        // running research is not looked at again.
        {"second check ignores the states", 6, 1, 0, 5, 10, 1, 0, false, true},
        // Levels past the tables read their last entries (automatic: condition 4, water 20).
        {"clamped level, water enough", 6, 3, 9, 0, 20, 0, 0, false, true},
        {"clamped level, water short", 6, 3, 9, 0, 19, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gd().CurrentStage = c.stage;
        gd().LabResearch.Manual.Level = c.manualLevel;  // also the shop's plant level
        gd().LabResearch.Auto.Level = c.autoLevel;
        gd().LabResearch.Auto.State = LabResearchState(c.autoState);
        gd().LabResearch.Manual.State = LabResearchState(c.manualState);
        gd().LabResearch.Auto.onMaxResearch = gd().LabResearch.Manual.onMaxResearch = c.maxed;
        gd().HighestPlantLevel = c.highest;
        gd().LabResearch.Water = c.water;
        // The dot starts in the wrong state for the row, so a check that does nothing cannot pass.
        dot->SetActive(!c.on);
        hub->CheckBtnLab();
        EXPECT_EQ(dot->ActiveSelf(), c.on);
    }
}

TEST_F(Gates, FastGenLockedAndUnlockedLooks) {
    auto* ske = MakeButtonSkeleton("SkeFastGen");
    hub->SkeBtnFastGen1 = ske;
    // Only one of the two images is supplied, so the hub has to skip a widget that is not set and
    // still grey the other.
    hub->imgBtnFastGen3 = eng.CreateObject("Img3")->AddComponent<engine::Image>();  // imgBtnFastGen2 left unset
    engine::Object* bar = eng.CreateObject("FastGenProgress");
    hub->fastGenProgress = bar;
    engine::Object* label = eng.CreateObject("GOTextBtnFastGen");
    hub->GOTextBtnFastGen = label;
    auto* prg = eng.CreateObject("PrgFastGen")->AddComponent<engine::Image>();
    // Hidden first, to show that the check itself brings the fill back even while the button is
    // locked.
    prg->GetObject().SetActive(false);
    hub->PrgFastGen = prg;

    gd().CurrentStage = 4;  // below AutoGenUnlockStage 5, nothing owned
    hub->CheckBtnFastGen();
    EXPECT_EQ(ske->CurrentAnimation(), "off");
    // The locked animation plays once here, whereas the lab's locked one loops.
    EXPECT_FALSE(ske->IsLooping());
    EXPECT_FALSE(fastGen->interactable());
    EXPECT_TRUE(hub->imgBtnFastGen3->IsGrey());
    EXPECT_TRUE(prg->GetObject().ActiveSelf());
    // The text gives the stage as players count it: unlock stage 5 from 0 reads as 6. Auto-merge's
    // 7 reads as 8 further down in the same way.
    EXPECT_EQ(hub->TxtBtnFastGenUnlock->GetText(), Localization::Format("TEXT_UNLOCK_AT", {6}));
    // The progress bar sits higher while the button is locked and its label hidden. Unlocking
    // moves it down to -60 and shows the label.
    EXPECT_EQ(bar->LocalPosition(), (Vec3{0, -27, 0}));
    EXPECT_FALSE(label->ActiveSelf());

    gd().CurrentStage = 5;
    hub->CheckBtnFastGen();
    EXPECT_EQ(ske->CurrentAnimation(), "on");
    EXPECT_TRUE(ske->IsLooping());
    EXPECT_TRUE(fastGen->interactable());
    EXPECT_FALSE(hub->imgBtnFastGen3->IsGrey());
    EXPECT_EQ(hub->TxtBtnFastGenUnlock->GetText(), "");
    EXPECT_EQ(bar->LocalPosition(), (Vec3{0, -60, 0}));
    EXPECT_TRUE(label->ActiveSelf());

    gd().TimeFastGen = 30;  // running: its time shows instead of the label
    hub->CheckBtnFastGen();
    EXPECT_FALSE(label->ActiveSelf());

    // Auto-merge: locked below its own stage with nothing owned, whatever fast generation does.
    hub->imgBotAutoMerge = eng.CreateObject("BotMerge")->AddComponent<engine::Image>();
    // Stage 6 is past fast generation's 5 but short of auto-merge's 7, so a check using the wrong
    // setting would unlock the button here.
    gd().CurrentStage = 6;
    hub->CheckBtnAutoMerge();
    EXPECT_FALSE(autoMerge->interactable());
    EXPECT_TRUE(hub->imgBotAutoMerge->IsGrey());
    EXPECT_EQ(hub->TxtBtnAutoMergeUnlock->GetText(), Localization::Format("TEXT_UNLOCK_AT", {8}));
    gd().TimeAutoMerge = 5;  // time left unlocks it early
    hub->CheckBtnAutoMerge();
    EXPECT_TRUE(autoMerge->interactable());
    EXPECT_EQ(hub->TxtBtnAutoMergeUnlock->GetText(), "");
}

TEST_F(HeadsUpTest, FlipFlopMirrorsTheListedWidgets) {
    engine::Object* a = eng.CreateObject("A");
    engine::Object* b = eng.CreateObject("B");
    hub->TfToFlip = {a, b};
    // The hub sets the whole scale rather than turning the sign of x over, so a second call with
    // the flag off gives 1 again and repeated calls cannot leave a widget mirrored by mistake.
    res->FlipFlop = true;
    hub->CheckFlip();
    EXPECT_EQ(a->LocalScale(), (Vec3{-1, 1, 0}));
    EXPECT_EQ(b->LocalScale(), (Vec3{-1, 1, 0}));
    res->FlipFlop = false;
    hub->CheckFlip();
    EXPECT_EQ(a->LocalScale(), (Vec3{1, 1, 0}));
}

TEST_F(HeadsUpTest, ALanguageChangeOnTheBusRetranslatesTheLabAndUnlockTexts) {
    // The bus has to be in the scene before the second hub starts, because a hub signs up for
    // messages at its start. The frame run below is what lets that happen.
    auto* bus = eng.CreateObject("MessageManager")->AddComponent<MessageManager>();
    // A hub that starts with the bus in the scene hears message 10.
    auto* hub2 = eng.CreateObject("UIController2")->AddComponent<UIController>();
    hub2->TxtBtnLab = eng.CreateObject("TxtBtnLab")->AddComponent<engine::Text>();
    hub2->TxtBtnAutoMergeUnlock = eng.CreateObject("TxtAM")->AddComponent<engine::Text>();
    eng.RunFrames(1);
    // Stage 1 is below both unlock stages, so both texts are in their locked form. That form holds
    // a translated phrase with a number and must be formatted again, not merely looked up.
    gd().CurrentStage = 1;
    gd().DoneFastGenTut = true;
    res->featureUnlockConfig.LabUnlockStage = 6;
    res->featureUnlockConfig.AutoMergeUnlockStage = 7;

    bus->SendMessage(Message(QelMessageType::OnUpdateTranslateLanguage));
    const std::string english = hub2->TxtBtnLab->GetText();
    EXPECT_EQ(english, Localization::Format("TEXT_UNLOCK_AT", {7}));
    // A fatal check: if the language did not change, comparing the new text with the English one
    // would mean nothing.
    ASSERT_TRUE(Localization::SetCurrentLanguage("vn"));
    bus->SendMessage(Message(QelMessageType::OnUpdateTranslateLanguage));
    EXPECT_NE(hub2->TxtBtnLab->GetText(), english);
    EXPECT_EQ(hub2->TxtBtnLab->GetText(), Localization::Format("TEXT_UNLOCK_AT", {7}));
    EXPECT_EQ(hub2->TxtBtnAutoMergeUnlock->GetText(), Localization::Format("TEXT_UNLOCK_AT", {8}));
    // The language goes back to English without a translate message, so the label still holds the
    // old text. If the game start message caused a refresh, the label would turn English and the
    // check would catch it.
    ASSERT_TRUE(Localization::SetCurrentLanguage("en"));
    const std::string shown = hub2->TxtBtnLab->GetText();
    bus->SendMessage(Message(QelMessageType::OnGameStart));  // other types are ignored: nothing retranslated
    EXPECT_EQ(hub2->TxtBtnLab->GetText(), shown);
    EXPECT_NE(shown, english);
    // The current language is static state like the preferences, so both are put back before the
    // next test runs.
    Localization::Reset();
    Prefs::DeleteAll();
}
