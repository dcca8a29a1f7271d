#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "ads/UserClassifyData.h"
#include "notifications/NotificationController.h"
#include "tutorial/TutorialItem.h"
#include "ui/ActiveGameObject.h"
#include "ui/CheatZoneController.h"
#include "ui/DelayObjOnEnable.h"
#include "ui/FastGenSke.h"
#include "ui/InteractableButton.h"
#include "ui/PopupUI.h"
#include "ui/SkillElement.h"
#include "ui/ToggleButton.h"
#include "ui/UpdateTimeScale.h"
#include "ui/popups/Skill.h"
#include "ui/popups/SkillUpgrade.h"
#include "audio/SoundController.h"
#include "boot/AutoPlay.h"
#include "boot/BootScenes.h"
#include "boot/HudBuilder.h"
#include "boot/SceneNames.h"
#include "boot/SceneWidgets.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/SkeletonGraphic.h"
#include "engine/SkeletonPlayer.h"
#include "engine/Text.h"
#include "foundation/MessageManager.h"
#include "gameplay/EnemyController.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "gameplay/TrashCan.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"
#include "support/TempDataFolder.h"
#include "tutorial/TutorialController.h"
#include "ui/AdsBreakCanvas.h"
#include "ui/ClockProcess.h"
#include "ui/LoadingController.h"
#include "ui/NoticeUI.h"
#include "ui/Progressbar.h"
#include "ui/QuickBuyPlantButton.h"
#include "ui/ScaleButton.h"
#include "ui/SpawnableItem.h"
#include "ui/TextGold.h"
#include "ui/UIController.h"
#include "ui/popups/AngryPanel.h"
#include "ui/popups/AutoMergePanel.h"
#include "ui/popups/ClaimLosePanel.h"
#include "ui/popups/ClaimUnlockPlantPanel.h"
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/DoubleGemPanel.h"
#include "ui/popups/DronePanel.h"
#include "ui/popups/FastGenPanel.h"
#include "ui/popups/GoldenPlantPanel.h"
#include "ui/popups/LabResearchPanel.h"
#include "engine/Button.h"
#include "ui/MapItem.h"
#include "ui/popups/AchievementItem.h"
#include "ui/popups/AchievementUnlockPanel.h"
#include "ui/popups/DailyMissionItem.h"
#include "ui/popups/LabResearchUIElement.h"
#include "ui/popups/MissionPanel.h"
#include "ui/popups/UnlockSlotGemPanel.h"
#include "ui/popups/LoginRewardPanel.h"
#include "ui/popups/MapSelectPanel.h"
#include "ui/popups/MoneyTreePanel.h"
#include "ui/popups/OfflineRewardPanel.h"
#include "ui/popups/RatePanel.h"
#include "ui/popups/RewardPanel.h"
#include "ui/popups/SettingPanel.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/ShopUIController.h"
#include "ui/popups/UnlockChapterPanel.h"
#include "ui/popups/UnlockSlotPanel.h"
#include "ui/popups/ValueWaterPanel.h"

using engine::Log;
using services::Services;

namespace {

// The real start-up chain on a fresh data folder, run until the game scene plays on its own.
struct BootedGame : ::testing::Test {
    TempDataFolder folder;
    engine::Engine eng;

    void SetUp() override {
        Services::SetRemoteConfig(std::make_shared<services::LocalRemoteConfig>());
        Services::SetDependencyCheck(std::make_shared<services::LocalDependencyCheck>());
        Log::Clear();
        BootScenes::Start(eng);
        ASSERT_TRUE(eng.RunUntil([] { return Log::Contains("loading scenes removed: the game is running"); }, 40,
                                 1.0 / 60));
        ASSERT_TRUE(eng.RunUntil([] {
            auto* g = GameplayController::Instance();
            return g && g->UILoaded;
        }, 5, 1.0 / 60));
    }
    void TearDown() override { Services::Reset(); }

    UIController& Hub() const { return *UIController::Instance(); }
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Warnings about something the scene should have brought.
std::vector<std::string> SceneWarnings() {
    std::vector<std::string> out;
    for (const auto& line : Log::Lines()) {
        if (line.level < engine::LogLevel::Warning) continue;
        const std::string t = Lower(line.text);
        const size_t no = t.find("no ");
        if (t.find("missing") != std::string::npos || t.find("not bound") != std::string::npos ||
            t.find("no animation") != std::string::npos || t.find("no skeleton") != std::string::npos ||
            (no != std::string::npos && t.find("popup", no) != std::string::npos) ||
            t.find("no audio clip") != std::string::npos)
            out.push_back(line.text);
    }
    return out;
}

struct Named {
    const char* name;
    std::function<bool(const UIController&)> found;
};
#define HUB_REF(field) Named{#field, [](const UIController& u) { return bool(u.field); }}

}  // namespace

TEST_F(BootedGame, TheGameScenesManagersAreThere) {
    ASSERT_EQ(eng.Scenes().LoadedCount(), 1u);
    EXPECT_EQ(eng.Scenes().LoadedAt(0)->Name(), SceneNames::Game);
    // The bus came with the bootstrap scene and outlived it.
    ASSERT_NE(MessageManager::Instance(), nullptr);
    EXPECT_TRUE(MessageManager::Instance()->GetObject().ActiveInHierarchy());
    EXPECT_NE(GamePlayResource::Instance(), nullptr);
    EXPECT_NE(DataManager::Instance(), nullptr);
    EXPECT_NE(GameplayController::Instance(), nullptr);
    EXPECT_NE(TutorialController::Instance(), nullptr);
    EXPECT_NE(NoticeUI::Instance(), nullptr);
    EXPECT_NE(QuickBuyPlantButton::Instance(), nullptr);
    EXPECT_NE(AdsBreakCanvas::Instance(), nullptr);
    EXPECT_NE(TrashCan::Instance(), nullptr);

    // The hub's start-up has started the music with the saved switches.
    auto* sound = SoundController::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->BGM && sound->Sound && sound->Sound2);
    ASSERT_NE(sound->BGM->Clip(), nullptr);
    EXPECT_EQ(sound->BGM->Clip()->name, "BGM1");
    EXPECT_TRUE(sound->BGM->IsPlaying());
    for (const char* clip : {"BGM1", "bgBoss", "Arlam", "button", "coin", "gem", "flower_pot_land", "merge_success",
                             "hit", "skill_crit", "skill_freeze", "skill_slow", "win_wave", "win_stage", "unlock_plant"})
        EXPECT_NE(sound->GetAudioClipByName(clip), nullptr) << clip;
}

TEST_F(BootedGame, EveryHeadsUpElementIsThere) {
    const UIController& u = Hub();
    const Named refs[] = {
        HUB_REF(TfHand), HUB_REF(TxtLabTime), HUB_REF(SkeChangePlant), HUB_REF(GOPopUps), HUB_REF(TxtGold),
        HUB_REF(TxtGem), HUB_REF(TxtWater), HUB_REF(Canvas), HUB_REF(LoadingController), HUB_REF(mainCamera),
        HUB_REF(grey), HUB_REF(bullets), HUB_REF(texts), HUB_REF(spawSomething), HUB_REF(CanvasScaler),
        HUB_REF(gemObject), HUB_REF(waterObject), HUB_REF(BtnBird), HUB_REF(BtnShop), HUB_REF(BtnWatchGem),
        HUB_REF(BtnShopPlant), HUB_REF(BtnAddGem), HUB_REF(BtnAddPlant), HUB_REF(BtnAngry),
        HUB_REF(TxtQuickBuyPlantCost), HUB_REF(TxtQuickBuyPlantLevel), HUB_REF(ImgQuickBuyPlantIcon),
        HUB_REF(AnimSuccess), HUB_REF(AnimDefeat), HUB_REF(AnimWarningBoss), HUB_REF(TrHand), HUB_REF(TfDrone),
        HUB_REF(TxtAngryTime), HUB_REF(TxtAutoMergeTime), HUB_REF(angryTimeBgObj), HUB_REF(GOHandTapQuickBuy),
        HUB_REF(TxtWave), HUB_REF(RtBottomUI), HUB_REF(fastGenProgress), HUB_REF(PrgFastGen), HUB_REF(BtnFastGen),
        HUB_REF(FastGenIcon), HUB_REF(TxtFastGenTimeLeft), HUB_REF(PrgFastGenActive), HUB_REF(TxtAngryBoostQty),
        HUB_REF(TxtFastGenBoostQty), HUB_REF(TxtAutoMergeBoostQty), HUB_REF(GOTextAngryQty),
        HUB_REF(GOTextFastGenQty), HUB_REF(GOTextAutoMergeQty), HUB_REF(GOAngryPlus), HUB_REF(GOFastGenPlus),
        HUB_REF(GOAutoMergePlus), HUB_REF(AnimAngryBtn), HUB_REF(AnimFastGenBtn), HUB_REF(GOEffectAngryBtn),
        HUB_REF(GOEffectFastGenBtn), HUB_REF(angryFX), HUB_REF(fasgenFX), HUB_REF(AutoMergeFX),
        HUB_REF(BtnAutoMerge), HUB_REF(BtnLab), HUB_REF(iconLab), HUB_REF(botLab), HUB_REF(TxtBtnLab),
        HUB_REF(SkeLab), HUB_REF(GOBtnLabNotice), HUB_REF(GOBtnSkillNotice), HUB_REF(imgBtnFastGen2),
        HUB_REF(imgBtnFastGen3), HUB_REF(SkeBtnFastGen1), HUB_REF(TxtBtnFastGenUnlock), HUB_REF(GOTextBtnFastGen),
        HUB_REF(SkeBtnAutoMerge), HUB_REF(imgBotAutoMerge), HUB_REF(TxtBtnAutoMergeUnlock), HUB_REF(SkeCloud),
        HUB_REF(stageTimeline), HUB_REF(TfArrowCurrentStage), HUB_REF(TfWaveTimeline), HUB_REF(BtnBossBattle),
        HUB_REF(ImgBossIcon), HUB_REF(SkeTextBossIcon), HUB_REF(ImgTimeline), HUB_REF(TfIconGold),
        HUB_REF(TfIconGem), HUB_REF(TfIconWater), HUB_REF(GOTestZone),
    };
    for (const auto& r : refs) EXPECT_TRUE(r.found(u)) << r.name;
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(u.TxtStagesTimeline[i]) << "stage text " << i;
        EXPECT_TRUE(u.SkeStagesTimeline[i]) << "stage skeleton " << i;
    }
    EXPECT_EQ(u.BGHolder.size(), size_t(HudBuilder::Chapters));
    EXPECT_NE(u.CurrentBackground(), nullptr);  // the chapter's background shows
    EXPECT_FALSE(u.TfToFlip.empty());
    EXPECT_FALSE(u.BtnsUI.empty());  // the buttons shown at start-up were collected
    // Counters show the balances of the fresh save.
    EXPECT_EQ(u.TxtGem->GetText(), std::to_string(DataManager::Instance()->Gem()));
    EXPECT_FALSE(u.TxtGold->GetText().empty());
    // The booster strip is in the scene, hidden until a booster popup shows it.
    auto* strip = eng.FindObjectOfType<Progressbar>(true);
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->GetObject().ActiveSelf());
    EXPECT_EQ(strip->unlocks.size(), size_t(Progressbar::Steps - 1));
    // The notice has somewhere to show.
    EXPECT_TRUE(NoticeUI::Instance()->GOContent && NoticeUI::Instance()->TxtContent);
    EXPECT_TRUE(TutorialController::Instance()->TutContent);
}

TEST_F(BootedGame, EveryPopupIsThereHiddenUnderThePopupLayer) {
    const UIController& u = Hub();
    const Named popups[] = {
        HUB_REF(SettingPanel),     HUB_REF(ShopUIController),  HUB_REF(DronePanel),     HUB_REF(ClaimUnlockPlantPanel),
        HUB_REF(ClaimWinPanel),    HUB_REF(ClaimLosePanel),    HUB_REF(OfflineRewardPanel), HUB_REF(AngryPanel),
        HUB_REF(FastGenPanel),     HUB_REF(ShopPanel),         HUB_REF(RatePanel),      HUB_REF(UnlockSlotPanel),
        HUB_REF(GoldenPlantPanel), HUB_REF(DoubleGemPanel),    HUB_REF(AutoMergePanel), HUB_REF(LoginRewardPanel),
        HUB_REF(RewardPanel),      HUB_REF(MoneyTreePanel),    HUB_REF(MapSelectPanel), HUB_REF(UnlockChapterPanel),
        HUB_REF(LabResearchPanel), HUB_REF(ValueWaterPanel),
    };
    for (const auto& p : popups) EXPECT_TRUE(p.found(u)) << p.name;
    // ...and the skills popup, which the hub holds no reference to, with a tile per skill.
    auto* skills = eng.FindObjectOfType<Skill>(true);
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->skillElements.size(), GamePlayResource::Instance()->SkillGames.size());
    // ...and the missions popup, the achievement announcement and the second slot-unlock layout.
    EXPECT_NE(eng.FindObjectOfType<MissionPanel>(true), nullptr);
    EXPECT_NE(eng.FindObjectOfType<AchievementUnlockPanel>(true), nullptr);
    EXPECT_NE(eng.FindObjectOfType<UnlockSlotGemPanel>(true), nullptr);
    EXPECT_EQ(eng.FindObjectsOfType<PanelUIController>(true).size(), std::size(popups) + 4);
    for (auto* p : eng.FindObjectsOfType<PanelUIController>(true)) {
        EXPECT_EQ(p->GetObject().Parent(), u.GOPopUps) << p->GetObject().Name();
        EXPECT_FALSE(p->GetObject().ActiveSelf()) << p->GetObject().Name();
    }
    EXPECT_FALSE(u.GOPopUps->ActiveSelf());
    EXPECT_FALSE(u.LoadingController->GetObject().ActiveSelf());
}

TEST_F(BootedGame, EveryTemplateIsThereWithWhatItsCopiesUse) {
    const GamePlayResource& res = *GamePlayResource::Instance();
    ASSERT_TRUE(res.PfPlant && res.PfEnemy && res.PfSpawnableItem && res.PfTextGold && res.PfClockProcess);
    EXPECT_TRUE(res.GOGlowTileUI && res.GOEffectMerge && res.GOEffectDie && res.GOImpact && res.GOResourceFly);
    auto* plant = res.PfPlant->GetComponent<PlantController>();
    ASSERT_NE(plant, nullptr);
    EXPECT_TRUE(plant->PfBullet && plant->SkePlant && plant->SkePot && plant->TxtLevel);
    EXPECT_TRUE(plant->TfBullet && plant->TfBullet2 && plant->TfBullet3 && plant->BulletFollowBone);
    EXPECT_TRUE(plant->focusImg && plant->GOEffectAngry && plant->GOEffectGrow && plant->attackRange);
    auto* enemy = res.PfEnemy->GetComponent<EnemyController>();
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(enemy->GOCritEffect);
    EXPECT_TRUE(enemy->GOCritEffect->HasState("Crit"));
    EXPECT_NE(res.PfClockProcess->GetComponent<ClockProcess>(), nullptr);
    EXPECT_NE(res.PfSpawnableItem->GetComponent<SpawnableItem>(), nullptr);
    EXPECT_NE(res.PfTextGold->GetComponent<TextGold>(), nullptr);
}

TEST_F(BootedGame, TheBoardTheTrashCanAndTheQuickBuyButtonAreWired) {
    auto* gpc = GameplayController::Instance();
    ASSERT_EQ(gpc->GridPlants.size(), 12u);
    for (auto* slot : gpc->GridPlants) {
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->PlantHolder && slot->GOLock && slot->TxtPrice && slot->SkeEffect && slot->ellipseRange);
        EXPECT_TRUE(slot->SkeEffect->HasAnimation("buy") && slot->SkeEffect->HasAnimation("unlock_now"));
    }
    EXPECT_GE(gpc->Path.size(), 2u);
    EXPECT_TRUE(gpc->EnemyPool && gpc->currentPlantTemp && gpc->TrashGridPlant);
    auto* can = TrashCan::Instance();
    ASSERT_TRUE(can->SkeTrash && can->Col);
    for (const char* anim : {"start", "none", "click", "end"}) EXPECT_TRUE(can->SkeTrash->HasAnimation(anim)) << anim;
    // A finger on the quick-buy button's point lands on the hub's button.
    const UIController& u = Hub();
    EXPECT_EQ(engine::Input::ObjectUnderPointer(HudBuilder::QuickBuyPoint()), &u.BtnAddPlant->GetObject());
    EXPECT_EQ(SceneWidgets::ScreenCentre(u.BtnAddPlant->GetObject()), HudBuilder::QuickBuyPoint());
}

TEST_F(BootedGame, AMinuteOfPlayLogsNothingTheSceneShouldHaveBrought) {
    eng.RunFor(60, 1.0 / 60);
    EXPECT_EQ(SceneWarnings(), std::vector<std::string>{});
}

TEST_F(BootedGame, TheScriptedPlayerBuysAndMergesThroughTheScreen) {
    auto* gpc = GameplayController::Instance();
    auto* player = gpc->GetObject().AddComponent<AutoPlay>();
    const std::string goldShown = Hub().TxtGold->GetText();
    eng.RunFor(60, 1.0 / 60);
    EXPECT_GT(player->Bought(), 0);
    EXPECT_EQ(player->Bought(), player->Taps());  // taps only when the gold allows, and each buys
    EXPECT_GT(player->Merged(), 0);
    EXPECT_NE(Hub().TxtGold->GetText(), goldShown);
    EXPECT_TRUE(Log::Contains("[AutoPlay] gold counter shows"));
    // The sixth slot: bought for gold through its popup, opened once its timer ran out.
    EXPECT_GE(player->SlotTaps(), 2);
    EXPECT_EQ(DataManager::Instance()->GD().SlotUnlockedCount, 6);
    EXPECT_EQ(SceneWarnings(), std::vector<std::string>{});
}

TEST_F(BootedGame, TheSmallerPiecesOfTheInterfaceAreInTheGame) {
    struct Piece {
        const char* name;
        size_t count;
    };
    const Piece pieces[] = {
        {"UserClassifyData", eng.FindObjectsOfType<UserClassifyData>(true).size()},
        {"NotificationController", eng.FindObjectsOfType<NotificationController>(true).size()},
        {"TutorialItem", eng.FindObjectsOfType<TutorialItem>(true).size()},
        {"ActiveGameObject", eng.FindObjectsOfType<ActiveGameObject>(true).size()},
        {"DelayObjOnEnable", eng.FindObjectsOfType<DelayObjOnEnable>(true).size()},
        {"FastGenSke", eng.FindObjectsOfType<FastGenSke>(true).size()},
        {"InteractableButton", eng.FindObjectsOfType<InteractableButton>(true).size()},
        {"PopupUI", eng.FindObjectsOfType<PopupUI>(true).size()},
        {"SkillUpgrade", eng.FindObjectsOfType<SkillUpgrade>(true).size()},
        {"ToggleButton", eng.FindObjectsOfType<ToggleButton>(true).size()},
        {"UpdateTimeScale", eng.FindObjectsOfType<UpdateTimeScale>(true).size()},
    };
    for (const auto& p : pieces) EXPECT_GE(p.count, 1u) << p.name;
    EXPECT_EQ(eng.FindObjectsOfType<ToggleButton>(true).size(), 3u);  // sound, music, vibration
#ifdef GARDEN_TESTER_BUILD
    EXPECT_EQ(eng.FindObjectsOfType<CheatZoneController>(true).size(), 1u);  // tester builds only
#endif
}

// ---- progress screens: lab, missions and achievements, the chapter map
TEST_F(BootedGame, TheProgressScreensAreBuiltWithTheirRowsAndOpenFromTheHeadsUp) {
    UIController& u = Hub();
    ASSERT_NE(u.LabResearchPanel, nullptr);
    ASSERT_TRUE(u.LabResearchPanel->labManual && u.LabResearchPanel->labAuto);
    EXPECT_TRUE(u.LabResearchPanel->labManual->isManual);
    EXPECT_FALSE(u.LabResearchPanel->labAuto->isManual);
    EXPECT_TRUE(u.LabResearchPanel->labManual->btnResearch && u.LabResearchPanel->labManual->btnSkipFree);

    auto* missions = eng.FindObjectOfType<MissionPanel>(true);
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->DailyMissions.size(), size_t(MissionPanel::MissionCount));
    EXPECT_EQ(missions->Achievements.size(), 8u);  // three plant lines and five more kinds
    ASSERT_EQ(u.MapSelectPanel->Maps.size(), GamePlayResource::Instance()->MapData.size() + 1);
    EXPECT_TRUE(u.MapSelectPanel->srev);

    // The heads-up buttons open them; the map centres the player's chapter.
    auto tap = [&](const char* name) {
        engine::Object* b = u.Canvas->FindChild(name);
        ASSERT_NE(b, nullptr) << name;
        b->GetComponent<engine::Button>()->OnClick().Invoke();
    };
    tap("BtnMission");
    EXPECT_TRUE(missions->IsOpen);
    EXPECT_EQ(missions->DailyMissions[0]->GetObject().ActiveSelf(), !DataManager::Instance()->GD().DailyMission.empty());
    missions->OnClose();
    eng.RunFor(1);
    tap("BtnMap");
    EXPECT_TRUE(u.MapSelectPanel->IsOpen);
    eng.RunFor(1);
    EXPECT_EQ(u.MapSelectPanel->CurrentMapIndex, DataManager::Instance()->Chapter());
    EXPECT_EQ(u.MapSelectPanel->TxtMapName->GetText(),
              GamePlayResource::Instance()->MapData[size_t(DataManager::Instance()->Chapter())].Name);
    u.MapSelectPanel->OnClose();
    eng.RunFor(1);
    EXPECT_EQ(SceneWarnings(), std::vector<std::string>{});
}
