#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/LabResearchState.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "gameplay/CombatTemplates.h"
#include "gameplay/EnemyController.h"
#include "support/CombatKit.h"
#include "support/EventQueueKit.h"
#include "support/LabKit.h"
#include "support/MatchKit.h"
#include "support/TempDataFolder.h"
#include "support/TutorialKit.h"
#include "support/WaveKit.h"
#include "tutorial/TutorialController.h"
#include "ui/UpdateTimeScale.h"
#include "ui/popups/AngryPanel.h"
#include "ui/popups/AutoMergePanel.h"
#include "ui/popups/DronePanel.h"
#include "ui/popups/FastGenPanel.h"
#include "ui/popups/LabResearchPanel.h"
#include "ui/popups/LabResearchUIElement.h"
#include "ui/popups/ClaimWinPanel.h"

using engine::Engine;
using match_kit::Match;

namespace {

// A game scene past the first play, with enemies: every stage has four waves of one ordinary
// enemy and the mini-boss, a spawn every 2 s, a 3 s walk, 100 HP. The scripted player shoots
// every enemy half a second after it appears while `killing` is set.
struct FeatureTutorials : ::testing::Test {
    eventkit::Scope events;
    TempDataFolder folder;
    Engine eng;
    Match m{eng};
    bool killing = false;

    void SetUp() override {
        auto* res = m.res;
        wave_kit::SmallStages(*res, StageData{{1, 1, 1, 1}});
        // The lab line: research 0 asks for 10 water and plant level 5 (4 counted from 0).
        labkit::SmallTables(res->LabResearchDatabase);
        m.gd().Gem = 0;
    }
    void TearDown() override { UpdateTimeScale::canUpdate = true; }

    TutorialController& tut() { return *m.tut; }
    void Play(int stage) {
        m.gd().CurrentStage = stage;
        ASSERT_TRUE(m.StartMatch());
        ASSERT_TRUE(eng.RunUntil([this] { return m.gpc->WaveNumber() > 0; }, 2));
    }
    // Runs frames until `done` (or `limit` seconds of real time); the scripted player shoots.
    bool RunUntil(const std::function<bool()>& done, double limit) {
        const double end = eng.RealTime() + limit;
        while (eng.RealTime() < end) {
            if (done()) return true;
            eng.Tick(1.0 / 60);
            if (!killing) continue;
            wave_kit::ShootWalkedEnemies(*m.gpc);
        }
        return done();
    }
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    static std::vector<std::string> Funnels() {
        std::vector<std::string> out;
        for (auto& e : eventkit::Queued("funnel_log"))
            out.push_back(eventkit::Param(e, "funnelName") + " " + eventkit::Param(e, "actionName") + " " +
                          eventkit::Param(e, "priority"));
        return out;
    }
};

// ---------------------------------------------------------------- every chain

struct Chain {
    const char* name;
    std::function<void(Match&)> shape;   // the save record before the chain
    std::function<void(Match&)> start;   // what starts it
    std::vector<std::string> steps;      // the ids shown, in order
    std::function<bool(Match&)> done;    // what the save record says after it
    std::function<bool(Match&)> taken;   // the free offer was taken
    std::vector<std::string> funnels;    // what the funnels were sent
    bool closeLab;                       // the last popup stays open until the player closes it
    std::function<bool(Match&)> overPopup;  // from the second step on: the popup it points into
    // What each step stands on: the copy is placed on it (a free form's button half a unit
    // above it, the drone's step one unit above).
    std::vector<std::function<const engine::Object*(Match&)>> on;
};

using On = std::function<const engine::Object*(Match&)>;
On Hud(engine::Handle<ScaleButton> UIController::*b) {
    return [b](Match& m) { return &(m.ui->*b)->GetObject(); };
}
On LabButton(bool manual, engine::Handle<ScaleButton> LabResearchUIElement::*b) {
    return [manual, b](Match& m) {
        LabResearchPanel* lab = m.ui->LabResearchPanel;
        return &((manual ? lab->labManual : lab->labAuto).Get()->*b)->GetObject();
    };
}

template <class P>
bool FreeForm(P* p) {
    return p && p->IsOpen && p->Free->ActiveSelf() && !p->NotFree->ActiveSelf();
}

void ReachLab(Match& m) {
    m.gd().LabResearch = {};
    m.gd().LabResearch.Water = 10;
    m.gd().HighestPlantLevel = 4;
}

const std::vector<Chain>& Chains() {
    static const std::vector<Chain> chains = {
        {"angry", [](Match&) {}, [](Match& m) { m.tut->ShowAngryTut(); }, {"AngryTut1", "AngryTut2"},
         [](Match& m) {
             return m.gd().DoneAngryTut && m.gd().DoneAngryTutStage == 3 && engine::Prefs::GetInt("DoneAngryTUT") == 1;
         },
         [](Match& m) { return m.dm->TimeAngry() > 0 && m.gpc->isBoostAngryActive; },
         {"Tutotial ftue_11_angryboost 11", "FTUE2 ftue_10_boost_angry 10"}, false,
         [](Match& m) { return FreeForm(m.ui->AngryPanel.Get()); },
         {Hud(&UIController::BtnAngry), [](Match& m) -> const engine::Object* { return m.ui->AngryPanel->Free.Get(); }}},
        {"fast generation", [](Match& m) { m.gd().DoneAngryTut = true; }, [](Match& m) { m.tut->ShowFastGenTut(); },
         {"FastGenTut1", "FastGenTut2"}, [](Match& m) { return m.gd().DoneFastGenTut; },
         [](Match& m) { return m.dm->TimeFastGen() > 0; },
         {"Tutotial ftue_20_fastgive 20", "FTUE2 ftue_21_booster_fastGenerate 21"}, false,
         [](Match& m) {
             FastGenPanel* p = m.ui->FastGenPanel.Get();
             return p->IsOpen && p->freeForm && p->BtnFree->GetObject().ActiveSelf() && !p->NotFree->ActiveSelf();
         },
         {Hud(&UIController::BtnFastGen), [](Match& m) { return &m.ui->FastGenPanel->BtnFree->GetObject(); }}},
        {"auto-merge", [](Match& m) { m.gd().DoneFastGenTut = m.gd().ShowAutoMergeTut = true; },
         [](Match& m) { m.tut->ShowAutoMergeTut(); }, {"AutoMergeTut1", "AutoMergeTut2"},
         [](Match& m) { return m.gd().DoneAutoMergeTut; }, [](Match& m) { return m.dm->TimeAutoMerge() > 0; },
         {"Tutotial ftue_21_automerge 21", "FTUE2 ftue_22_booster_autoMerge 22"}, false,
         [](Match& m) { return FreeForm(m.ui->AutoMergePanel.Get()); },
         {Hud(&UIController::BtnAutoMerge),
          [](Match& m) -> const engine::Object* { return m.ui->AutoMergePanel->Free.Get(); }}},
        {"drone", [](Match& m) { m.gd().DoneFairyTut = false; }, [](Match& m) { m.tut->ShowFairyTut(); },
         {"FairyTut1", "FairyTut2"}, [](Match& m) { return m.gd().DoneFairyTut && UpdateTimeScale::canUpdate; },
         [](Match& m) { return !m.ui->DronePanel->IsOpen && (m.dm->Gem() > 0 || m.dm->DronePlantBought() > 0); },
         {"Tutotial ftue_13_fairybonus 13", "FTUE2 ftue_16_fairybonus 16"}, false,
         [](Match& m) { return m.ui->DronePanel->IsOpen && m.ui->DronePanel->btnFree->GetObject().ActiveSelf(); },
         {[](Match& m) -> const engine::Object* { return m.ui->TfDrone.Get(); },
          [](Match& m) { return &m.ui->DronePanel->btnFree->GetObject(); }}},
        {"lab", ReachLab, [](Match& m) { m.tut->ShowLabTut(); }, {"LabTut1", "LabTut2", "LabTut3"},
         [](Match& m) { return m.gd().DoneLabTut && m.gd().isClickFreeLap; },
         [](Match& m) {
             const auto& line = m.gd().LabResearch.Manual;  // finished at once, levelled on the next tick
             return m.gd().LabResearch.Water == 0 && (line.State == LabResearchState::Leveling || line.Level == 1);
         },
         {"Tutotial ftue_18_lab 18", "FTUE2 ftue_25_lab 25"}, true,
         [](Match& m) { return m.ui->LabResearchPanel->IsOpen; },
         {Hud(&UIController::BtnLab), LabButton(true, &LabResearchUIElement::btnResearch),
          LabButton(true, &LabResearchUIElement::btnSkipFree)}},
        {"automatic lab",
         [](Match& m) {
             m.gd().LabResearch = {};
             m.gd().LabResearch.Water = 15;
             m.gd().LabResearch.Manual.Level = 1;  // the automatic line asks for one manual level
             m.gd().HighestPlantLevel = 6;
             m.gd().CurrentStage = 5;
         },
         [](Match& m) { m.tut->CheckShowLabAutotut(); }, {"LabAutoTut1", "LabAutoTut2", "LabAutoTut3"},
         [](Match& m) { return m.gd().DoneLabAutoTut && m.gd().isClickFreeLap; },
         [](Match& m) {
             const auto& line = m.gd().LabResearch.Auto;
             return m.gd().LabResearch.Water == 0 && (line.State == LabResearchState::Leveling || line.Level == 1);
         },
         {}, true, [](Match& m) { return m.ui->LabResearchPanel->IsOpen; },
         {Hud(&UIController::BtnLab), LabButton(false, &LabResearchUIElement::btnResearch),
          LabButton(false, &LabResearchUIElement::btnSkipFree)}},
    };
    return chains;
}

struct EveryChain : FeatureTutorials, ::testing::WithParamInterface<size_t> {};

}  // namespace

TEST_P(EveryChain, ShowsItsStepsInOrderHoldsGameTimeTakesTheFreeOfferAndStoresItsEndOnce) {
    const Chain& c = Chains()[GetParam()];
    SCOPED_TRACE(c.name);
    Play(3);
    c.shape(m);
    Run(0.1);
    eventkit::Clear();
    c.start(m);
    EXPECT_EQ(tutorial_kit::StepId(), "");  // one step gap of game time first
    Run(0.05);
    ASSERT_EQ(tutorial_kit::StepId(), c.steps.front());
    EXPECT_TRUE(tut().TutContent->ActiveSelf());
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0);

    std::vector<std::string> played;
    EXPECT_FALSE(c.done(m));
    const double gameTime = eng.GameTime();
    double lastStepAt = -1;
    for (size_t i = 0; i < c.steps.size() && tut().CurrentTut; ++i) {
        EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0) << tutorial_kit::StepId();
        lastStepAt = eng.GameTime();
        // The shadow takes every tap but the step's own button, once the step stands on its target.
        eng.RunFor(TutorialController::PopupPlaceSeconds + 0.05, 1.0 / 60);
        const engine::Object& step = tut().CurrentTut->GetObject();
        EXPECT_EQ(engine::Input::ObjectUnderPointer(SceneWidgets::ScreenCentre(step)), &step);
        if (i > 0) {
            EXPECT_TRUE(c.overPopup(m)) << tutorial_kit::StepId();
        }
        if (i < c.on.size()) {
            const engine::Object* target = c.on[i](m);
            ASSERT_NE(target, nullptr);
            const engine::Vec3 d = step.Position() - target->Position();
            EXPECT_NEAR(d.x, 0, 1e-3) << tutorial_kit::StepId();
            EXPECT_TRUE(std::abs(d.y) < 1e-3 || std::abs(d.y - 0.5f) < 1e-3 || std::abs(d.y - 1) < 1e-3)
                << tutorial_kit::StepId() << " " << d.y;
        }
        played.push_back(tutorial_kit::TapFeatureStep(eng));
        eng.RunFor(0.05, 1.0 / 60);
    }
    EXPECT_EQ(played, c.steps);
    EXPECT_DOUBLE_EQ(lastStepAt, gameTime);  // the steps held the match
    EXPECT_FALSE(tut().CurrentTut);
    EXPECT_FALSE(tut().TutContent->ActiveSelf());
    EXPECT_TRUE(c.done(m));
    EXPECT_TRUE(c.taken(m));
    EXPECT_EQ(Funnels(), c.funnels);
    if (c.closeLab) {
        ASSERT_TRUE(m.ui->LabResearchPanel->IsOpen);
        eng.RunFor(1, 1.0 / 60);
        EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0);  // the lab popup holds game time until closed
        engine::Input::Tap(SceneWidgets::ScreenCentre(*m.ui->LabResearchPanel->boxPanel->FindChild("btnClose")));
        eng.RunFrames(2, 1.0 / 60);
    }
    EXPECT_FALSE(m.ui->IsAnyPopupOpen());
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1);

    // Started again (the callers check the flags first), nothing is sent twice.
    const size_t sent = eventkit::Queued("funnel_log").size();
    c.start(m);
    Run(0.05);
    if (tut().CurrentTut) tutorial_kit::PlayFeatureChain(eng);
    EXPECT_EQ(eventkit::Queued("funnel_log").size(), sent);
}

INSTANTIATE_TEST_SUITE_P(Chains, EveryChain, ::testing::Range<size_t>(0, 6),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             std::string n = Chains()[i.param].name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// ---------------------------------------------------------------- what starts them

TEST_F(FeatureTutorials, LosingTheThirdWaveStartsTheAngryTutorialWhenTheReplayReachesThatWave) {
    m.res->UnlockButtonConfig.AngryUnlockStage = 2;
    m.gd().DoneAngryTut = false;
    Play(3);
    killing = true;
    ASSERT_TRUE(RunUntil([this] { return m.gpc->CurrentWave == 2; }, 40));
    killing = false;  // the third wave walks through
    ASSERT_TRUE(RunUntil([this] { return m.gd().AngryTutWave == 2; }, 20));
    EXPECT_EQ(m.gd().AngryTutStage, 3);
    EXPECT_EQ(tutorial_kit::StepId(), "");

    // The stage starts again from its first wave; the tutorial waits for the third.
    killing = true;
    bool replayed = false;
    ASSERT_TRUE(RunUntil([this, &replayed] {
        replayed = replayed || m.gpc->CurrentWave == 0;
        return bool(tut().CurrentTut);
    }, 60));
    EXPECT_TRUE(replayed);
    EXPECT_EQ(m.gpc->CurrentWave, 2);
    EXPECT_EQ(m.gd().CurrentStage, 3);
    EXPECT_EQ(tutorial_kit::StepId(), "AngryTut1");
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0);
    EXPECT_EQ(tutorial_kit::PlayFeatureChain(eng), (std::vector<std::string>{"AngryTut1", "AngryTut2"}));
    EXPECT_TRUE(m.gd().DoneAngryTut);
    EXPECT_EQ(m.gd().DoneAngryTutStage, 3);
}

namespace {
struct FastGenCase {
    int angryDoneAt;  // stage at which the angry tutorial ended
    int stage;        // stage lost
    bool shown;
};
struct FastGenAfterLoss : FeatureTutorials, ::testing::WithParamInterface<FastGenCase> {};
}  // namespace

// Fast generation opens at stage 3 here: its tutorial comes from stage 4 on, at a later stage
// than the angry tutorial's.
TEST_P(FastGenAfterLoss, TheFirstLossOfALaterStageFromTheStageAfterTheUnlockStartsTheFastGenerationTutorial) {
    const FastGenCase c = GetParam();
    m.res->UnlockButtonConfig.FastGiftUnlockStage = 3;
    m.gd().DoneAngryTut = true;
    m.gd().DoneAngryTutStage = c.angryDoneAt;
    Play(c.stage);
    ASSERT_TRUE(RunUntil([this] { return m.gd().TrackingLoseCount == 1; }, 20));  // the first wave walks through
    EXPECT_EQ(tutorial_kit::StepId(), "");
    RunUntil([this] { return bool(tut().CurrentTut); }, 3);  // the restart comes 1.5 s later
    EXPECT_EQ(tutorial_kit::StepId(), c.shown ? "FastGenTut1" : "");
    if (!c.shown) return;
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0);
    EXPECT_EQ(tutorial_kit::PlayFeatureChain(eng), (std::vector<std::string>{"FastGenTut1", "FastGenTut2"}));
    EXPECT_TRUE(m.gd().DoneFastGenTut);
    EXPECT_GT(m.dm->TimeFastGen(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, FastGenAfterLoss,
                         ::testing::Values(FastGenCase{2, 3, false}, FastGenCase{2, 4, true}, FastGenCase{4, 4, false},
                                           FastGenCase{3, 5, true}));

TEST_F(FeatureTutorials, TheAutoMergeTutorialFollowsTheFastGenerationPurchaseOnly) {
    m.gd().DoneAngryTut = true;
    Play(4);
    Run(3);  // no purchase, no tutorial
    EXPECT_FALSE(m.gd().ShowAutoMergeTut);
    EXPECT_EQ(tutorial_kit::StepId(), "");

    tut().ShowFastGenTut();
    Run(0.05);
    EXPECT_EQ(tutorial_kit::PlayFeatureChain(eng), (std::vector<std::string>{"FastGenTut1", "FastGenTut2"}));
    // The tutorial's free purchase was the first: one second of game time later the auto-merge
    // tutorial shows.
    EXPECT_EQ(tutorial_kit::StepId(), "");
    Run(0.9);
    EXPECT_TRUE(m.gd().ShowAutoMergeTut);
    EXPECT_EQ(tutorial_kit::StepId(), "");
    Run(0.2);
    ASSERT_EQ(tutorial_kit::StepId(), "AutoMergeTut1");
    EXPECT_EQ(tutorial_kit::PlayFeatureChain(eng), (std::vector<std::string>{"AutoMergeTut1", "AutoMergeTut2"}));
    EXPECT_TRUE(m.gd().DoneAutoMergeTut);
    EXPECT_GT(m.dm->TimeAutoMerge(), 0);

    // Later purchases do not bring it back.
    m.gd().Gem = 10;
    m.ui->FastGenPanel->OnOpenNotFree();
    m.ui->FastGenPanel->OnBuy();
    m.ui->FastGenPanel->OnClose();
    Run(2);
    EXPECT_EQ(tutorial_kit::StepId(), "");
}

namespace {
struct LabCase {
    const char* what;
    bool usedFreeResearch;
    bool done;
    int highestPlant;  // counted from 0
    std::string step;
};
struct LabAfterWin : FeatureTutorials, ::testing::WithParamInterface<LabCase> {};
}  // namespace

// Stage 7 is won, so the lab's stage (8) is reached with the water for research 0 (10); its
// plant level 5 is reached unless the case says otherwise.
TEST_P(LabAfterWin, TheWinOfTheLabStageStartsTheLabTutorialUnlessTheFreeResearchWasUsed) {
    const LabCase c = GetParam();
    SCOPED_TRACE(c.what);
    m.res->featureUnlockConfig.LabUnlockStage = 8;
    m.gd().DoneAngryTut = m.gd().DoneFastGenTut = true;
    m.gd().DoneSkillTut = true;
    m.gd().LabResearch = {};
    m.gd().LabResearch.Water = 10;
    m.gd().HighestPlantLevel = c.highestPlant;
    m.gd().isClickFreeLap = c.usedFreeResearch;
    m.gd().DoneLabTut = c.done;
    Play(7);
    killing = true;
    ClaimWinPanel* win = m.ui->ClaimWinPanel.Get();
    ASSERT_TRUE(RunUntil([win] { return win->IsOpen; }, 60));
    killing = false;
    EXPECT_EQ(m.gd().CurrentStage, 8);
    win->ClaimDone();
    RunUntil([this] { return bool(tut().CurrentTut); }, 3);
    EXPECT_EQ(tutorial_kit::StepId(), c.step);
    if (c.step.empty()) return;
    EXPECT_EQ(tutorial_kit::PlayFeatureChain(eng), (std::vector<std::string>{"LabTut1", "LabTut2", "LabTut3"}));
    EXPECT_TRUE(m.gd().DoneLabTut);
}

INSTANTIATE_TEST_SUITE_P(Players, LabAfterWin,
                         ::testing::Values(LabCase{"due", false, false, 4, "LabTut1"},
                                           LabCase{"free research used", true, false, 4, ""},
                                           LabCase{"done", false, true, 4, ""},
                                           LabCase{"plant level not reached", false, false, 3, ""}));

TEST_F(FeatureTutorials, AfterTheFreeResearchNeitherLabStarterShowsAStep) {
    Play(5);
    ReachLab(m);
    m.gd().LabResearch.Water = 100;
    m.gd().LabResearch.Manual.Level = 1;
    m.gd().HighestPlantLevel = 8;
    m.gd().isClickFreeLap = true;
    tut().ShowLabTut();
    tut().CheckShowLabAutotut();
    Run(0.5);
    EXPECT_EQ(tutorial_kit::StepId(), "");
    EXPECT_FALSE(tut().TutContent->ActiveSelf());
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1);
}

TEST_F(FeatureTutorials, TheDoubleGoldAndSkillTutorialsShowNothing) {
    m.gd().DoneAngryTut = m.gd().DoneFastGenTut = true;
    Play(6);
    killing = true;
    // The first angry purchase offers the double-gold tutorial 5 s of game time later.
    m.gd().Gem = 10;
    ASSERT_EQ(m.gd().FirstTimeUseAngry, -1);
    m.ui->AngryPanel->OnOpen(false);
    m.ui->AngryPanel->OnBuy();
    m.ui->AngryPanel->OnClose();
    EXPECT_EQ(m.gd().FirstTimeUseAngry, 6);
    Run(5.5);
    tut().ShowSkillTut();
    tut().ChangeSkillTut3();
    tut().DoneSkillTut();
    Run(0.5);
    EXPECT_EQ(tutorial_kit::StepId(), "");
    EXPECT_FALSE(tut().TutContent->ActiveSelf());
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1);
    EXPECT_FALSE(m.gd().DoneDoubleRichTut);
}

TEST_F(FeatureTutorials, ASecondStarterWithinTheStepGapShowsItsOwnChainAndTheFirstStaysDue) {
    m.gd().DoneAngryTut = false;
    Play(3);
    tut().ShowAngryTut();
    tut().ShowFastGenTut();
    Run(0.05);
    EXPECT_EQ(tutorial_kit::StepId(), "FastGenTut1");
    EXPECT_EQ(tutorial_kit::PlayFeatureChain(eng), (std::vector<std::string>{"FastGenTut1", "FastGenTut2"}));
    EXPECT_FALSE(m.gd().DoneAngryTut);
    EXPECT_FALSE(engine::Prefs::HasKey("ftue_11_angryboost"));
    Run(0.5);
    tut().ShowAngryTut();  // its trigger fires again
    Run(0.05);
    EXPECT_EQ(tutorial_kit::StepId(), "AngryTut1");
}
