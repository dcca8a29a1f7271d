#include <gtest/gtest.h>

#include <string>

#include "boot/AutoPlay.h"
#include "data/DataManager.h"
#include "boot/SceneWidgets.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "gameplay/GameplayController.h"
#include "support/BootKit.h"
#include "support/TutorialKit.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/LabResearchPanel.h"
#include "ui/popups/ValueWaterPanel.h"

using engine::Log;

namespace {

struct ScriptedPlayer : bootkit::BootedGameTest {
    UIController& Hub() const { return *UIController::Instance(); }
    DataManager& Data() const { return *DataManager::Instance(); }

    void SetUp() override {
        bootkit::BootedGameTest::SetUp();
        if (HasFatalFailure()) return;
        tutorial_kit::PlayFirstPlay(eng);
        ASSERT_TRUE(Data().DoneHardTut());
    }

    AutoPlay* StartPlayer() { return GameplayController::Instance()->GetObject().AddComponent<AutoPlay>(); }

    static int LinesWith(const std::string& part) {
        int n = 0;
        for (const auto& line : Log::Lines()) n += line.text.find(part) != std::string::npos;
        return n;
    }
};

}  // namespace

// The run that froze at stage 11: the lab's notice shows for the automatic line while the manual
// line, first on the card list, lacks 3 water. The player must not keep tapping the manual
// research (each tap opens the water offer, whose close brings the lab back).
TEST_F(ScriptedPlayer, ALabShortOfWaterForOneLineStartsTheOtherAndLetsTheGameGoOn) {
    GameData& gd = Data().GD();
    Data().SetCurrentStage(10);
    gd.DoneLabTut = gd.isClickFreeLap = true;
    gd.LabResearch.Manual.Level = 1;  // needs 20 water and a level-7 plant
    gd.LabResearch.Auto.Level = 0;    // needs 15 water and manual level 1
    Data().SetHighestPlantLevel(6);
    Data().SetWater(17);
    Hub().CheckButtons();
    ASSERT_TRUE(Hub().GOBtnLabNotice->ActiveInHierarchy());
    // The player has just tapped the lab open.
    engine::Input::Tap(SceneWidgets::ScreenCentre(Hub().BtnLab->GetObject()));
    ASSERT_TRUE(Hub().LabResearchPanel->IsOpen);
    Log::Clear();

    StartPlayer();
    const double before = eng.GameTime();
    eng.RunFor(20, 1.0 / 60);

    EXPECT_EQ(LinesWith("Hidden Mrec ValueWaterPanel"), 0) << "the water offer opened";
    EXPECT_EQ(gd.LabResearch.Auto.State, LabResearchState::Cooldown);
    EXPECT_EQ(gd.LabResearch.Manual.State, LabResearchState::Waiting);
    EXPECT_FALSE(Hub().LabResearchPanel->IsOpen);
    EXPECT_FALSE(Hub().ValueWaterPanel->IsOpen);
    EXPECT_GT(eng.GameTime() - before, 10.0) << "game time stood still";
}
