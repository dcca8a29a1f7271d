/*
 * Exercises the base class of the popups against a small hand-built scene: a hub, an ads
 * controller, a native ad and a popup layer. Opening a popup stops game time, shows the layer and
 * puts the popup on the hub's back stack; closing plays an optional animation on real time, then
 * hides the popup and either gives the screen back or reopens the popup beneath. Most tests walk
 * that path and check the hub's stack, the time scale and visibility at each stage. A derived
 * fixture adds ad settings and a box to test the rectangle ad shown inside a popup.
 */
#include "ui/PanelUIController.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "ads/AdsController.h"
#include "ads/NativeAdsController.h"
#include "support/AdsKit.h"
#include "support/TempDataFolder.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SkeletonDataRegistry.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "foundation/MessageManager.h"
#include "gameplay/GameplayController.h"
#include "tutorial/TutorialController.h"
#include "ui/Progressbar.h"
#include "ui/UIController.h"
#include "ui/popups/ClaimWinPanel.h"

namespace {

// A popup that counts its opens and records what the hub showed while it was being hidden.
class CountingPopup : public PanelUIController {
public:
    using PanelUIController::OnOpen;
    // Counts reopenings made by the hub as well, because those also arrive through the virtual
    // OnOpen.
    int opens = 0;
    int hides = 0;
    // Starts true, so a test expecting false proves that a hide really took place and wrote it.
    bool gemGroupShownAtHide = true;
    void OnOpen() override {
        // Counted before the base runs, so an open that closes itself at once is counted too.
        ++opens;
        PanelUIController::OnOpen();
    }
    engine::Handle<engine::Object> gemGroup;
    void OnDisable() override {
        ++hides;
        // Read before the base handler, so it records the state the hide found and not one the
        // handler made.
        if (gemGroup) gemGroupShownAtHide = gemGroup->ActiveSelf();
        PanelUIController::OnDisable();
    }
};

// Which closing animation MakePopup gives a popup; None closes without delay.
enum class CloseLook { None, Animator, Skeleton };

struct PanelUIControllerTest : ::testing::Test {
    // Declared before the engine and so destroyed after it: the folder is still there while the
    // engine's objects go away.
    TempDataFolder folder;
    engine::Engine eng;
    UIController* hub = nullptr;
    AdsController* ads = nullptr;
    NativeAdsController* native = nullptr;
    engine::Object* layer = nullptr;
    engine::Object* gemGroup = nullptr;
    engine::Object* goldGroup = nullptr;

    // Done in the constructor and not in SetUp, so a derived fixture can build on the finished
    // scene in its own constructor.
    PanelUIControllerTest() {
        engine::Log::Clear();
        hub = eng.CreateObject("UIController")->AddComponent<UIController>();
        ads = eng.CreateObject("AdsController")->AddComponent<AdsController>();
        native = eng.CreateObject("NativeAd")->AddComponent<NativeAdsController>();
        hub->nativeAd = native;
        layer = eng.CreateObject("PopUps");
        // The layer starts hidden, so a popup becomes visible only if opening it also turns the
        // layer on.
        layer->SetActive(false);
        hub->GOPopUps = layer;
        gemGroup = eng.CreateObject("GemGroup");
        // The hub is given just the text, not the group around it, yet closing a popup has to
        // bring the whole group back.
        hub->TxtGem = eng.CreateObject("TxtGem", gemGroup)->AddComponent<engine::Text>();
        goldGroup = eng.CreateObject("GoldGroup");
        hub->TxtGold = eng.CreateObject("TxtGold", goldGroup)->AddComponent<engine::Text>();
    }
    // The registry is static and outlives the engine, so data registered by one test would
    // otherwise be found by the next.
    ~PanelUIControllerTest() override { engine::SkeletonDataRegistry::Clear(); }

    // Builds a hidden popup under the layer. T must be a component derived from PanelUIController.
    // The engine owns the result, so the pointer is good until its object is destroyed.
    template <class T = CountingPopup>
    T* MakePopup(const std::string& name, CloseLook look = CloseLook::None) {
        engine::Object* o = eng.CreateObject(name, layer);
        // Switched off before the popup component is added, so the first time it is shown is its
        // first OnOpen.
        o->SetActive(false);
        if (look == CloseLook::Animator) {
            auto* anim = o->AddComponent<engine::Animator>();
            engine::AnimatorController c;
            // The 0.3 s length of "Panel Popdown" is what OnClose reports as its delay for this
            // look; waits of 0.4 s in the tests are chosen to outlast it.
            c.AddState("Idle", 1, true).AddState("Panel Popdown", 0.3f);
            anim->SetController(c);
        }
        T* p = o->AddComponent<T>();
        // Resolved at compile time, because other popup types have no gemGroup member to assign.
        if constexpr (std::is_same_v<T, CountingPopup>) p->gemGroup = gemGroup;
        // The skeleton gets no data here. A test that wants a real "end" animation registers and
        // sets it.
        if (look == CloseLook::Skeleton) p->Ske = eng.CreateObject(name + "Ske", o)->AddComponent<engine::SkeletonGraphic>();
        return p;
    }

    // A copy in opening order, with the newest popup last.
    std::vector<PanelUIController*> Stack() const { return hub->listPanelsForBack; }
    // Needs both the popup and the layer above it to be active.
    bool Shown(const PanelUIController* p) const { return p->GetObject().ActiveInHierarchy(); }
};

// ---------------------------------------------------------------- one popup

TEST_F(PanelUIControllerTest, OpeningAPopupHoldsTheScreenAndClosingItGivesItBack) {
    auto* a = MakePopup("A");
    // Both counters are hidden first, so that finding them shown after the close proves the close
    // did it.
    gemGroup->SetActive(false);
    goldGroup->SetActive(false);
    hub->TfHand = eng.CreateObject("TfHand");  // a hint showing

    a->OnOpen();
    EXPECT_TRUE(a->IsOpen);
    EXPECT_TRUE(Shown(a));
    EXPECT_TRUE(layer->ActiveSelf());
    EXPECT_TRUE(hub->isShowUI());
    EXPECT_FALSE(hub->TfHand->ActiveSelf());  // the hint gives way
    EXPECT_EQ(eng.TimeScale(), 0.f);
    EXPECT_EQ(Stack(), std::vector<PanelUIController*>{a});
    EXPECT_EQ(hub->Panels, std::vector<PanelUIController*>{a});
    EXPECT_EQ(hub->LastPanelOpen, a);
    EXPECT_FALSE(native->ColliderOn());

    // The return value is the time in seconds until the popup is hidden.
    EXPECT_EQ(a->OnClose(false), 0.f);  // neither skeleton nor animator: closes at once
    EXPECT_FALSE(a->IsOpen);
    EXPECT_FALSE(Shown(a));
    EXPECT_FALSE(layer->ActiveSelf());
    EXPECT_TRUE(gemGroup->ActiveSelf());
    EXPECT_TRUE(goldGroup->ActiveSelf());
    EXPECT_FALSE(hub->isShowUI());
    EXPECT_EQ(eng.TimeScale(), 1.f);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(hub->LastPanelOpen, nullptr);
    EXPECT_EQ(hub->Panels, std::vector<PanelUIController*>{a});  // the registry only grows
    EXPECT_TRUE(native->ColliderOn());
}

TEST_F(PanelUIControllerTest, CloseDelaysFollowTheCloseLookAndRunOnRealTime) {
    struct Case {
        CloseLook look;
        bool skeShowEnd;
        float delay;
    };
    // The skeleton's 0.2 s wins when skeShowEnd is set. With it off and no animator to fall back
    // on, the popup closes at once.
    const Case cases[] = {
        {CloseLook::None, true, 0.f},
        {CloseLook::Animator, true, 0.3f},
        {CloseLook::Skeleton, true, 0.2f},   // no "end" in its data: still closes after 0.2 s
        {CloseLook::Skeleton, false, 0.f},  // skeleton skipped, no animator
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i);
        auto* p = MakePopup("P" + std::to_string(i++), c.look);
        p->SkeShowEnd = c.skeShowEnd;
        p->OnOpen();
        ASSERT_EQ(eng.TimeScale(), 0.f);
        // Sampled after opening, when the time scale is already 0, so any later change would mean
        // that the close ran on game time.
        const double gameBefore = eng.GameTime();
        EXPECT_FLOAT_EQ(p->OnClose(false), c.delay);
        if (c.delay > 0) {
            EXPECT_TRUE(Shown(p));  // closing: still on screen, no longer open
            EXPECT_FALSE(p->IsOpen);
            // Checks both sides of the end: for 0.3 s the popup must still show at 0.25 s and be
            // gone by 0.35 s.
            eng.RunFor(c.delay - 0.05);
            EXPECT_TRUE(Shown(p));
            EXPECT_EQ(eng.GameTime(), gameBefore);  // the animation ran on real time alone
            eng.RunFor(0.1);
        }
        EXPECT_FALSE(Shown(p));
        eng.RunFrames(1);
    }
}

TEST_F(PanelUIControllerTest, SkeletonCloseLookPlaysEndOnceAndAnimatorPlaysPopdown) {
    engine::SkeletonData data("popup");
    data.AddAnimation("end", 0.2f);
    // The registry takes over the data, and the popup's skeleton then refers to it by name, so
    // this must come before SetSkeletonData.
    engine::SkeletonDataRegistry::Register(std::move(data));
    auto* s = MakePopup("S", CloseLook::Skeleton);
    s->Ske->SetSkeletonData("popup");
    auto* a = MakePopup("A", CloseLook::Animator);

    s->OnOpen();
    s->OnClose();
    EXPECT_EQ(s->Ske->CurrentAnimation(), "end");
    EXPECT_FALSE(s->Ske->IsLooping());
    // Outlasts the 0.2 s "end", so S is fully hidden before A opens and the two do not meet as
    // popup over popup.
    eng.RunFor(0.3);
    a->OnOpen();
    EXPECT_EQ(a->Anim, a->GetObject().GetComponent<engine::Animator>());  // taken from its own object
    a->OnClose();
    EXPECT_TRUE(a->Anim->IsInState("Panel Popdown"));
}

// ---------------------------------------------------------------- popup over popup

TEST_F(PanelUIControllerTest, PopupOverPopupClosesTheFirstAndReopensItAfterTheSecond) {
    // Both looks are run because the first popup's hide falls at different moments: during B's
    // opening when instant, some time after it when animated.
    for (CloseLook look : {CloseLook::Animator, CloseLook::None}) {
        SCOPED_TRACE(look == CloseLook::None ? "instant" : "animated");
        auto* a = MakePopup("A", look);
        auto* b = MakePopup("B", look);

        a->OnOpen();
        b->OnOpen();
        // A is no longer open but keeps its place under B. That entry is what brings it back once
        // B closes.
        EXPECT_EQ(Stack(), (std::vector<PanelUIController*>{a, b}));
        EXPECT_FALSE(a->IsOpen);
        EXPECT_TRUE(b->IsOpen);
        eng.RunFor(0.4);
        EXPECT_FALSE(Shown(a));
        EXPECT_TRUE(Shown(b));
        EXPECT_TRUE(layer->ActiveSelf());
        EXPECT_EQ(hub->LastPanelOpen, b);
        // A's hide must not resume play under B.
        EXPECT_EQ(eng.TimeScale(), 0.f);
        EXPECT_TRUE(hub->isShowUI());

        b->OnClose();
        eng.RunFor(0.4);
        EXPECT_FALSE(Shown(b));
        // One open by the test and one by the hub.
        EXPECT_EQ(a->opens, 2);
        EXPECT_TRUE(a->IsOpen);
        EXPECT_TRUE(Shown(a));
        EXPECT_EQ(Stack(), std::vector<PanelUIController*>{a});
        EXPECT_EQ(hub->LastPanelOpen, a);
        EXPECT_EQ(eng.TimeScale(), 0.f);
        EXPECT_TRUE(hub->isShowUI());

        a->OnClose();
        eng.RunFor(0.4);
        EXPECT_TRUE(Stack().empty());
        EXPECT_EQ(hub->LastPanelOpen, nullptr);
        EXPECT_FALSE(layer->ActiveSelf());
        EXPECT_EQ(eng.TimeScale(), 1.f);
        EXPECT_FALSE(hub->isShowUI());

        // The next pass makes new popups of the same names, so these are removed first. The frame
        // lets the destruction take effect.
        a->GetObject().Destroy();
        b->GetObject().Destroy();
        eng.RunFrames(1);
        EXPECT_TRUE(hub->Panels.empty());  // destroyed popups leave the hub's lists
    }
}

TEST_F(PanelUIControllerTest, TheStageWonPopupIsReopenedThroughItsOwnReopen) {
    auto* win = MakePopup<ClaimWinPanel>("ClaimWinPanel");
    // The hub's own pointer is set to this popup, so the hub can tell it from an ordinary one when
    // it is due to return.
    hub->ClaimWinPanel = win;
    auto* reward = MakePopup("RewardPanel", CloseLook::Animator);

    win->OnOpen();
    reward->OnOpen();
    reward->OnClose();
    eng.RunFor(0.4);
    bool reopened = false;
    // The reopen path is recognised by its log line. The whole line must match, so a longer
    // message containing these words does not count.
    for (const auto& line : engine::Log::Lines()) reopened |= line.text == "reopen win";
    EXPECT_TRUE(reopened);
    EXPECT_TRUE(win->IsOpen);
    EXPECT_EQ(hub->LastPanelOpen, win);
}

// ---------------------------------------------------------------- what keeps the screen held

TEST_F(PanelUIControllerTest, PendingChapterUnlockKeepsTheLayerButTimeResumes) {
    auto* match = eng.CreateObject("GameplayController")->AddComponent<GameplayController>();
    // With a chapter unlock pending, the last popup's close leaves the layer and the hub's UI flag
    // on, while the time scale still goes back to 1.
    match->unlockNewChap = true;
    auto* a = MakePopup("A");
    a->OnOpen();
    a->OnClose();
    EXPECT_TRUE(layer->ActiveSelf());
    EXPECT_TRUE(hub->isShowUI());
    EXPECT_EQ(eng.TimeScale(), 1.f);  // from the hide handler
}

TEST_F(PanelUIControllerTest, ATutorialOnScreenKeepsTheScreenHeldUnlessItIsAFirstPlayStep) {
    auto* tut = eng.CreateObject("TutorialController")->AddComponent<TutorialController>();
    tut->TutContent = eng.CreateObject("TutContent");
    auto* step = eng.CreateObject("Step")->AddComponent<TutorialItem>();
    tut->CurrentTut = step;
    struct Case {
        const char* id;
        bool showUIAfter;
    };
    // Time resumes and the layer goes away in both cases. Only the hub's UI flag differs: still
    // raised with "AngryTut1", dropped with "HardTut2".
    for (const Case& c : {Case{"AngryTut1", true}, Case{"HardTut2", false}}) {
        SCOPED_TRACE(c.id);
        step->ID = c.id;
        auto* a = MakePopup(std::string("A") + c.id);
        a->OnOpen();
        a->OnClose();
        EXPECT_EQ(hub->isShowUI(), c.showUIAfter);
        EXPECT_EQ(eng.TimeScale(), 1.f);
        EXPECT_FALSE(layer->ActiveSelf());
    }
}

TEST_F(PanelUIControllerTest, OpeningDuringTheTrashStepEndsItOncePerOpen) {
    auto* bus = eng.CreateObject("Bus")->AddComponent<MessageManager>();
    int received = 0;
    auto sub = bus->Subscribe(QelMessageType::OnDisabeTut, [&](const Message&) { ++received; });
    auto* tut = eng.CreateObject("TutorialController")->AddComponent<TutorialController>();
    // No tutorial content is set here, so the message depends on the current step's ID and not on
    // anything being visible.
    auto* step = eng.CreateObject("Step")->AddComponent<TutorialItem>();
    step->ID = "TrashTut";
    tut->CurrentTut = step;
    auto* a = MakePopup("A");
    a->OnOpen();
    EXPECT_EQ(received, 1);
    a->OnClose();
    a->OnOpen();
    EXPECT_EQ(received, 2);
    // The ID is looked at on each open, so changing it on the same step is enough to stop further
    // messages.
    step->ID = "AngryTut1";
    a->OnClose();
    a->OnOpen();
    EXPECT_EQ(received, 2);
}

TEST_F(PanelUIControllerTest, ClosingAndHidingCloseTheBoosterProgressBar) {
    int closes = 0;
    // The event is static, not tied to one progress bar, so it can be counted without building a
    // bar.
    auto sub = Progressbar::CloseProgressBar.Subscribe([&] { ++closes; });
    auto* a = MakePopup("A", CloseLook::Animator);
    a->OnOpen();
    a->OnClose();       // first phase
    eng.RunFor(0.4);    // the hide handler
    EXPECT_EQ(closes, 2);
}

// ---------------------------------------------------------------- mended faults

TEST_F(PanelUIControllerTest, ReopeningDuringTheCloseAnimationKeepsThePopupOpen) {
    auto* a = MakePopup("A", CloseLook::Animator);
    int closed = 0;
    a->CloseCallback = [&] { ++closed; };
    a->OnOpen();
    a->OnClose();
    // A third of the way into the 0.3 s close, so its hide is still to come when the popup opens
    // again.
    eng.RunFor(0.1);
    a->OnOpen();
    EXPECT_FALSE(a->IsClosing());
    // Far beyond the moment the abandoned close would have hidden the popup, about 0.2 s from
    // here.
    eng.RunFor(1.0);
    EXPECT_TRUE(a->IsOpen);
    EXPECT_TRUE(Shown(a));
    // The callback belongs to a completed close. One cut short by reopening must not run it, and
    // the normal close below runs it once.
    EXPECT_EQ(closed, 0);
    // A single entry: reopening must not put the popup on the stack twice.
    EXPECT_EQ(Stack(), std::vector<PanelUIController*>{a});
    EXPECT_EQ(hub->LastPanelOpen, a);
    EXPECT_EQ(eng.TimeScale(), 0.f);
    // It still closes normally afterwards.
    a->OnClose();
    eng.RunFor(0.4);
    EXPECT_FALSE(Shown(a));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(eng.TimeScale(), 1.f);
}

TEST_F(PanelUIControllerTest, ASecondCloseDuringTheAnimationIsIgnored) {
    auto* a = MakePopup("A", CloseLook::Animator);
    auto* b = MakePopup("B", CloseLook::Animator);
    int bClosed = 0;
    b->CloseCallback = [&] { ++bClosed; };
    // A lies under B so that a close counted twice would show itself as an extra reopening of A.
    a->OnOpen();
    b->OnOpen();
    eng.RunFor(0.4);

    EXPECT_FLOAT_EQ(b->OnClose(false), 0.3f);
    eng.RunFor(0.1);
    const float left = b->OnClose(false);  // a second tap on the close button
    // About 0.2 s should remain of the 0.3 s. The range allows for the step size of the frames.
    EXPECT_GT(left, 0.15f);
    EXPECT_LT(left, 0.25f);
    eng.RunFor(0.5);
    EXPECT_EQ(bClosed, 1);
    EXPECT_EQ(a->opens, 2);  // re-opened once, not twice
    EXPECT_EQ(Stack(), std::vector<PanelUIController*>{a});
    EXPECT_TRUE(a->IsOpen);
}

// ---------------------------------------------------------------- auto-close

TEST_F(PanelUIControllerTest, AutoCloseCountsDownOnRealTimeNeedsItsSwitchAndRestartsOnReopening) {
    // One observation in a case. Checks must be listed by rising time, because the loop runs the
    // engine by the difference between them.
    struct Check {
        double at;         // seconds of real time since the first open
        const char* left;  // the countdown text; null: not looked at
        bool open;
    };
    struct Case {
        const char* name;
        bool allowed;    // AutoCloseBase
        int seconds;     // TimeClose
        double reopenAt; // a second open then; < 0: none
        CloseLook look;
        std::vector<Check> checks;
    };
    // In the reopening case the popup opens at 0 with 2 s to go and again at 1.5 s, so it must
    // still be open at 2.5 s and start closing at 3.5 s, just before the check at 3.6 s.
    const Case cases[] = {
        {"counts down on real time", true, 3, -1, CloseLook::None,
         {{0, "3", true}, {1.01, "2", true}, {2.01, "1", true}, {3.01, nullptr, false}}},
        {"thousands separators", true, 1500, -1, CloseLook::None, {{0, "1,500", true}}},
        {"not allowed to close itself", false, 1, -1, CloseLook::None, {{2, nullptr, true}}},
        // The first countdown would close it at 2 s.
        {"reopening restarts the countdown", true, 2, 1.5, CloseLook::Animator,
         {{2.5, nullptr, true}, {3.6, nullptr, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* p = MakePopup(c.name, c.look);
        // AutoCloseBase permits the countdown and StartCloseFromStart makes opening begin it. The
        // "not allowed" case keeps the second on, so only the missing permission holds the popup
        // open.
        p->AutoCloseBase = c.allowed;
        p->StartCloseFromStart = true;
        p->TimeClose = c.seconds;
        p->TxtTimeLeftClose = eng.CreateObject("Left", &p->GetObject())->AddComponent<engine::Text>();
        p->OnOpen();
        ASSERT_EQ(eng.TimeScale(), 0.f);  // game time stands; the countdown runs on real time
        const double gameTime = eng.GameTime();
        double now = 0;
        // A case without a second open counts as done already, which skips the branch below.
        bool reopened = c.reopenAt < 0;
        for (const Check& k : c.checks) {
            // The second open falls before the first check later than it. Time runs exactly up to
            // that point, and the rest of the way to the check follows after the reopening.
            if (!reopened && k.at > c.reopenAt) {
                eng.RunFor(c.reopenAt - now);
                now = c.reopenAt;
                p->OnOpen();
                reopened = true;
            }
            // A check at 0 runs no time at all and so reads the label as OnOpen left it.
            if (k.at > now) eng.RunFor(k.at - now);
            now = k.at;
            if (k.left) {
                EXPECT_EQ(p->TxtTimeLeftClose->GetText(), k.left) << k.at;
            }
            EXPECT_EQ(p->IsOpen, k.open) << k.at;
            // At 3.6 s the animated popup is no longer open but still plays its 0.3 s close, so
            // visibility is not checked there.
            if (k.open || c.look == CloseLook::None) {
                EXPECT_EQ(Shown(p), k.open) << k.at;  // a closing animation plays out
            }
        }
        EXPECT_EQ(eng.GameTime(), gameTime);
        // Some cases end with the popup open. It is closed and given a second to vanish, so the
        // next popup does not open on top of it.
        if (p->IsOpen) p->OnClose(false);
        eng.RunFor(1.0);
        ASSERT_FALSE(p->IsOpen);
        eng.SetTimeScale(1);
    }
}

TEST_F(PanelUIControllerTest, ACountdownOfZeroClosesRightAfterOpeningAndPlacesNoAd) {
    auto* res = eng.CreateObject("GamePlayResource")->AddComponent<GamePlayResource>();
    // Config and popup both ask for the ad, so neither of these settings explains the show count
    // of 0 below.
    res->AdsConfig.EnableMREC = true;
    res->AdsConfig.LevelEnableMREC = 0;
    auto* a = MakePopup("A");
    a->AutoCloseBase = true;
    a->StartCloseFromStart = true;
    a->TimeClose = 0;
    a->canShowMRECPopup = true;
    a->OnOpen();
    // No engine time has run since OnOpen, so the close must have happened inside that call.
    // Everything the open took hold of, the native ad's collider and the time scale included, must
    // be given back.
    EXPECT_FALSE(a->IsOpen);
    EXPECT_FALSE(Shown(a));
    EXPECT_TRUE(native->ColliderOn());
    EXPECT_EQ(adskit::MrecShows(*ads), 0);
    EXPECT_EQ(eng.TimeScale(), 1.f);
}


// ---------------------------------------------------------------- engine behaviours relied on

TEST_F(PanelUIControllerTest, HidingAPopupStopsItsCountdownRoutine) {
    auto* a = MakePopup("A");
    a->AutoCloseBase = true;
    a->TimeClose = 5;
    a->OnOpen();
    // StartCloseFromStart is not set, so opening starts no countdown and the test starts it by
    // hand. That also lets the second open show whether the old routine returns.
    a->AutoClose();
    EXPECT_EQ(a->RunningCoroutineCount(), 1u);
    a->OnClose();
    EXPECT_EQ(a->RunningCoroutineCount(), 0u);
    a->OnOpen();
    // One second more than the countdown of 5.
    eng.RunFor(6);
    EXPECT_TRUE(a->IsOpen);  // the old countdown did not come back
}

TEST_F(PanelUIControllerTest, ShownAndHiddenCallbacksRunInsideTheShowAndHideCalls) {
    auto* a = MakePopup("A");
    a->OnOpen();
    EXPECT_EQ(a->hides, 0);
    // Hidden by hand while the popup is open. The popup's OnDisable notes this state, which tells
    // whether the hide came before or after the counter was restored.
    gemGroup->SetActive(false);
    a->OnClose();
    // The hide handler ran inside the hide, before the close went on to show the gem counter.
    EXPECT_EQ(a->hides, 1);
    EXPECT_FALSE(a->gemGroupShownAtHide);
    EXPECT_TRUE(gemGroup->ActiveSelf());
}

TEST_F(PanelUIControllerTest, RealTimeDelayedCallsSurviveAPopupReopening) {
    auto* a = MakePopup("A");
    a->OnOpen();
    int ran = 0;
    // Real time is needed because the open popup holds the time scale at 0. The call is tied to
    // the popup's object, yet hiding that object does not cancel it, unlike a coroutine running on
    // it.
    eng.DelayCall(1.0, [&] { ++ran; }, engine::TimeKind::Real, &a->GetObject());
    a->OnClose();
    a->OnOpen();
    eng.RunFor(1.1);
    EXPECT_EQ(ran, 1);
}

// ---------------------------------------------------------------- medium rectangle

struct PanelUIControllerMrecTest : PanelUIControllerTest {
    // The fixture's defaults let the ad show: enabled in the config, from level 0, with ads
    // attached and wanted by the popup. Each test then changes only what it is about.
    GamePlayResource* res = nullptr;
    DataManager* data = nullptr;
    CountingPopup* a = nullptr;
    engine::Object* frame = nullptr;
    engine::Object* box = nullptr;
    PanelUIControllerMrecTest() {
        res = eng.CreateObject("GamePlayResource")->AddComponent<GamePlayResource>();
        res->AdsConfig.EnableMREC = true;
        res->AdsConfig.LevelEnableMREC = 0;
        adskit::Attach(*ads);
        data = eng.CreateObject("DataManager")->AddComponent<DataManager>();
        data->GD().DoneHardTut = true;  // the banner may show
        a = MakePopup("A");
        a->canShowMRECPopup = true;
        frame = eng.CreateObject("AdFrame", &a->GetObject());
        // Hidden at first, so finding it shown proves that the ad's arrival turned it on.
        frame->SetActive(false);
        a->adsParentObj = frame;
        box = eng.CreateObject("Box", &a->GetObject());
        // x is 5 on purpose: moving the box sets x to 0, changes y and keeps z, so x reveals
        // whether the box was placed at all.
        box->SetLocalPosition({5, 100, 2});
        a->boxPanel = box;
        a->changePanelPos = true;
        a->originPanelPosY = 100;
        a->modifiedPanelPosY = 250;
        a->needHideBanner = true;
    }
};

TEST_F(PanelUIControllerMrecTest, AnAllowedAdShowsInThePopupAndMovesTheBoxWhileItShows) {
    a->OnOpen();
    EXPECT_EQ(adskit::MrecShows(*ads), 1);
    EXPECT_TRUE(frame->ActiveSelf());
    // From {5, 100, 2} the box goes to modifiedPanelPosY. After the close it returns to
    // originPanelPosY with x still 0, not to its first position.
    EXPECT_EQ(box->LocalPosition(), (engine::Vec3{0, 250, 2}));
    EXPECT_EQ(adskit::BannerHides(*ads), 1);
    EXPECT_TRUE(engine::Log::Contains("OnMrecShow A"));

    // Counted from here, because the opening may already have made hide calls of its own.
    const int hidesBefore = adskit::MrecHides(*ads);
    a->OnClose();
    EXPECT_EQ(adskit::MrecHides(*ads), hidesBefore + 1);
    EXPECT_GE(adskit::BannerShows(*ads), 1);
    EXPECT_EQ(box->LocalPosition(), (engine::Vec3{0, 100, 2}));
    EXPECT_TRUE(engine::Log::Contains("Hidden Mrec A"));
}

TEST_F(PanelUIControllerMrecTest, AnAdThatIsNotAllowedOrFailsLeavesTheSlotHidden) {
    struct Case {
        bool enabled;
        bool ready;
        bool manual;
        int showCalls;
    };
    // Each case blocks the ad for one reason: switched off in the config, no ad available, or a
    // popup that shows its ad by hand.
    const Case cases[] = {{false, true, false, 0}, {true, false, false, 0}, {true, true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.enabled) + std::to_string(c.ready) + std::to_string(c.manual));
        // Cleared in each pass, so the log checks below see this case's lines alone.
        engine::Log::Clear();
        res->AdsConfig.EnableMREC = c.enabled;
        adskit::SetMrecAvailable(*ads, c.ready);
        a->mammualShowMREC = c.manual;
        const int before = adskit::MrecShows(*ads);
        a->OnOpen();
        EXPECT_EQ(adskit::MrecShows(*ads) - before, c.showCalls);
        // With manual showing the popup leaves the slot to its own code on opening, so the frame,
        // the box and the log line are not checked.
        if (!c.manual) {
            EXPECT_FALSE(frame->ActiveSelf());
            // Only y is compared, since putting the box back to its origin also sets x to 0.
            EXPECT_EQ(box->LocalPosition().y, 100.f);
            EXPECT_TRUE(engine::Log::Contains("Hidden Mrec A"));
        }
        // The refusal is logged just for the config switch. A missing ad is silent about it, and
        // manual showing never gets that far.
        EXPECT_EQ(engine::Log::Contains("Display MREC - not allowed"), !c.enabled && !c.manual);
        a->OnClose();
    }
}

TEST_F(PanelUIControllerMrecTest, WithAdsRemovedTheSlotStaysHiddenAndTheBannerIsRestored) {
    data->GD().PermRemoveAds = true;
    // Turned on beforehand, so that opening has to hide it actively.
    frame->SetActive(true);
    const int bannerShows = adskit::BannerShows(*ads);
    a->OnOpen();
    EXPECT_EQ(adskit::MrecShows(*ads), 0);
    EXPECT_FALSE(frame->ActiveSelf());
    EXPECT_EQ(adskit::BannerShows(*ads), bannerShows);  // needHideBanner asks it back, but ads are removed
    // The box was put at its origin height through the same placing step, hence x = 0 although no
    // ad appeared.
    EXPECT_EQ(box->LocalPosition(), (engine::Vec3{0, 100, 2}));
    EXPECT_TRUE(engine::Log::Contains("Hidden Mrec A"));
    // Removed ads take a different path from a config that forbids the ad, and that path does not
    // log the refusal.
    EXPECT_FALSE(engine::Log::Contains("Display MREC - not allowed"));
}

TEST_F(PanelUIControllerMrecTest, APopupThatDoesNotMoveItsBoxLeavesItWhereItIs) {
    a->changePanelPos = false;
    a->OnOpen();
    // The ad itself does not depend on changePanelPos. Only the box and the two log lines that go
    // with moving it do.
    EXPECT_EQ(adskit::MrecShows(*ads), 1);
    EXPECT_EQ(box->LocalPosition(), (engine::Vec3{5, 100, 2}));
    a->OnClose();
    EXPECT_EQ(box->LocalPosition(), (engine::Vec3{5, 100, 2}));
    EXPECT_FALSE(engine::Log::Contains("OnMrecShow"));
    EXPECT_FALSE(engine::Log::Contains("OnMrecHide"));
}

}  // namespace
