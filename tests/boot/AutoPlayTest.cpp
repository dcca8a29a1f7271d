#include <gtest/gtest.h>

#include <string>

#include "boot/AutoPlay.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "data/SkillInfor.h"
#include "boot/SceneWidgets.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "foundation/Extensions.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "gameplay/GameplayController.h"
#include "support/BootKit.h"
#include "support/TutorialKit.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/SkillElement.h"
#include "ui/popups/LabResearchPanel.h"
#include "ui/popups/OfflineRewardPanel.h"
#include "ui/popups/SettingPanel.h"
#include "ui/popups/ShopUIController.h"
#include "ui/popups/Skill.h"
#include "ui/popups/SkillUpgrade.h"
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

// ---- the skills popup, reached from the heads-up display
TEST_F(ScriptedPlayer, TheSkillButtonOpensTheSkillsWhereADrawAndAnUpgradeArePaidAndSaved) {
    UIController& u = Hub();
    auto tap = [](const engine::Object& o) { engine::Input::Tap(SceneWidgets::ScreenCentre(o)); };
    ASSERT_TRUE(u.BtnSkill && u.SkillPanel);
    Data().SetCurrentStage(4);  // skills unlock at the sixth stage
    u.CheckButtons();
    EXPECT_FALSE(u.BtnSkill->GetObject().ActiveInHierarchy());
    Data().SetCurrentStage(5);
    u.CheckButtons();
    ASSERT_TRUE(u.BtnSkill->GetObject().ActiveInHierarchy());
    // The notice mark follows the saved flag and goes when the popup opens.
    Data().SetOnNotiBtnSkill(true);
    EXPECT_TRUE(u.GOBtnSkillNotice->ActiveInHierarchy());

    tap(u.BtnSkill->GetObject());
    Skill* skills = u.SkillPanel.Get();
    ASSERT_TRUE(skills->IsOpen);
    EXPECT_FALSE(u.GOBtnSkillNotice->ActiveInHierarchy());
    EXPECT_TRUE(Data().GD().DoneSkillTut);
    ASSERT_EQ(skills->skillElements.size(), 9u);
    EXPECT_EQ(skills->skillElements[0]->txtLevelSkill->GetText(), "Lv.0");  // set up from the save
    ASSERT_TRUE(skills->btnUnlockFree->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(skills->btnUnlock->GetObject().ActiveInHierarchy());

    // The free draw lands on the first skill of the table's order: plant damage, 5 %.
    tap(skills->btnUnlockFree->GetObject());
    eng.RunFor(2, 1.0 / 60);
    const SkillInfor& damage = Data().GD().skillInfor[0];
    EXPECT_EQ(damage.id, 100004);
    EXPECT_EQ(damage.level, 1);
    EXPECT_EQ(damage.stateSkill, StateSkill::Unlock);
    EXPECT_FLOAT_EQ(damage.value, 5);
    EXPECT_EQ(Data().GD().indexUnlockSkill, 1);
    EXPECT_EQ(skills->skillElements[0]->txtLevelSkill->GetText(), "Lv.1");
    EXPECT_TRUE(skills->btnUnlock->GetObject().ActiveInHierarchy());  // the next draw costs gems
    EXPECT_EQ(skills->txtGemUnlock->GetText(), "30");

    // Its tile opens the upgrade popup: level 2 for 20 gems.
    Data().SetGem(25);
    tap(skills->skillElements[0]->GetObject());
    SkillUpgrade* upgrade = nullptr;
    for (auto* up : eng.FindObjectsOfType<SkillUpgrade>())
        if (up->GetObject().ActiveInHierarchy()) upgrade = up;
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->txtPrice->GetText(), "20");
    tap(upgrade->btnUpgrade->GetObject());
    EXPECT_EQ(Data().Gem(), 5);
    EXPECT_EQ(damage.level, 2);
    EXPECT_FLOAT_EQ(damage.value, 7);
    EXPECT_EQ(skills->skillElements[0]->txtLevelSkill->GetText(), "Lv.2");
    EXPECT_EQ(upgrade->txtPrice->GetText(), "30");
    tap(upgrade->btnBack->GetObject());
    eng.RunFrames(2);
    for (auto* up : eng.FindObjectsOfType<SkillUpgrade>()) EXPECT_FALSE(up->GetObject().ActiveInHierarchy());

    // The paid draw: 30 gems for a second skill.
    Data().SetGem(40);
    tap(skills->btnUnlock->GetObject());
    eng.RunFor(2, 1.0 / 60);
    EXPECT_EQ(Data().Gem(), 10);
    EXPECT_EQ(Data().GD().indexUnlockSkill, 2);
    int unlocked = 0;
    for (const auto& s : Data().GD().skillInfor) unlocked += s.level > 0;
    EXPECT_EQ(unlocked, 2);

    // The gem payment saved it: the file holds both skills.
    DataFactory* factory = DataFactory::Instance();
    auto raw = engine::FileUtil::TryReadAllText(engine::DataFolder::File(DataFactory::FileName));
    ASSERT_TRUE(raw);
    GameData saved;
    ASSERT_TRUE(engine::JsonUtil::FromText(Extensions::XOROperator(*raw, factory->KEY), saved));
    EXPECT_EQ(saved.skillInfor[0].level, 2);
    int savedUnlocked = 0;
    for (const auto& s : saved.skillInfor) savedUnlocked += s.level > 0;
    EXPECT_EQ(savedUnlocked, 2);
    EXPECT_EQ(saved.Gem, 10);

    tap(skills->btnClose->GetObject());
    eng.RunFor(1, 1.0 / 60);
    EXPECT_FALSE(skills->IsOpen);
}

// A popup's close button over a heads-up button closes the popup; the button under the popup
// layer does not answer.
TEST_F(ScriptedPlayer, APopupsCloseOverTheSettingsButtonOnlyClosesThePopup) {
    UIController& u = Hub();
    Data().SetCurrentStage(5);
    u.CheckButtons();
    auto* plants = u.ShopUIController.Get();
    plants->OnOpen();
    eng.RunFor(0.5, 1.0 / 60);
    engine::Object* close = plants->boxPanel->FindChild("btnClose");
    ASSERT_NE(close, nullptr);
    engine::Input::Tap(SceneWidgets::ScreenCentre(*close));
    eng.RunFor(1, 1.0 / 60);
    EXPECT_FALSE(plants->IsOpen);
    EXPECT_FALSE(u.SettingPanel->IsOpen);
    EXPECT_FALSE(u.IsAnyPopupOpen());
}

// ---- the tour: every screen of the heads-up display, one at a time, through the pointer
TEST_F(ScriptedPlayer, OverALongerRunThePlayerOpensEveryScreenAndAnswersTheOfflineReward) {
    GameData& gd = Data().GD();
    Data().SetCurrentStage(6);  // every heads-up button shows, the lab is usable, skills are there
    gd.DoneLabTut = true;
    Data().SetGem(60);
    Hub().CheckButtons();
    Log::Clear();
    AutoPlay* player = StartPlayer();
    eng.RunFor(150, 1.0 / 60);

    using S = AutoPlay::Screen;
    for (S s : {S::Settings, S::Map, S::Missions, S::PlantShop, S::WaterShop, S::GemShop, S::Video, S::Lab, S::Skills}) {
        EXPECT_GE(player->Opened(s), 1) << AutoPlay::ScreenName(s);
        EXPECT_TRUE(Log::Contains(std::string("autoplay: opened ") + AutoPlay::ScreenName(s))) << AutoPlay::ScreenName(s);
    }
    EXPECT_EQ(player->Opened(S::Settings), 1);  // each once; the skills again only while gems pay
    EXPECT_EQ(player->Opened(S::Map), 1);
    // The skills: the free draw landed on plant damage and one upgrade was bought.
    EXPECT_GE(player->SkillDraws(), 1);
    EXPECT_GE(player->SkillUpgrades(), 1);
    EXPECT_GE(gd.skillInfor[0].level, 2);
    // The video played, its free gems were claimed, and every screen was closed again.
    EXPECT_TRUE(Log::Contains("test REWARDED ad on screen"));
    EXPECT_GE(LinesWith("Hidden Mrec DoubleGemPanel"), 1);
    EXPECT_FALSE(Hub().IsAnyPopupOpen());

    // Back after an hour away: the offline reward shows and the player claims it.
    const double gold = Data().Gold();
    Data().CalcOfflineTime(3600);
    ASSERT_TRUE(Hub().OfflineRewardPanel->IsOpen);
    eng.RunFor(5, 1.0 / 60);
    EXPECT_EQ(player->OfflineAnswers(), 1);
    EXPECT_FALSE(Hub().OfflineRewardPanel->IsOpen);
    EXPECT_GT(Data().Gold(), gold);
    for (const auto& line : Log::Lines()) {
        if (line.level < engine::LogLevel::Warning) continue;
        EXPECT_EQ(line.text.find("AutoPlay"), std::string::npos) << line.text;
    }
}
