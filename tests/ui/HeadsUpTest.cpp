#include <gtest/gtest.h>

#include <string>

#include "ads/NativeAdsController.h"
#include "data/SkillInfor.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Prefs.h"
#include "engine/TrailRenderer.h"
#include "foundation/Extensions.h"
#include "gameplay/GridPlantController.h"
#include "support/HubKit.h"
#include "ui/ScaleButton.h"
#include "ui/popups/DronePanel.h"

using engine::Log;
using engine::Prefs;
using engine::Vec3;

namespace {

struct HeadsUpTest : ::testing::Test, hubkit::HubScene {
    HeadsUpTest() { Prefs::DeleteAll(); }

    GameData& gd() { return dm->GD(); }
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
    ScaleButton* MakeButton(const std::string& name) {
        engine::Object* o = eng.CreateObject(name);
        o->AddComponent<engine::Button>();
        o->AddComponent<engine::Image>();
        auto* b = o->AddComponent<ScaleButton>();
        eng.RunFrames(1);
        return b;
    }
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
        Prefs::DeleteAll();
        if (c.stored != -2) Prefs::SetInt("RANDOM_DRONE", c.stored);
        if (c.firstShown) Prefs::SetInt("first_drone", 1);
        SetDroneSkill(c.skill);
        drone->onGemReward = !c.gems;
        hub->ShowDrone();
        EXPECT_EQ(drone->onGemReward, c.gems) << c.stored << " " << c.skill;
        EXPECT_EQ(Prefs::HasKey("RANDOM_DRONE"), c.next != -2);
        if (c.next != -2) {
            EXPECT_EQ(Prefs::GetInt("RANDOM_DRONE"), c.next);
        }
        EXPECT_EQ(Prefs::GetInt("first_drone"), 1);
    }
}

TEST_F(HeadsUpTest, WithSkillValueZeroOnlyADrawOfZeroPaysGems) {
    Prefs::SetInt("first_drone", 1);
    SetDroneSkill(0);
    engine::Random::Seed(99);
    std::vector<bool> expected;
    for (int i = 0; i < 300; ++i) expected.push_back(engine::Random::Range(0, 100) == 0);
    engine::Random::Seed(99);
    int gems = 0;
    for (int i = 0; i < 300; ++i) {  // no drone on screen: no flight draws in between
        hub->ShowDrone();
        EXPECT_EQ(hub->DroneGemReward(), bool(expected[size_t(i)]));
        gems += hub->DroneGemReward();
    }
    EXPECT_GT(gems, 0);
    EXPECT_LT(gems, 12);
}

// ---- drone flight

TEST_F(HeadsUpTest, FlyByPassesAtLeastTenSecondsOfGameTimeThenLeavesAndTellsTheMatch) {
    Prefs::SetInt("first_drone", 1);
    engine::Object* droneObj = eng.CreateObject("Drone");
    droneObj->SetActive(false);
    hub->TfDrone = droneObj;
    gpc->ShowDrone = true;
    gpc->TimeShowDrone = 3;
    hub->ShowDrone();
    EXPECT_TRUE(droneObj->ActiveSelf());
    EXPECT_NEAR(droneObj->LocalPosition().x, -670, 200.f / 60 + 0.01f);  // at most one frame's step in
    EXPECT_EQ(droneObj->LocalPosition().y, 540);

    eng.RunFor(1);
    const Vec3 at = droneObj->LocalPosition();
    EXPECT_GT(at.x, -670);
    eng.SetTimeScale(0);  // a popup: the drone stands still
    eng.RunFor(2);
    EXPECT_EQ(droneObj->LocalPosition(), at);
    eng.SetTimeScale(1);

    float minX = 0, maxX = 0, lastScale = 1;
    bool tenPassed = false;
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
    EXPECT_GE(maxX, 200);
    EXPECT_LE(maxX, 420);
    EXPECT_LE(droneObj->LocalPosition().x, -670);
    EXPECT_GE(hub->TimeShowBirdValue(), 10);
    EXPECT_FALSE(gpc->ShowDrone);
    EXPECT_EQ(gpc->TimeShowDrone, 0);
}

TEST_F(HeadsUpTest, StoppedDroneStaysWhereItIsAndTheMatchIsNotTold) {
    Prefs::SetInt("first_drone", 1);
    engine::Object* droneObj = eng.CreateObject("Drone");
    hub->TfDrone = droneObj;
    gpc->ShowDrone = true;
    hub->ShowDrone();
    eng.RunFor(1.5);
    hub->StopDrone();
    const Vec3 at = droneObj->LocalPosition();
    eng.RunFor(20);
    EXPECT_EQ(droneObj->LocalPosition(), at);
    EXPECT_TRUE(droneObj->ActiveSelf());
    EXPECT_TRUE(gpc->ShowDrone);
}

TEST_F(HeadsUpTest, WithoutADroneTheMatchIsToldAtOnce) {
    gpc->ShowDrone = true;
    Log::Clear();
    hub->ShowDrone();
    EXPECT_FALSE(gpc->ShowDrone);
    EXPECT_TRUE(Log::Contains("no drone to fly"));
}

// ---- hint hand

TEST_F(HeadsUpTest, HintHandLoopsFromSlotToSlotUntilCancelled) {
    engine::Object* hand = eng.CreateObject("Hand");
    auto* trail = hand->AddComponent<engine::TrailRenderer>();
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
    EXPECT_EQ(hand->Position(), (Vec3{0.5f, -1, 0}));
    eng.RunFor(0.5);
    EXPECT_GT(hand->Position().y, -1);
    EXPECT_LT(hand->Position().y, 3);
    eng.RunFor(0.55);  // arrived: hidden, trail cleared, and off again from g1
    EXPECT_EQ(trail->ClearCount(), 1);
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_LT(hand->Position().y, 0);
    eng.RunFor(3);
    EXPECT_EQ(trail->ClearCount(), 4);
    EXPECT_EQ(hub->Calls().showHand, 1);  // the loop is not a new request

    gpc->TimeShowHand = 12;
    hub->CancelShowHand();
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(gpc->TimeShowHand, 0);
    eng.RunFor(3);
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(trail->ClearCount(), 4);
}

TEST_F(HeadsUpTest, HintHandStopsWhenASlotIsGone) {
    engine::Object* hand = eng.CreateObject("Hand");
    hub->TfHand = hand;
    auto* g1 = eng.CreateObject("Slot1")->AddComponent<GridPlantController>();
    auto* g2 = eng.CreateObject("Slot2")->AddComponent<GridPlantController>();
    eng.RunFrames(1);
    hub->ShowHand(g1, g2);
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
        angryGlow->SetActive(false);
        fastGlow->SetActive(false);
        hub->AnimAngryBtn = angryAnim;
        hub->AnimFastGenBtn = fastAnim;
        hub->GOEffectAngryBtn = angryGlow;
        hub->GOEffectFastGenBtn = fastGlow;
        res->UnlockButtonConfig.AngryUnlockStage = 2;
        res->UnlockButtonConfig.FastGiftUnlockStage = 4;
        eng.RunFrames(1);
    }
};

TEST_F(Breathing, BelowTheAngryStageNothingStarts) {
    gd().CurrentStage = 1;
    hub->ShowBtn();
    EXPECT_FALSE(hub->ShowingBtn);
    EXPECT_FALSE(hub->ShowBtnRoutine().IsRunning());
    EXPECT_EQ(angryAnim->CurrentStateName(), "Idle");
}

TEST_F(Breathing, AngryButtonPulsesTenSecondsRestsTwentyAndRepeatsUntilStopped) {
    gd().CurrentStage = 4;  // below FastGiftUnlockStage + 1: always the angry button
    for (int i = 0; i < 5; ++i) {
        hub->StopShowBtn();
        hub->ShowBtn();
        EXPECT_EQ(angryAnim->CurrentStateName(), "Breath");
        EXPECT_EQ(fastAnim->CurrentStateName(), "Breath None");
    }
    EXPECT_TRUE(hub->ShowingBtn);
    EXPECT_TRUE(angryGlow->ActiveSelf());
    eng.RunFor(9.9);
    EXPECT_EQ(angryAnim->CurrentStateName(), "Breath");
    eng.RunFor(0.2);
    EXPECT_EQ(angryAnim->CurrentStateName(), "Breath None");
    EXPECT_TRUE(angryGlow->ActiveSelf());  // the angry glow stays through its rests
    eng.SetTimeScale(0);
    eng.RunFor(30);  // game time: no pulse under a popup
    EXPECT_EQ(angryAnim->CurrentStateName(), "Breath None");
    eng.SetTimeScale(1);
    eng.RunFor(19.7);
    EXPECT_EQ(angryAnim->CurrentStateName(), "Breath None");
    eng.RunFor(0.3);  // 20 s of rest after the 10 s pulse
    EXPECT_EQ(angryAnim->CurrentStateName(), "Breath");

    Log::Clear();
    hub->StopShowBtn();
    EXPECT_EQ(angryAnim->CurrentStateName(), "Breath None");
    EXPECT_FALSE(angryGlow->ActiveSelf());
    EXPECT_FALSE(fastGlow->ActiveSelf());
    EXPECT_FALSE(hub->ShowingBtn);
    EXPECT_TRUE(Log::Contains("Start Angry End 1"));
    eng.RunFor(45);
    EXPECT_EQ(angryAnim->CurrentStateName(), "Breath None");
}

TEST_F(Breathing, LaterStagesPickEitherButtonAndTheFastGenGlowRests) {
    gd().CurrentStage = 5;
    int fast = 0;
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
    while (fastAnim->CurrentStateName() != "Breath") {
        hub->StopShowBtn();
        hub->ShowBtn();
    }
    eng.RunFor(10.1);
    EXPECT_FALSE(fastGlow->ActiveSelf());
    eng.RunFor(20);
    EXPECT_TRUE(fastGlow->ActiveSelf());
    EXPECT_EQ(fastAnim->CurrentStateName(), "Breath");
}

// ---- unlock gates

struct Gates : HeadsUpTest {
    ScaleButton *angry = nullptr, *fastGen = nullptr, *autoMerge = nullptr, *lab = nullptr, *shop = nullptr,
                *mission = nullptr;
    engine::Object *angryPlus = nullptr, *angryQty = nullptr, *fastPlus = nullptr, *mergePlus = nullptr;
    Gates() {
        res->UnlockButtonConfig.AngryUnlockStage = 2;
        res->UnlockButtonConfig.FastGiftUnlockStage = 4;
        res->featureUnlockConfig.AutoGenUnlockStage = 5;
        res->featureUnlockConfig.AutoMergeUnlockStage = 7;
        res->featureUnlockConfig.LabUnlockStage = 6;
        angry = MakeButton("BtnAngry");
        fastGen = MakeButton("BtnFastGen");
        autoMerge = MakeButton("BtnAutoMerge");
        lab = MakeButton("BtnLab");
        shop = MakeButton("BtnShop");
        mission = MakeButton("BtnMission");
        hub->BtnAngry = angry;
        hub->BtnFastGen = fastGen;
        hub->BtnAutoMerge = autoMerge;
        hub->BtnLab = lab;
        hub->BtnShop = shop;
        hub->TxtBtnFastGenUnlock = eng.CreateObject("TxtFG")->AddComponent<engine::Text>();
        hub->TxtBtnAutoMergeUnlock = eng.CreateObject("TxtAM")->AddComponent<engine::Text>();
        angryPlus = eng.CreateObject("AngryPlus");
        angryQty = eng.CreateObject("AngryQty");
        fastPlus = eng.CreateObject("FastPlus");
        mergePlus = eng.CreateObject("MergePlus");
        hub->GOAngryPlus = angryPlus;
        hub->GOTextAngryQty = angryQty;
        hub->TxtAngryBoostQty = eng.CreateObject("TxtQty")->AddComponent<engine::Text>();
        hub->GOFastGenPlus = fastPlus;
        hub->GOAutoMergePlus = mergePlus;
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
        EXPECT_EQ(hub->TxtBtnFastGenUnlock->GetText().empty(), c.fastUsable) << c.stage;
    }
}

TEST_F(Gates, OwnedFastGenUnlocksEarlyOnlyAfterItsTutorialAndTheAngryTutorialShowsIt) {
    gd().CurrentStage = 1;
    gd().BoostFastGen = 2;
    hub->CheckButtons();
    EXPECT_TRUE(fastGen->interactable());
    EXPECT_FALSE(Shown(fastGen));
    Prefs::SetInt("DoneAngryTUT", 1);
    hub->CheckButtons();
    EXPECT_TRUE(Shown(fastGen));
    gd().DoneFastGenTut = false;
    hub->CheckButtons();
    EXPECT_FALSE(fastGen->interactable());
}

TEST_F(Gates, PlusMarksAndBadges) {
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
    hub->BtnsUI = {angry, fastGen, autoMerge, lab, shop, mission};
    hub->DisableAllButtons();
    EXPECT_FALSE(angry->Btn->Interactable());
    EXPECT_FALSE(angry->Img->IsGrey());  // frozen, not greyed
    EXPECT_TRUE(mission->Btn->Interactable());
    hub->EnableAllButtons();
    EXPECT_TRUE(angry->Btn->Interactable());
    EXPECT_FALSE(fastGen->Btn->Interactable());  // stage 4 < 5: still locked
}

TEST_F(Gates, FastGenFillWidthIsClamped) {
    auto* prg = eng.CreateObject("Prg");
    auto* rt = prg->AddComponent<engine::RectTransform>();
    hub->PrgFastGen = prg->AddComponent<engine::Image>();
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
        Prefs::SetInt("DoneHardTut", c.prefDone ? 1 : 0);
        const int before = view->ShowPopupCalls();
        hub->OpenNative();
        eng.RunFor(0.05);
        EXPECT_EQ(view->ShowPopupCalls(), before);  // waits 0.1 s of real time
        eng.RunFor(0.1);
        EXPECT_EQ(view->ShowPopupCalls() - before, c.shows ? 1 : 0);
        EXPECT_EQ(view->RequestCalls(), view->ShowPopupCalls());
    }
    hub->HideNative();
    EXPECT_FALSE(view->GetObject().ActiveSelf());
}
