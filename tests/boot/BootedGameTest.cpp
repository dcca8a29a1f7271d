/*
 * Boots the real game once per test and checks that the game scene is complete, wired together and
 * playable. The fixture leaves a running engine, and the tests reach the scene through the
 * managers' Instance() calls, with Hub() as the way in to the heads-up display and its popups.
 * Some tests only compare references, while others act through pointer taps, button presses or the
 * AutoPlay component and then advance the engine, because popups, ads and scene loads need
 * simulated time to finish. Log, save file, balances and time scale are shared by everything in a
 * booted game, so the order of steps within a test matters. Several tests end with
 * SceneWarnings(), which turns the log into a list that must be empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "ads/BannerGoogleAdmob.h"
#include "ads/NativeConfig.h"
#include "ads/UserClassifyData.h"
#include "sdk/NuboAdsController.h"
#include "sdk/NuboAdsIcon.h"
#include "sdk/NuboInterstitialAds.h"
#include "sdk/NuboVideoAds.h"
#include "ads/AdsButtonController.h"
#include "ads/AdsController.h"
#include "engine/DataFolder.h"
#include "engine/Device.h"
#include "engine/FileUtil.h"
#include "services/LocalAttribution.h"
#include "support/BootKit.h"
#include "support/AdsKit.h"
#include "notifications/AndroidPermissionController.h"
#include "notifications/NotificationController.h"
#include "notifications/PushNotificationController.h"
#include "tutorial/TutorialItem.h"
#include "tutorial/TutorialCanvas.h"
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
#include "ads/AdmobAdsController.h"
#include "ads/AdsLoading.h"
#include "ads/GDPRController.h"
#include "ads/NativeAdsController.h"
#include "boot/BootScenes.h"
#include "ui/popups/ClaimUnlockPlantPanel.h"
#include "boot/HudBuilder.h"
#include "boot/SceneNames.h"
#include "boot/SceneWidgets.h"
#include "analytics/FirebaseUserData.h"
#include "data/AdsGate.h"
#include "data/BoardReader.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "engine/FileUtil.h"
#include "data/GamePlayResource.h"
#include "data/PlayerAdClass.h"
#include "data/PopupHost.h"
#include "data/TutorialState.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "data/CollapsibeBannerConfig.h"
#include "engine/JsonUtil.h"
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
#include "support/NotificationKit.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"
#include "support/TutorialKit.h"
#include "support/EventQueueKit.h"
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
#include "ui/SimpleRecyclingScrollView.h"
#include "ui/UIController.h"
#include "ui/popups/AngryPanel.h"
#include "ui/popups/AutoMergePanel.h"
#include "ui/popups/ClaimLosePanel.h"
#include "ui/popups/ClaimUnlockPlantPanel.h"
#include "ui/popups/ChooseProgressPanel.h"
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/FeedbackPanel.h"
#include "ui/popups/DoubleGemPanel.h"
#include "ui/popups/DoubleRichPanel.h"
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
#include "ui/popups/SlowDownPanel.h"
#include "ui/popups/ShopUIController.h"
#include "ui/popups/UnlockChapterPanel.h"
#include "ui/popups/UnlockSlotPanel.h"
#include "ui/popups/ValueWaterPanel.h"
#include "ui/popups/ValueGemPanel.h"
#include "ui/popups/GemShopHandler.h"
#include "ui/popups/PlantShopScrollView.h"
#include "ui/popups/PlantShopScrollerController.h"
#include "ui/popups/ShopPlantItem.h"
#include "ui/popups/WaterShopHandler.h"
#include "engine/Button.h"

using engine::Log;
using services::Services;

namespace {

// The real start-up chain on a fresh data folder, run until the game scene plays on its own.
struct BootedGame : bootkit::BootedGameTest {
    // Looks the hub up on each call and dereferences it unchecked, so it may be called only while
    // a game scene with its UIController is loaded.
    UIController& Hub() const { return *UIController::Instance(); }
};

// The copy is changed in place and returned, so the caller's text keeps its case. The lambda takes
// unsigned char because std::tolower is undefined for negative values, which a plain char can hold
// for bytes above 127.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Warnings about something the scene should have brought.
std::vector<std::string> SceneWarnings() {
    // Matching is done on a lower-case copy, but the original text is collected, so a failing
    // comparison with an empty list prints the warnings as they were logged.
    std::vector<std::string> out;
    for (const auto& line : Log::Lines()) {
        // Relies on the log levels being ordered by severity: anything below Warning is skipped,
        // and warnings and errors go on to the text match.
        if (line.level < engine::LogLevel::Warning) continue;
        const std::string t = Lower(line.text);
        // Position of the first "no ", used below to require "popup" somewhere after it. "No
        // SettingPanel popup" matches, with "no " at 0 and "popup" at 16; "popup has no owner"
        // does not, because the search starts at 10 and finds no popup from there on.
        const size_t no = t.find("no ");
        if (t.find("missing") != std::string::npos || t.find("not bound") != std::string::npos ||
            t.find("no animation") != std::string::npos || t.find("no skeleton") != std::string::npos ||
            (no != std::string::npos && t.find("popup", no) != std::string::npos) ||
            t.find("no audio clip") != std::string::npos)
            out.push_back(line.text);
    }
    return out;
}

// A label with a question to put to the hub. Keeping the question as a function lets one loop
// check fields of different types and name the one that is unset.
struct Named {
    const char* name;
    std::function<bool(const UIController&)> found;
};
// A macro because the field's name is needed both as text and as code: HUB_REF(TxtGold) becomes
// the label "TxtGold" and a lambda returning bool(u.TxtGold). The explicit bool conversion covers
// both handles and raw pointers.
#define HUB_REF(field) Named{#field, [](const UIController& u) { return bool(u.field); }}

}  // namespace

TEST_F(BootedGame, TheGameScenesManagersAreThere) {
    // Fatal on purpose, since the next line reads the scene at index 0. A count of one also shows
    // that the scenes used during loading have been unloaded.
    ASSERT_EQ(eng.Scenes().LoadedCount(), 1u);
    EXPECT_EQ(eng.Scenes().LoadedAt(0)->Name(), SceneNames::Game);
    // The bus came with the bootstrap scene and outlived it.
    ASSERT_NE(MessageManager::Instance(), nullptr);
    // Being non-null is not enough here: an object carried over from another scene must also be
    // active, along with its parents.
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
    // The checks on the sound controller go from outside in, each one fatal, because each
    // following line dereferences what the one before it proved: the controller, its sources, then
    // the clip.
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->BGM && sound->Sound && sound->Sound2);
    ASSERT_NE(sound->BGM->Clip(), nullptr);
    EXPECT_EQ(sound->BGM->Clip()->name, "BGM1");
    EXPECT_TRUE(sound->BGM->IsPlaying());
    // Clips are looked up by exact name, so renaming one in the scene shows up here with the name
    // that no longer resolves.
    for (const char* clip : {"BGM1", "bgBoss", "Arlam", "button", "coin", "gem", "flower_pot_land", "merge_success",
                             "hit", "skill_crit", "skill_freeze", "skill_slow", "win_wave", "win_stage", "unlock_plant"})
        EXPECT_NE(sound->GetAudioClipByName(clip), nullptr) << clip;
}

// The references are checked with non-fatal expectations, so a single run lists all the unset ones
// by name instead of stopping at the first.
TEST_F(BootedGame, EveryHeadsUpElementIsThere) {
    const UIController& u = Hub();
    // A new scene reference on the hub is covered only once it is added to this table; nothing
    // collects the fields automatically.
    const Named refs[] = {
        HUB_REF(TfHand), HUB_REF(TxtLabTime), HUB_REF(SkeChangePlant), HUB_REF(GOPopUps), HUB_REF(TxtGold),
        HUB_REF(TxtGem), HUB_REF(TxtWater), HUB_REF(Canvas), HUB_REF(LoadingController), HUB_REF(mainCamera),
        HUB_REF(grey), HUB_REF(bullets), HUB_REF(texts), HUB_REF(spawSomething), HUB_REF(CanvasScaler),
        HUB_REF(gemObject), HUB_REF(waterObject), HUB_REF(BtnBird), HUB_REF(BtnShop), HUB_REF(BtnWatchGem),
        HUB_REF(BtnShopPlant), HUB_REF(BtnAddGem), HUB_REF(BtnAddPlant), HUB_REF(BtnAngry),
        HUB_REF(TxtQuickBuyPlantCost), HUB_REF(TxtQuickBuyPlantLevel), HUB_REF(ImgQuickBuyPlantIcon),
        HUB_REF(AnimSuccess), HUB_REF(AnimDefeat), HUB_REF(AnimWarningBoss), HUB_REF(TrHand), HUB_REF(TfDrone),
        HUB_REF(TxtAngryTime), HUB_REF(TxtAutoMergeTime), HUB_REF(angryTimeBgObj), HUB_REF(GOHandTapQuickBuy),
        HUB_REF(btnXCoin), HUB_REF(BtnSlowDown),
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
        HUB_REF(TfIconGem), HUB_REF(TfIconWater), HUB_REF(GOTestZone), HUB_REF(BtnSkill),
    };
    for (const auto& r : refs) EXPECT_TRUE(r.found(u)) << r.name;
    // The stage markers are kept in arrays of five, so they are checked by index and the message
    // tells which position is empty.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(u.TxtStagesTimeline[i]) << "stage text " << i;
        EXPECT_TRUE(u.SkeStagesTimeline[i]) << "stage skeleton " << i;
    }
    // One background holder per chapter: adding a chapter to HudBuilder without a holder, or the
    // other way round, fails here.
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
    // The unlock marks number one fewer than the steps, so the two must be changed together.
    EXPECT_EQ(strip->unlocks.size(), size_t(Progressbar::Steps - 1));
    // The notice has somewhere to show.
    EXPECT_TRUE(NoticeUI::Instance()->GOContent && NoticeUI::Instance()->TxtContent);
    EXPECT_TRUE(TutorialController::Instance()->TutContent);
}

TEST_F(BootedGame, EveryPopupIsThereHiddenUnderThePopupLayer) {
    const UIController& u = Hub();
    // Popups the hub holds a reference to. Those it does not hold are looked up by type further
    // down, and the total is checked after both groups.
    const Named popups[] = {
        HUB_REF(SettingPanel),     HUB_REF(ShopUIController),  HUB_REF(DronePanel),     HUB_REF(ClaimUnlockPlantPanel),
        HUB_REF(ClaimWinPanel),    HUB_REF(ClaimLosePanel),    HUB_REF(OfflineRewardPanel), HUB_REF(AngryPanel),
        HUB_REF(FastGenPanel),     HUB_REF(ShopPanel),         HUB_REF(RatePanel),      HUB_REF(UnlockSlotPanel),
        HUB_REF(GoldenPlantPanel), HUB_REF(DoubleGemPanel),    HUB_REF(AutoMergePanel), HUB_REF(LoginRewardPanel),
        HUB_REF(RewardPanel),      HUB_REF(MoneyTreePanel),    HUB_REF(MapSelectPanel), HUB_REF(UnlockChapterPanel),
        HUB_REF(LabResearchPanel), HUB_REF(ValueWaterPanel),  HUB_REF(ValueGemPanel),
        HUB_REF(DoubleRichPanel),  HUB_REF(SlowDownPanel),     HUB_REF(SkillPanel),
    };
    for (const auto& p : popups) EXPECT_TRUE(p.found(u)) << p.name;
    // The skills popup has a tile per skill.
    auto* skills = u.SkillPanel.Get();
    ASSERT_NE(skills, nullptr);
    // The tile count is compared with the skill table and not with a fixed number, so adding a
    // skill to the table requires a tile for it in the popup.
    EXPECT_EQ(skills->skillElements.size(), GamePlayResource::Instance()->SkillGames.size());
    // ...and those the hub holds no reference to: feedback (opened from the rate prompt) and the
    // progress restore.
    EXPECT_NE(eng.FindObjectOfType<FeedbackPanel>(true), nullptr);
    EXPECT_NE(eng.FindObjectOfType<ChooseProgressPanel>(true), nullptr);
    // ...and the missions popup, the achievement announcement and the second slot-unlock layout.
    EXPECT_NE(eng.FindObjectOfType<MissionPanel>(true), nullptr);
    EXPECT_NE(eng.FindObjectOfType<AchievementUnlockPanel>(true), nullptr);
    EXPECT_NE(eng.FindObjectOfType<UnlockSlotGemPanel>(true), nullptr);
    // The 26 popups in the table plus the five found by type above make 31. A new popup must be
    // added to the table, or raise the 5 if the hub does not refer to it; a popup built twice also
    // breaks the sum.
    EXPECT_EQ(eng.FindObjectsOfType<PanelUIController>(true).size(), std::size(popups) + 5);
    for (auto* p : eng.FindObjectsOfType<PanelUIController>(true)) {
        // Besides being hidden itself, each popup must hang directly under the common layer, which
        // is what lets the layer's own state, checked after the loop, cover all of them.
        EXPECT_EQ(p->GetObject().Parent(), u.GOPopUps) << p->GetObject().Name();
        EXPECT_FALSE(p->GetObject().ActiveSelf()) << p->GetObject().Name();
    }
    EXPECT_FALSE(u.GOPopUps->ActiveSelf());
    EXPECT_FALSE(u.LoadingController->GetObject().ActiveSelf());
}

// Each popup with a flag of its own answers the collapsible-banner query with the master switch
// and that flag; the switch alone or the flag alone is not enough.
TEST_F(BootedGame, ThePopupsWithABannerFlagAnswerTheCollapsibleBannerQuery) {
    const UIController& u = Hub();
    struct Case {
        const char* name;
        const PanelUIController* popup;
        // A pointer to a data member: it names which flag of the configuration belongs to the
        // popup without holding a value, so the loop can set that flag on the live configuration.
        bool CollapsibeBannerConfig::*flag;
    };
    const Case cases[] = {
        {"LoginRewardPanel", u.LoginRewardPanel.Get(), &CollapsibeBannerConfig::reciveDailyReward},
        {"OfflineRewardPanel", u.OfflineRewardPanel.Get(), &CollapsibeBannerConfig::reciveOfflineEarning},
        {"ShopPanel", u.ShopPanel.Get(), &CollapsibeBannerConfig::closeShopPopup},
        {"SettingPanel", u.SettingPanel.Get(), &CollapsibeBannerConfig::closeSettingPopup},
        {"ShopUIController", u.ShopUIController.Get(), &CollapsibeBannerConfig::closePlantStorePopup},
        {"AngryPanel", u.AngryPanel.Get(), &CollapsibeBannerConfig::closeAngryBoostPopup},
        {"DoubleRichPanel", u.DoubleRichPanel.Get(), &CollapsibeBannerConfig::closeX2BoostPopup},
        {"FastGenPanel", u.FastGenPanel.Get(), &CollapsibeBannerConfig::closeGenPlantBoostPopup},
        {"AutoMergePanel", u.AutoMergePanel.Get(), &CollapsibeBannerConfig::closeAutoMergePopup},
        {"ClaimUnlockPlantPanel", u.ClaimUnlockPlantPanel.Get(), &CollapsibeBannerConfig::closeUnlockNewPlantPopup},
        {"UnlockSlotPanel", u.UnlockSlotPanel.Get(), &CollapsibeBannerConfig::closeUnlockSlotPopup},
        {"MoneyTreePanel", u.MoneyTreePanel.Get(), &CollapsibeBannerConfig::closeLuckyMoneyPopup},
        {"DronePanel", u.DronePanel.Get(), &CollapsibeBannerConfig::closeFairyBonusPopup},
    };
    // A reference, not a copy: the popups must see each change made here on their next query.
    CollapsibeBannerConfig& config = GamePlayResource::Instance()->collapsibeBannerConfig;
    for (const Case& c : cases) {
        ASSERT_NE(c.popup, nullptr) << c.name;
        // Starts each case from the defaults, so a flag set for the previous popup cannot make
        // this one answer true.
        config = CollapsibeBannerConfig{};
        config.useCollapsibeBanner = true;
        EXPECT_FALSE(c.popup->ignoreDisplayCollapsibleBanner()) << c.name << ": switch without the flag";
        // Member access binds tighter than .*, so this reads as config.*(c.flag) and sets the one
        // flag named by the case.
        config.*c.flag = true;
        EXPECT_TRUE(c.popup->ignoreDisplayCollapsibleBanner()) << c.name;
        config.useCollapsibeBanner = false;
        EXPECT_FALSE(c.popup->ignoreDisplayCollapsibleBanner()) << c.name << ": flag without the switch";
    }
    // A popup without a flag answers false whatever is set.
    config.useCollapsibeBanner = true;
    // These flags belong to the shop, offline reward and slot popups. With the master switch on as
    // well, a popup that read somebody else's flag would answer true here.
    config.closeShopPopup = config.reciveOfflineEarning = config.closeUnlockSlotPopup = true;
    EXPECT_FALSE(u.RatePanel->ignoreDisplayCollapsibleBanner());
}

TEST_F(BootedGame, EveryTemplateIsThereWithWhatItsCopiesUse) {
    const GamePlayResource& res = *GamePlayResource::Instance();
    // Fatal because the component lookups below go through these templates; the effects on the
    // next line are not dereferenced, so a missing one only gets reported.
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
    // Looks for the state by name in the animator, which fails even when the effect object is
    // present but was built without its critical-hit animation.
    EXPECT_TRUE(enemy->GOCritEffect->HasState("Crit"));
    EXPECT_NE(res.PfClockProcess->GetComponent<ClockProcess>(), nullptr);
    EXPECT_NE(res.PfSpawnableItem->GetComponent<SpawnableItem>(), nullptr);
    EXPECT_NE(res.PfTextGold->GetComponent<TextGold>(), nullptr);
}

TEST_F(BootedGame, TheFeatureTutorialsHaveTheirStepsAndPressTheButtonsTheyStandFor) {
    const TutorialController& tut = *TutorialController::Instance();
    const UIController& ui = *UIController::Instance();
    auto ids = [](const TutorialController::Steps& steps) {
        std::vector<std::string> out;
        for (const auto& s : steps) out.push_back(s ? s->ID : "<none>");
        return out;
    };
    using V = std::vector<std::string>;
    // Whole lists are compared, so a missing step, an extra one and a wrong order all fail.
    EXPECT_EQ(ids(tut.AngryTuts), (V{"AngryTut1", "AngryTut2"}));
    EXPECT_EQ(ids(tut.FastGenTuts), (V{"FastGenTut1", "FastGenTut2"}));
    EXPECT_EQ(ids(tut.AutoMergeTuts), (V{"AutoMergeTut1", "AutoMergeTut2"}));
    EXPECT_EQ(ids(tut.DoubleRichTuts), (V{"DoubleRichTut1", "DoubleRichTut2"}));
    EXPECT_EQ(ids(tut.FairyTuts), (V{"FairyTut1", "FairyTut2"}));
    EXPECT_EQ(ids(tut.LabTuts), (V{"LabTut1", "LabTut2", "LabTut3"}));
    EXPECT_EQ(ids(tut.LabAutoTuts), (V{"LabAutoTut1", "LabAutoTut2", "LabAutoTut3"}));
    // The skill tutorial has no steps in the scene, and that is the expected state; adding steps
    // means updating this line and the list of tutorials below.
    EXPECT_TRUE(tut.SkillTuts.empty());
    for (const auto* steps : {&tut.AngryTuts, &tut.FastGenTuts, &tut.AutoMergeTuts, &tut.DoubleRichTuts, &tut.FairyTuts,
                              &tut.LabTuts, &tut.LabAutoTuts})
        for (const auto& s : *steps) {
            ASSERT_TRUE(s);
            EXPECT_TRUE(s->BtnClick) << s->ID;
            EXPECT_FALSE(s->GetObject().ActiveInHierarchy()) << s->ID;  // templates stay hidden
            // rfind with start position 0 can match only at the very beginning, so this is a
            // prefix test: "TUT_X" gives 0, while "MY_TUT_X" gives npos.
            EXPECT_EQ(s->TextTut.rfind("TUT_", 0), 0u) << s->ID;
        }
    // From here on identity is compared, not mere presence. A tutorial that held a copy of a
    // button, or another popup's button, would pass a null check yet guide the player to the wrong
    // place.
    EXPECT_EQ(tut.btnAngry.Get(), ui.BtnAngry.Get());
    EXPECT_EQ(tut.btnAngryFree.Get(), ui.AngryPanel->BtnAngryFree.Get());
    EXPECT_EQ(tut.btnXCoin.Get(), ui.btnXCoin.Get());
    EXPECT_EQ(tut.btnXCoinFree.Get(), ui.DoubleRichPanel->BtnDoubleRichFree.Get());
    EXPECT_EQ(tut.btnFG.Get(), ui.BtnFastGen.Get());
    EXPECT_EQ(tut.btnFGFree.Get(), ui.FastGenPanel->BtnFree.Get());
    EXPECT_EQ(tut.btnAutoM.Get(), ui.BtnAutoMerge.Get());
    EXPECT_EQ(tut.btnAutoMFree.Get(), ui.AutoMergePanel->BtnAutoMergeFree.Get());
    EXPECT_EQ(tut.btnLab.Get(), ui.BtnLab.Get());
    // Both lab tutorial buttons come from the manual research line, not the automatic one.
    EXPECT_EQ(tut.btnLabRS.Get(), ui.LabResearchPanel->labManual->btnResearch.Get());
    EXPECT_EQ(tut.btnLabFree.Get(), ui.LabResearchPanel->labManual->btnSkipFree.Get());
}

TEST_F(BootedGame, TheTestAreaHoldsALongListOnAFewReusedRows) {
    const UIController& u = Hub();
    engine::Object* view = u.GOTestZone->FindChild("TestRowList");
    ASSERT_NE(view, nullptr);
    auto* list = view->GetComponent<SimpleRecyclingScrollView>();
    ASSERT_NE(list, nullptr);
    // The area is inactive after boot, so it is switched on and given one frame before the pooled
    // rows are read.
    u.GOTestZone->SetActive(true);  // hidden until a developer opens it
    eng.RunFrames(1);
    // A window of 300 on rows of 100 with two spare: five row objects for a hundred rows.
    ASSERT_EQ(list->pooledItems.size(), 5u);
    EXPECT_EQ(list->pooledItems[0]->GetObject().GetComponentInChildren<engine::Text>()->GetText(), "Item 0");
    EXPECT_EQ(list->pooledItems[4]->GetObject().GetComponentInChildren<engine::Text>()->GetText(), "Item 4");
    // The content is as tall as all the rows together, 100 rows of 100 = 10000, although only five
    // row objects exist. The scroll range depends on this height, not on the size of the pool.
    EXPECT_FLOAT_EQ(list->content->SizeDelta().y, 10000);
}

TEST_F(BootedGame, TheBoardTheTrashCanAndTheQuickBuyButtonAreWired) {
    tutorial_kit::PlayFirstPlay(eng);  // the heads-up display answers once the first play is over
    ASSERT_TRUE(DataManager::Instance()->DoneHardTut());
    auto* gpc = GameplayController::Instance();
    // Fatal, so the loop does not run over a board of the wrong size. The same twelve appears as
    // the slot limit in the cloud copy test.
    ASSERT_EQ(gpc->GridPlants.size(), 12u);
    for (auto* slot : gpc->GridPlants) {
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->PlantHolder && slot->GOLock && slot->TxtPrice && slot->SkeEffect && slot->ellipseRange);
        // The animations are asked for by name because a skeleton can be bound and still lack
        // them.
        EXPECT_TRUE(slot->SkeEffect->HasAnimation("buy") && slot->SkeEffect->HasAnimation("unlock_now"));
    }
    // Two points are the least that make a path with a direction.
    EXPECT_GE(gpc->Path.size(), 2u);
    EXPECT_TRUE(gpc->EnemyLayer && gpc->currentPlantTemp && gpc->TrashGridPlant);
    auto* can = TrashCan::Instance();
    ASSERT_TRUE(can->SkeTrash && can->Col);
    for (const char* anim : {"start", "none", "click", "end"}) EXPECT_TRUE(can->SkeTrash->HasAnimation(anim)) << anim;
    // A finger on the quick-buy button lands on the hub's button: at its built point, or raised
    // with the bottom bar once the banner shows after the first play.
    const UIController& u = Hub();
    // The centre is taken from the present layout, not from the built position, so the hit test
    // below still aims at the button when the bottom bar has been raised.
    const engine::Vec2 at = SceneWidgets::ScreenCentre(u.BtnAddPlant->GetObject());
    // Compares addresses: the topmost object at that point must be the button itself, so an
    // invisible overlay or a child that catches the pointer fails the test.
    EXPECT_EQ(engine::Input::ObjectUnderPointer(at), &u.BtnAddPlant->GetObject());
    EXPECT_FLOAT_EQ(at.x, HudBuilder::QuickBuyPoint().x);
    EXPECT_GE(at.y, HudBuilder::QuickBuyPoint().y);
}

TEST_F(BootedGame, AMinuteOfPlayLogsNothingTheSceneShouldHaveBrought) {
    // About 3600 ticks at 1/60 of a second. The log is not cleared first, so lines still in it
    // from the start-up are judged as well.
    eng.RunFor(60, 1.0 / 60);
    EXPECT_EQ(SceneWarnings(), std::vector<std::string>{});
}

TEST_F(BootedGame, TheScriptedPlayerBuysAndMergesThroughTheScreen) {
    auto* gpc = GameplayController::Instance();
    // The scripted player is a component on the gameplay object, so it runs with the engine's
    // frames; nothing below calls it except to read its counters.
    auto* player = gpc->GetObject().AddComponent<AutoPlay>();
    // Kept as a text copy before the run; the later comparison only asks that the counter on
    // screen changed, not what it shows.
    const std::string goldShown = Hub().TxtGold->GetText();
    eng.RunFor(120, 1.0 / 60);  // the first play's steps, then play
    // The first play went through the screen: its buy steps tapped, the merge and the move dragged.
    EXPECT_TRUE(DataManager::Instance()->DoneHardTut());
    EXPECT_GE(player->TutorialTaps(), 4);
    for (const char* id : {"HardTut1", "HardTut2", "HardTut6", "HardTut7"})
        EXPECT_TRUE(Log::Contains(std::string("[AutoPlay] taps the tutorial step ") + id)) << id;
    EXPECT_GT(player->Bought(), 0);
    // Ties two counters together: a tap that bought nothing, for instance for lack of gold or
    // because something covered the button, would leave Taps() ahead of Bought().
    EXPECT_EQ(player->Bought(), player->Taps());  // taps only when the gold allows, and each buys
    EXPECT_GT(player->Merged(), 0);
    EXPECT_NE(Hub().TxtGold->GetText(), goldShown);
    EXPECT_TRUE(Log::Contains("[AutoPlay] gold counter shows"));
    // The sixth slot: bought for gold through its popup, opened once its timer ran out.
    EXPECT_GE(player->SlotTaps(), 2);
    // Confirms in the game state what the taps were for: counting SlotTaps() alone would pass even
    // if the popup had taken the taps and opened no slot.
    EXPECT_EQ(DataManager::Instance()->GD().SlotUnlockedCount, 6);
    EXPECT_EQ(SceneWarnings(), std::vector<std::string>{});
}

TEST_F(BootedGame, TheSmallerPiecesOfTheInterfaceAreInTheGame) {
    struct Piece {
        const char* name;
        size_t count;
    };
    // The counts are taken while the table is built, with inactive objects included, because many
    // of these pieces sit in hidden popups or zones.
    const Piece pieces[] = {
        {"UserClassifyData", eng.FindObjectsOfType<UserClassifyData>(true).size()},
        {"BannerGoogleAdmob", eng.FindObjectsOfType<BannerGoogleAdmob>(true).size()},
        {"NativeConfig", eng.FindObjectsOfType<NativeConfig>(true).size()},
        {"NuboAdsController", eng.FindObjectsOfType<Rova::Ads::NuboAdsController>(true).size()},
        {"NuboAdsIcon", eng.FindObjectsOfType<Rova::Ads::NuboAdsIcon>(true).size()},
        {"NuboInterstitialAds", eng.FindObjectsOfType<Rova::Ads::NuboInterstitialAds>(true).size()},
        {"NuboVideoAds", eng.FindObjectsOfType<Rova::Ads::NuboVideoAds>(true).size()},
        {"NotificationController", eng.FindObjectsOfType<NotificationController>(true).size()},
        {"PushNotificationController", eng.FindObjectsOfType<PushNotificationController>(true).size()},
        {"AndroidPermissionController", eng.FindObjectsOfType<AndroidPermissionController>(true).size()},
        {"TutorialItem", eng.FindObjectsOfType<TutorialItem>(true).size()},
        {"ActiveGameObject", eng.FindObjectsOfType<ActiveGameObject>(true).size()},
        {"DelayObjOnEnable", eng.FindObjectsOfType<DelayObjOnEnable>(true).size()},
        {"FastGenSke", eng.FindObjectsOfType<FastGenSke>(true).size()},
        {"InteractableButton", eng.FindObjectsOfType<InteractableButton>(true).size()},
        {"PopupUI", eng.FindObjectsOfType<PopupUI>(true).size()},
        {"SkillUpgrade", eng.FindObjectsOfType<SkillUpgrade>(true).size()},
        {"ToggleButton", eng.FindObjectsOfType<ToggleButton>(true).size()},
        {"UpdateTimeScale", eng.FindObjectsOfType<UpdateTimeScale>(true).size()},
        {"ShopPlantItem", eng.FindObjectsOfType<ShopPlantItem>(true).size()},
        {"GemShopHandler", eng.FindObjectsOfType<GemShopHandler>(true).size()},
        {"WaterShopHandler", eng.FindObjectsOfType<WaterShopHandler>(true).size()},
        {"TutorialCanvas", eng.FindObjectsOfType<TutorialCanvas>(true).size()},
    };
    // At least one is asked for, not an exact number, so further copies of a piece in the scene do
    // not break the test; only the exact counts below do that.
    for (const auto& p : pieces) EXPECT_GE(p.count, 1u) << p.name;
    EXPECT_EQ(eng.FindObjectsOfType<ToggleButton>(true).size(), 3u);  // sound, music, vibration
#ifdef GARDEN_TESTER_BUILD
    EXPECT_EQ(eng.FindObjectsOfType<CheatZoneController>(true).size(), 1u);  // tester builds only
#endif
}

TEST_F(BootedGame, TheDeviceIdAndTheCheatZonesAreInTesterBuildsOnly) {
    const std::string id = engine::Device::UniqueId();
    // The log checks below search for this id, and an empty one would make them meaningless, so
    // the test stops here.
    ASSERT_FALSE(id.empty());
    const UIController& u = Hub();
    // The presence of this field tells the two builds apart: a tester build must have it under the
    // zone, and a release build must not have built it at all.
    engine::Object* levelField = u.GOGameplayTestZone->FindChild("InputFieldLevel");
#ifdef GARDEN_TESTER_BUILD
    EXPECT_TRUE(Log::Contains("Device id " + id));
    EXPECT_NE(levelField, nullptr);
#else
    // Searches for the bare id, without the wording around it, so a log line of any form that
    // holds it fails in a release build.
    EXPECT_FALSE(Log::Contains(id)) << "no device id in release logs";
    EXPECT_EQ(levelField, nullptr);
    for (const auto* zone : {&u.GOTestZone, &u.GOWinZone, &u.GOLoseZone, &u.GOGameplayTestZone})
        EXPECT_FALSE((*zone)->ActiveInHierarchy());
#endif
}

TEST_F(BootedGame, KeepingACloudCopyBacksUpTheDeviceRecordAppliesTheCopyInRangeAndReloadsTheGame) {
    auto* dm = DataManager::Instance();
    // Written straight into the game data, which saves nothing by itself. The gem change two lines
    // down writes the record, so it has to come after these two.
    dm->GD().LoginRewardDay30 = 15;
    dm->GD().LoginChestDay = 15;  // the device's day-15 chest waits
    dm->SetGem(40);  // saves
    auto* restore = eng.FindObjectOfType<ChooseProgressPanel>(true);
    ASSERT_NE(restore, nullptr);
    // The raw text on disk before anything is restored. It is compared with the backup later,
    // which must be the device's record and not the cloud's.
    const std::string before = engine::FileUtil::ReadAllText(DataFactory::Instance()->dataPath);

    // A cloud copy as the cloud sends it: one plant beyond the tables, a negative booster count,
    // a short board and too many slots; the lab record is missing.
    FirebaseUserData fud;
    ASSERT_TRUE(FirebaseUserData::FromJsonText(
        R"({"Gold": 1500.5, "Gem": 77, "Stage": 12, "Angry": 3, "FastGen": -4, "AutoMerge": 2,
            "HighestPlantLevel": 9, "RemoveAds": true, "GridPlant": [0, 5, -1, 9999], "SlotUnlock": 40, "Key": 3,
            "LoginRewardDay7": 2, "LoginRewardDay30": 11, "DoneLabTut": true})",
        fud));
    // Writes the copy back to text to show that the field keeps its cloud name, RemoveAds,
    // although the game data calls it PermRemoveAds.
    EXPECT_NE(engine::JsonUtil::ToText(fud).find(R"("RemoveAds":true)"), std::string::npos);
    // Filling the popup also opens it, as the next line checks; from then on it holds the cloud
    // copy until the player chooses.
    restore->SetupData(fud);
    ASSERT_TRUE(restore->IsOpen);
    EXPECT_EQ(restore->TxtGemCurrent->GetText(), "40");
    EXPECT_EQ(restore->TxtGemSaved->GetText(), "77");
    // Stages and chapters count from zero in the data and from one on screen: stage 12 is shown as
    // "Stage 13". The plant level below follows the same rule, 9 becoming 10.
    EXPECT_EQ(restore->TxtStageSaved->GetText(),
              "Chapter " + std::to_string(dm->ChapterByStage(12) + 1) + " - Stage 13");
    EXPECT_EQ(restore->TxtPlantSaved->GetText(), "Plant level 10");

    restore->OnChooseSavedProgress();
    restore->OnChooseSavedProgress();  // a second tap does nothing
    // Read after both taps, so it also guards the second one: a second backup would have replaced
    // the device's record with the cloud copy applied by the first tap.
    EXPECT_EQ(engine::FileUtil::ReadAllText(DataFactory::Instance()->dataPath + ChooseProgressPanel::RestoreBackupSuffix),
              before);
    // A handle turns false once its object is destroyed. A raw pointer could not show that the old
    // controller is gone, and a new one might even be placed at the same address.
    engine::Handle<GameplayController> old(GameplayController::Instance());
    // Waits for both halves of the reload: the old controller destroyed, then a new one whose
    // interface has loaded. Checking UILoaded alone could succeed at once on the old scene.
    ASSERT_TRUE(eng.RunUntil([&] {
        auto* g = GameplayController::Instance();
        return !old && g && g->UILoaded;
    }, 10, 1.0 / 60));
    // Looked up again because the earlier pointer belongs to the scene that was unloaded. The
    // manager's data is fetched anew on the next line for the same reason.
    EXPECT_EQ(eng.FindObjectOfType<ChooseProgressPanel>(true)->IsOpen, false);  // a fresh scene
    const GameData& gd = DataManager::Instance()->GD();
    EXPECT_EQ(gd.Gem, 77);
    EXPECT_DOUBLE_EQ(gd.Gold, 1500.5);
    EXPECT_EQ(gd.CurrentStage, 12);
    // The copy says 3, but the count is derived from the stage: 12 stages passed give 12 keys.
    EXPECT_EQ(gd.KeyEarn, 12);  // one key per stage passed, whatever the copy held
    EXPECT_EQ(gd.BoostAngry, 3);
    // The copy's -4 is raised to zero, while the valid 3 on the line above is kept as it was.
    EXPECT_EQ(gd.BoostFastGen, 0);
    EXPECT_EQ(gd.HighestPlantLevel, 9);
    // Last valid index into the plant table, which is what a level beyond the tables is cut down
    // to.
    const int last = int(GamePlayResource::Instance()->PlantDatas.size()) - 1;
    // The copy's [0, 5, -1, 9999] keeps its first three entries, 9999 becomes the last plant, and
    // the short board is filled up with -1 to twelve slots.
    EXPECT_EQ(gd.GridPlant, (std::vector<int>{0, 5, -1, last, -1, -1, -1, -1, -1, -1, -1, -1}));
    // 40 in the copy is cut to the twelve slots of the board.
    EXPECT_EQ(gd.SlotUnlockedCount, 12);
    // The copy has no lab record, so the default one is expected, not what the device had before.
    EXPECT_EQ(gd.LabResearch, LabResearchPlayerData{});
    EXPECT_TRUE(gd.DoneLabTut);
    EXPECT_TRUE(gd.PermRemoveAds);
    EXPECT_FALSE(gd.DidMeetBoss);
    EXPECT_EQ(gd.LoginRewardDay30, 11);
    // The device waited on the day-15 chest, but the restored login day is 11. Keeping 15 would
    // offer a chest for a day the restored player has not reached.
    EXPECT_EQ(gd.LoginChestDay, 0);  // the copy stands before that chest
    // The popup and the reload must not leave the game paused.
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1);
    EXPECT_TRUE(Log::Contains("cloud copy brought into range"));
}

TEST_F(BootedGame, KeepingTheDeviceCopyChangesNothingAndTheLoadingOverlayComesAndGoes) {
    auto* dm = DataManager::Instance();
    const int gems = dm->Gem();
    auto* restore = eng.FindObjectOfType<ChooseProgressPanel>(true);
    FirebaseUserData fud;
    // Differs from the device's balance on purpose; with equal values the test could not tell
    // whether the cloud copy had been applied.
    fud.Gem = gems + 500;
    restore->SetupData(fud);
    restore->OnChooseCurrentProgress();
    EXPECT_TRUE(Hub().LoadingController->GetObject().ActiveSelf());
    // Checks at 0.55 and again at 0.65 seconds after the choice: time must run normally by the
    // first point, and the overlay must be gone by the second.
    eng.RunFor(0.55);
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1);
    eng.RunFor(0.1);
    EXPECT_FALSE(Hub().LoadingController->GetObject().ActiveSelf());
    EXPECT_EQ(dm->Gem(), gems);
    // After one choice the other button has no effect either. Otherwise the gems would rise by 500
    // here.
    restore->OnChooseSavedProgress();  // both buttons are done with
    EXPECT_EQ(dm->Gem(), gems);
}

// ---------------------------------------------------------------- ads

TEST_F(BootedGame, AdsAttributionAndThePlayerClassAreRunning) {
    // The pointer form of dynamic_cast gives null when another implementation is registered, so
    // the next line fails cleanly before the recorded calls are read.
    auto* attribution = dynamic_cast<services::LocalAttribution*>(&Services::Attribution());
    ASSERT_NE(attribution, nullptr);
    // Exactly one: a start-up path that began attribution twice would also pass a simple "was
    // started" check.
    EXPECT_EQ(attribution->Starts(), 1);
    // Fatal because the lines below dereference the optional.
    ASSERT_TRUE(attribution->Config().has_value());
    EXPECT_EQ(attribution->Config()->appToken, "garden-adjust-token");
    EXPECT_EQ(attribution->Config()->logLevel, services::AttributionConfig::LogLevel::Verbose);
    EXPECT_TRUE(attribution->Config()->launchDeferredDeeplink);

    auto* ads = AdsController::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_EQ(ads->Adapters().size(), 1u);
    ASSERT_TRUE(ads->maxAdsController);
    EXPECT_TRUE(ads->maxAdsController->loaded);
    EXPECT_TRUE(ads->IsRewardVideoAdsReady());  // the stand-in fills at once
    // The ads side keeps its own record in the data folder, apart from the player's save, and the
    // boot must already have written it.
    EXPECT_TRUE(engine::FileUtil::Exists(engine::DataFolder::File("ads_data.dat")));

    // The built-in class table: no spend, no video today.
    ASSERT_NE(UserClassifyData::Instance(), nullptr);
    EXPECT_EQ(UserClassifyData::Instance()->userType, "0_0");
    EXPECT_EQ(ads->TimeShowAd <= 60, true);
}

// Consent came before the mediation start; app-open ads have their controllers and loading
// panel; native views have their parts; the banner moves the heads-up bottom bar.
TEST_F(BootedGame, ConsentAppOpenAndNativeAdsAreInPlace) {
    auto* gdpr = GDPRController::Instance();
    ASSERT_NE(gdpr, nullptr);
    EXPECT_TRUE(gdpr->isDone);
    EXPECT_TRUE(gdpr->canRequestAds);  // the stand-in's device is outside the EEA
    auto* ads = AdsController::Instance();
    // The && stops at a null controller, so openAd is never read through one.
    ASSERT_TRUE(ads && ads->openAd);
    EXPECT_TRUE(ads->openAd->isFirstOpen);  // the loading scene's show attempt has ended
    EXPECT_FALSE(ads->openAd->isShowAd);
    ASSERT_TRUE(AdsLoading::Instance() && AdsLoading::Instance()->panelLoading);
    EXPECT_FALSE(AdsLoading::Instance()->panelLoading->ActiveSelf());
    ASSERT_NE(AdmobAdsController::Instance(), nullptr);
    EXPECT_FALSE(AdmobAdsController::Instance()->loadAtStartGame);
    // Must be the same panel object as the hub's bottom bar. With any other panel the banner would
    // move something else, and the heads-up buttons would stay underneath it.
    EXPECT_EQ(ads->maxAdsController->bottomPanel.Get(), Hub().RtBottomUI.Get());
    ASSERT_TRUE(Hub().nativeAd);
    EXPECT_TRUE(Hub().nativeAd->adIcon && Hub().nativeAd->adHeadline && Hub().nativeAd->adBody &&
                Hub().nativeAd->adCallToAction);
    ASSERT_TRUE(Hub().ClaimUnlockPlantPanel && Hub().ClaimUnlockPlantPanel->nativeAd);
    EXPECT_TRUE(Hub().ClaimUnlockPlantPanel->nativeAd->adBody);
}

TEST_F(BootedGame, TheOfflineOfferShowsItsVideoButtonOnlyWithAVideoLoaded) {
    auto* ads = AdsController::Instance();
    auto* panel = Hub().OfflineRewardPanel.Get();
    ASSERT_NE(panel, nullptr);
    auto* pair = panel->boxPanel->GetComponent<AdsButtonController>();
    ASSERT_NE(pair, nullptr);
    struct Case {
        bool ready;
        float gemX;
    };
    // Readiness goes on, off and on again. The third case shows that the layout recovers: the gem
    // button stands at 160 beside the video button, moves to 0 when alone, and must return to 160.
    for (const Case c : {Case{true, 160}, Case{false, 0}, Case{true, 160}}) {
        // Set before the popup opens, since the button pair is read after opening with that state
        // in place.
        adskit::SetRewardedReady(*ads, c.ready);
        panel->OnOpen();
        eng.RunFrames(2);
        EXPECT_EQ(pair->BtnWatch->GetObject().ActiveSelf(), c.ready);
        EXPECT_EQ(pair->BtnGem->GetObject().LocalPosition().x, c.gemX);
        panel->OnClose();
        // Lets the closing finish before the next round opens the same popup.
        eng.RunFor(1);
    }
}

TEST_F(BootedGame, ATestVideoPlaysAsAPlaceholderAndPays) {
    auto* ads = AdsController::Instance();
    ASSERT_TRUE(eng.RunUntil([ads] { return ads->IsRewardVideoAdsReady(); }, 2));
    auto* attribution = dynamic_cast<services::LocalAttribution*>(&Services::Attribution());
    ASSERT_NE(attribution, nullptr);
    // Revenue is compared as a difference from this count, because the start-up has already
    // reported some.
    const size_t before = attribution->Revenue().size();  // the cold start's app-open ad paid too
    int paid = 0;
    // The callback captures the counter by reference, which holds because the video ends within
    // this test. It counts calls rather than setting a flag, so paying twice would be noticed.
    ASSERT_TRUE(ads->ShowRewardVideo([&] { ++paid; }, nullptr));
    // Game time stands still while the video is up, yet RunFor below still brings it to its end:
    // the engine's run time goes on at time scale 0.
    EXPECT_EQ(eng.TimeScale(), 0.f);
    eng.RunFor(2.5);
    EXPECT_EQ(paid, 0);  // still on screen
    // 2.5 and 1.5 seconds make 4 in all, so the reward must arrive between those two points and
    // not when the video starts.
    eng.RunFor(1.5);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(eng.TimeScale(), 1.f);
    // Fatal because back() on the next line needs an entry, and the exact count makes sure that
    // entry is the one from this video.
    ASSERT_EQ(attribution->Revenue().size(), before + 1);  // its revenue was reported
    EXPECT_EQ(attribution->Revenue().back().source, "applovin_max_sdk");
}

TEST_F(BootedGame, TheBoosterButtonsUseAStoredChargeOrOpenTheirPaidPopup) {
    tutorial_kit::PlayFirstPlay(eng);  // the heads-up display answers once the first play is over
    ASSERT_TRUE(DataManager::Instance()->DoneHardTut());
    UIController& u = Hub();
    DataManager* dm = DataManager::Instance();
    // The stage is written straight into the data here, so nothing refreshes the buttons until
    // CheckButtons() is called below.
    dm->GD().CurrentStage = 7;  // every booster button shows and answers
    dm->GD().DoneFastGenTut = true;
    u.CheckButtons();
    // Taps go in as pointer input at the object's screen centre, so a button that is hidden,
    // covered or moved away does not answer as it would if its handler were called directly.
    auto tap = [](const engine::Object& o) { engine::Input::Tap(SceneWidgets::ScreenCentre(o)); };

    // A held angry charge goes straight into play.
    dm->SetBoostAngry(1);
    tap(u.BtnAngry->GetObject());
    // A stored charge is used up, 1 to 0, and the timer starts without a popup; the four checks
    // together rule out a charge lost with nothing begun.
    EXPECT_EQ(dm->BoostAngry(), 0);
    EXPECT_EQ(dm->TimeAngry(), 60);  // the built-in table's step
    EXPECT_TRUE(dm->GD().Angrying);
    EXPECT_FALSE(u.AngryPanel->IsOpen);

    // Without one the paid form opens, and its gem button buys through the screen.
    dm->SetGem(3);
    tap(u.BtnAutoMerge->GetObject());
    ASSERT_TRUE(u.AutoMergePanel->IsOpen);
    EXPECT_TRUE(u.AutoMergePanel->NotFree->ActiveInHierarchy());
    eng.RunFor(0.2, 1.0 / 60);  // the booster bar shows and the buttons answer
    tap(u.AutoMergePanel->btnGem->GetObject());
    // Three gems were given and none remain, so the gem offer cost exactly three and brought 120
    // on the auto-merge timer.
    EXPECT_EQ(dm->Gem(), 0);
    EXPECT_EQ(dm->TimeAutoMerge(), 120);
    EXPECT_TRUE(dm->GD().AutoMergeing);
    EXPECT_EQ(dm->GD().buyAutoMerge, 1);
    // Closed before the next taps, because an open popup lies above the heads-up buttons and would
    // take them.
    u.AutoMergePanel->OnClose();

    // The double-gold and slow-down buttons, one with a charge and one without.
    dm->SetBoostDoubleRich(1);
    // One held charge turns into 300 on the double-gold timer. The slow-down button after it has
    // none, so it must open its popup instead.
    tap(u.btnXCoin->GetObject());
    EXPECT_EQ(dm->BoostDoubleRich(), 0);
    EXPECT_EQ(dm->TimeDoubleRich(), 300);
    EXPECT_TRUE(dm->GD().DoubleRiching);
    tap(u.BtnSlowDown->GetObject());
    EXPECT_TRUE(u.SlowDownPanel->IsOpen);
    EXPECT_EQ(SceneWarnings(), std::vector<std::string>{});
}

TEST_F(BootedGame, TheShopsOpenFromTheHeadsUpButtonsWithTheirOffersDrawn) {
    UIController& u = Hub();
    DataManager::Instance()->SetCurrentStage(5);  // the shop buttons show from the fourth stage
    u.CheckButtons();
    // Presses the button component directly and passes on whether it accepted the press, so the
    // asserts below fail if the button refuses it. The position on screen is not tested this way.
    auto press = [](const engine::Handle<ScaleButton>& b) {
        return b->GetObject().GetComponent<engine::Button>()->Press();
    };
    ASSERT_TRUE(press(u.BtnShop));
    ShopUIController* plants = u.ShopUIController.Get();
    ASSERT_TRUE(plants->IsOpen);
    eng.RunFor(0.5, 1.0 / 60);
    // Only the cells in view are checked, and the list must not be empty: with no cells the loop
    // would pass without looking at anything.
    const auto cells = plants->plantShopScrollerController->scrollView->VisibleCells();
    ASSERT_FALSE(cells.empty());
    for (engine::Object* cell : cells) {
        auto* card = cell->GetComponent<ShopPlantItem>();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->goGraphic->ActiveSelf()) << cell->Name();  // on screen: drawn
        // A card's Level counts from zero and its label from one, so Level 0 reads "Lv.1".
        EXPECT_EQ(card->TxtLevel->GetText(), "Lv." + std::to_string(card->Level + 1));
    }
    plants->OnClose();
    eng.RunFor(0.5, 1.0 / 60);
    ASSERT_TRUE(press(u.BtnShopPlant));
    ShopPanel* shop = u.ShopPanel.Get();
    ASSERT_TRUE(shop->IsOpen);
    eng.RunFrames(2);
    EXPECT_TRUE(shop->GemShopHandler->btnFree->GetObject().ActiveInHierarchy());  // a fresh day's free gems
    EXPECT_TRUE(shop->GemShopHandler->notify->ActiveInHierarchy());
    // The add-gem button is disabled while the shop it leads to is open.
    EXPECT_FALSE(u.BtnAddGem->interactable());
    shop->OnClose();
    eng.RunFor(1, 1.0 / 60);
    EXPECT_EQ(SceneWarnings(), std::vector<std::string>{});
}

TEST_F(BootedGame, ThePlayersStepsReachTheAnalyticsQueue) {
    auto* player = GameplayController::Instance()->GetObject().AddComponent<AutoPlay>();
    eng.RunFor(30, 1.0 / 60);
    ASSERT_GT(player->Bought(), 0);
    std::vector<std::string> plants, funnels;
    // Collects the flow direction of the events for level-1 plants only; events for gold and other
    // resources share this queue and are left out.
    for (auto& e : eventkit::Queued("resource_log"))
        if (eventkit::Param(e, "currency") == "Plant_Level_1") plants.push_back(eventkit::Param(e, "flowType"));
    for (auto& e : eventkit::Queued("funnel_log")) funnels.push_back(eventkit::Param(e, "actionName"));
    // At least as many as the purchases, not exactly: a plant gained in another way may log the
    // same event.
    EXPECT_GE(plants.size(), size_t(player->Bought()));
    EXPECT_EQ(plants.front(), "1");  // earned
    EXPECT_NE(std::find(funnels.begin(), funnels.end(), "ftue_1_opengame"), funnels.end());
    EXPECT_NE(std::find(funnels.begin(), funnels.end(), "ftue_3_buy1"), funnels.end());
}

// The game state calls nothing above it: an earn reaches analytics through its event, and what it
// asks of the ads side, the player class, the board, the tutorial and the hub goes to the booted
// game's own managers through the ports they register.
TEST_F(BootedGame, TheGameStatesEarnsAndQuestionsReachTheManagersAboveIt) {
    DataManager& dm = *DataManager::Instance();
    // The start-up may already have queued events of this kind, so the earn is found by the growth
    // of the queue by one and read from its end.
    const size_t before = eventkit::Queued("resource_log").size();
    // The three arguments come back in the event as amount, source and sourceDetail; the distinct
    // texts show that the last two are not swapped.
    dm.AddGold(25, "wiring_check", "by_hand");
    const auto logs = eventkit::Queued("resource_log");
    ASSERT_EQ(logs.size(), before + 1);
    const auto& earn = logs.back();
    EXPECT_EQ(eventkit::Param(earn, "currency"), "gold");
    EXPECT_EQ(eventkit::Param(earn, "flowType"), "1");  // earned
    EXPECT_EQ(eventkit::Param(earn, "targetLevel"), "1");  // a new player's first stage
    EXPECT_EQ(eventkit::Param(earn, "source"), "wiring_check");
    EXPECT_EQ(eventkit::Param(earn, "sourceDetail"), "by_hand");
    EXPECT_EQ(eventkit::Param(earn, "amount"), "25");
    EXPECT_EQ(eventkit::Param(earn, "userType"), "0_0");  // the class table's text, no spend, no video

    // Each port must hand out the booted manager itself. The cast turns the manager into its port
    // type, so that both sides are compared as the same kind of pointer.
    EXPECT_EQ(AdsGate::Current(), static_cast<AdsGate*>(AdsController::Instance()));
    EXPECT_EQ(PlayerAdClass::Current(), static_cast<PlayerAdClass*>(UserClassifyData::Instance()));
    EXPECT_EQ(BoardReader::Current(), static_cast<BoardReader*>(GameplayController::Instance()));
    EXPECT_EQ(TutorialState::Current(), static_cast<TutorialState*>(TutorialController::Instance()));
    EXPECT_EQ(PopupHost::Current(), static_cast<PopupHost*>(UIController::Instance()));
    // Two null pointers would have compared equal on the line above, so this makes sure the hub is
    // really registered.
    EXPECT_NE(PopupHost::Current(), nullptr);
}

TEST_F(BootedGame, RemindersAreSetAtAPauseAndGoneOnReturnAndThePermissionIsAskedOnce) {
    // The reference form of dynamic_cast throws when another implementation is registered, which
    // ends the test, so no null check is needed here or on the next line.
    auto& scheduler = dynamic_cast<services::LocalNotificationScheduler&>(Services::NotificationScheduler());
    auto& prompt = dynamic_cast<services::LocalPermissionPrompt&>(Services::PermissionPrompt());
    EXPECT_EQ(prompt.PromptsShown(), std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});
    eng.RunFor(11);
    // Set ten seconds after start; the built-in configuration has all kinds on.
    EXPECT_EQ(scheduler.Scheduled().size(), 5u);

    // Noon on 10 March 2026 is fixed before the pause, so the fire times below are exact dates,
    // and 20:00 on the same day still lies ahead.
    save_kit::ScopedClock clock(engine::DateTime::FromCivil(2026, 3, 10, 12, 0, 0));
    // Going to the background sets the reminders afresh against the fixed clock; the ones from
    // eleven seconds after the start were set under a different time.
    eng.SetPaused(true);
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& e : scheduler.Scheduled())
        got.push_back({e.request.fireTime.Format("yyyy-MM-dd HH:mm"), e.request.title});
    const auto& evening = notification_kit::EveningTexts();
    ASSERT_EQ(got.size(), 5u);
    // The digit is appended to "2026-03-1", giving the 10th, 11th and 12th as i goes from 0 to 2.
    // Any of the three evening texts is accepted on each day.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i].first, "2026-03-1" + std::to_string(i) + " 20:00");
        EXPECT_TRUE(got[i].second == evening[0].first || got[i].second == evening[1].first ||
                    got[i].second == evening[2].first) << got[i].second;
    }
    using Row = std::pair<std::string, std::string>;
    // The order matters here: the three evening reminders come first in the schedule, then the
    // offline reward, then the login bonus for the next morning.
    EXPECT_EQ(got[3], (Row{"2026-03-10 20:00", notification_kit::kOfflineReward.first}));
    EXPECT_EQ(got[4], (Row{"2026-03-11 08:00", notification_kit::kLoginBonus.first}));
    eng.SetPaused(false);
    EXPECT_TRUE(scheduler.Scheduled().empty()) << "the player is back: nothing left to call them";
    // Counted again after the pause and the return, which must not bring the permission prompt up
    // a second time.
    EXPECT_EQ(prompt.PromptsShown().size(), 1u);
}

// ---- progress screens: lab, missions and achievements, the chapter map
TEST_F(BootedGame, TheProgressScreensAreBuiltWithTheirRowsAndOpenFromTheHeadsUp) {
    UIController& u = Hub();
    ASSERT_NE(u.LabResearchPanel, nullptr);
    // Fatal, since the lines below go through both research lines. Telling them apart by isManual
    // shows that they are not bound the wrong way round.
    ASSERT_TRUE(u.LabResearchPanel->labManual && u.LabResearchPanel->labAuto);
    EXPECT_TRUE(u.LabResearchPanel->labManual->isManual);
    EXPECT_FALSE(u.LabResearchPanel->labAuto->isManual);
    EXPECT_TRUE(u.LabResearchPanel->labManual->btnResearch && u.LabResearchPanel->labManual->btnSkipFree);

    auto* missions = eng.FindObjectOfType<MissionPanel>(true);
    ASSERT_NE(missions, nullptr);
    EXPECT_EQ(missions->DailyMissions.size(), size_t(MissionPanel::MissionCount));
    EXPECT_EQ(missions->Achievements.size(), 8u);  // three plant lines and five more kinds
    // The map popup holds one entry more than there are chapters in the map table, so Maps and
    // MapData share indices only up to the last chapter.
    ASSERT_EQ(u.MapSelectPanel->Maps.size(), GamePlayResource::Instance()->MapData.size() + 1);
    EXPECT_TRUE(u.MapSelectPanel->srev);

    // The heads-up buttons open them; the map centres the player's chapter.
    auto tap = [&](const char* name) {
        // Searched by name under the canvas, as the hub has no field used for these buttons here.
        // The fatal check leaves only this lambda, not the test around it.
        engine::Object* b = u.Canvas->FindChild(name);
        ASSERT_NE(b, nullptr) << name;
        // Invokes the click listeners directly, so this proves what the button is wired to and not
        // whether a finger could reach it.
        b->GetComponent<engine::Button>()->OnClick().Invoke();
    };
    tap("BtnMission");
    EXPECT_TRUE(missions->IsOpen);
    // The first row must show exactly when the player has daily missions, so the test holds for an
    // empty list as well as for a filled one.
    EXPECT_EQ(missions->DailyMissions[0]->GetObject().ActiveSelf(), !DataManager::Instance()->GD().DailyMission.empty());
    missions->OnClose();
    eng.RunFor(1);
    tap("BtnMap");
    EXPECT_TRUE(u.MapSelectPanel->IsOpen);
    // Gives the map a second to settle on the player's chapter before the index and the name are
    // read.
    eng.RunFor(1);
    EXPECT_EQ(u.MapSelectPanel->CurrentMapIndex, DataManager::Instance()->Chapter());
    EXPECT_EQ(u.MapSelectPanel->TxtMapName->GetText(),
              GamePlayResource::Instance()->MapData[size_t(DataManager::Instance()->Chapter())].Name);
    u.MapSelectPanel->OnClose();
    eng.RunFor(1);
    EXPECT_EQ(SceneWarnings(), std::vector<std::string>{});
}
