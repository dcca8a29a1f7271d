#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/CallHandle.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneSingleton.h"
#include "engine/Tween.h"
#include "engine/Vec2.h"
#include "foundation/ComponentCore.h"
#include "foundation/IMessageHandle.h"
#include "data/PopupHost.h"
#include "gameplay/MatchView.h"
#include "ui/QuickBuyPlantButton.h"

namespace engine {
class Animator;
class CanvasScaler;
class Image;
class Material;
class Object;
class RectTransform;
class SkeletonGraphic;
class Text;
class TrailRenderer;
}  // namespace engine
class ScaleButton;
class SettingPanel;
class ShopUIController;
class DronePanel;
class ClaimUnlockPlantPanel;
class ClaimLosePanel;
class AngryPanel;
class FastGenPanel;
class ShopPanel;
class RatePanel;
class UnlockSlotPanel;
class GoldenPlantPanel;
class DoubleGemPanel;
class AutoMergePanel;
class LoginRewardPanel;
class MoneyTreePanel;
class MapSelectPanel;
class UnlockChapterPanel;
class ValueWaterPanel;
class ValueGemPanel;
class GridPlantController;
class PanelUIController;
class ClaimWinPanel;
class LoadingController;
class NativeAdsController;
class OfflineRewardPanel;
class RewardPanel;
class LabResearchPanel;
class DoubleRichPanel;
class SlowDownPanel;
class Skill;

// The interface hub: start-up of the heads-up display, popup registry and currency counters.
//
// The gold and gem counters follow DataManager's change events: a decrease shows at once, an
// increase flies 5 or 6 icons into the counter, which counts up icon by icon, shows the exact
// balance when the last one lands and again 2 s of real time after the increase (so overlapping
// payments always end on the true balance). AddGold and AddGem set where the next fly-in
// starts (a world position) and whether it is seen.
//
// Scene references are handles (they read as empty once their target is gone), but for the few
// plain pointers other folders still read as pointers.
//
// The hub is also the match's view of the heads-up display (MatchView): it registers itself when
// it wakes and lets go when it is destroyed.
class UIController : public engine::SceneSingleton<UIController, ComponentCore>,
                     public IMessageHandle,
                     public MatchView,
                     public PopupHost {
    using Base = engine::SceneSingleton<UIController, ComponentCore>;

public:
    static constexpr double StartAspect = 0.6;           // width / height from which the canvas matches height
    static constexpr double SettleSeconds = 2;           // real time after an increase until the exact text
    static constexpr float CounterFlySpeed = 1.5f;
    static constexpr int FlyIconsMin = 5, FlyIconsMax = 6;
    static constexpr int ArrivalVibrateMs = 20;
    static constexpr double FloatingGoldSeconds = 2;
    static constexpr int FreeGemsMin = 2, FreeGemsMax = 4;

    template <class T>
    using Ref = engine::Handle<T>;

    // ---- scene references
    engine::Object* TfHand = nullptr;                 // the hint hand; active while a hint runs
    Ref<engine::Text> TxtLabTime;                     // heads-up lab countdown
    engine::SkeletonGraphic* SkeChangePlant = nullptr;  // lab button skeleton ("start_win" on a level-up)
    Ref<::OfflineRewardPanel> OfflineRewardPanel;
    Ref<::RewardPanel> RewardPanel;
    ::LabResearchPanel* LabResearchPanel = nullptr;

    std::vector<PanelUIController*> listPanelsForBack;  // popups open now, newest last
    std::vector<PanelUIController*> Panels;             // every popup opened so far (only grows)
    PanelUIController* LastPanelOpen = nullptr;         // root of the current back chain; null once popped
    Ref<engine::Object> GOPopUps;                       // the popup layer, active while a popup shows
    Ref<engine::Text> TxtGold;                          // gold counter; its parent is the counter group
    Ref<engine::Text> TxtGem;                           // gem counter; its parent is the counter group
    Ref<NativeAdsController> nativeAd;                  // heads-up native ad; may be absent
    Ref<::ClaimWinPanel> ClaimWinPanel;                 // the stage-won popup
    Ref<engine::Object> Canvas;                         // interface canvas; its grandparent is the interface root
    Ref<::LoadingController> LoadingController;         // loading overlay of the game scene

    bool isBusy = false;  // a tutorial holds the interface (slot-unlock tutorial)
    Ref<engine::Object> mainCamera;
    std::shared_ptr<engine::Material> grey;  // grey look of locked widgets
    std::vector<Ref<NativeAdsController>> nativeAdsList;
    Ref<engine::Object> bullets, texts, spawSomething;  // parents of bullets, floating texts, flying icons
    Ref<engine::CanvasScaler> CanvasScaler;             // fitted to wide screens at start-up
    Ref<engine::Text> TxtWater;                         // water counter; its parent is the counter group
    Ref<engine::Object> gemObject, waterObject;         // share one place on screen
    Ref<ScaleButton> BtnBird, BtnShop, BtnWatchGem, BtnShopPlant, BtnAddGem, BtnAddPlant, BtnAngry;
    Ref<engine::Text> TxtQuickBuyPlantCost, TxtQuickBuyPlantLevel;
    Ref<engine::Image> ImgQuickBuyPlantIcon;
    Ref<engine::Object> AnimSuccess, AnimDefeat;
    Ref<engine::SkeletonGraphic> AnimWarningBoss;
    Ref<engine::TrailRenderer> TrHand;
    Ref<engine::Object> TfDrone;
    Ref<engine::Text> TxtAngryTime, TxtAutoMergeTime;
    Ref<engine::Object> angryTimeBgObj;
    std::vector<Ref<ScaleButton>> BtnsUI;  // every heads-up button, collected at start-up
    Ref<engine::Object> GOHandTapQuickBuy;
    Ref<engine::Text> TxtWave;
    Ref<engine::RectTransform> RtBottomUI;  // bottom bar, moved around the banner

    // ---- popup registry (one scene instance each)
    Ref<::SettingPanel> SettingPanel;
    Ref<::ShopUIController> ShopUIController;
    Ref<::DronePanel> DronePanel;
    Ref<::ClaimUnlockPlantPanel> ClaimUnlockPlantPanel;
    Ref<::ClaimLosePanel> ClaimLosePanel;
    Ref<::AngryPanel> AngryPanel;
    Ref<::FastGenPanel> FastGenPanel;
    Ref<::ShopPanel> ShopPanel;
    Ref<::RatePanel> RatePanel;
    Ref<::UnlockSlotPanel> UnlockSlotPanel;
    Ref<::GoldenPlantPanel> GoldenPlantPanel;
    Ref<::DoubleGemPanel> DoubleGemPanel;
    Ref<::AutoMergePanel> AutoMergePanel;
    Ref<::LoginRewardPanel> LoginRewardPanel;
    Ref<::MoneyTreePanel> MoneyTreePanel;
    Ref<::MapSelectPanel> MapSelectPanel;
    Ref<::UnlockChapterPanel> UnlockChapterPanel;
    Ref<::ValueWaterPanel> ValueWaterPanel;
    Ref<::DoubleRichPanel> DoubleRichPanel;
    Ref<::SlowDownPanel> SlowDownPanel;
    Ref<ScaleButton> btnXCoin, BtnSlowDown;  // the double-gold and slow-down booster buttons
    Ref<::ValueGemPanel> ValueGemPanel;  // the gem offer, opened from the gem shop
    Ref<::Skill> SkillPanel;             // the skills popup; its tiles are set up at start-up
    Ref<ScaleButton> BtnSkill;           // opens it from the stage that unlocks skills

    // ---- booster and lab buttons
    Ref<engine::Object> fastGenProgress;
    Ref<engine::Image> PrgFastGen;
    Ref<ScaleButton> BtnFastGen;
    Ref<engine::Object> FastGenIcon;
    Ref<engine::Text> TxtFastGenTimeLeft;
    Ref<engine::Image> PrgFastGenActive;
    Ref<engine::Text> TxtAngryBoostQty, TxtFastGenBoostQty, TxtAutoMergeBoostQty;
    Ref<engine::Object> GOTextAngryQty, GOTextFastGenQty, GOTextAutoMergeQty;
    Ref<engine::Object> GOAngryPlus, GOFastGenPlus, GOAutoMergePlus;
    Ref<engine::Animator> AnimAngryBtn, AnimFastGenBtn;
    Ref<engine::Object> GOEffectAngryBtn, GOEffectFastGenBtn;
    Ref<engine::Object> angryFX, fasgenFX, AutoMergeFX;
    Ref<ScaleButton> BtnAutoMerge, BtnLab;
    Ref<engine::Image> iconLab, botLab;
    Ref<engine::Text> TxtBtnLab;
    Ref<engine::SkeletonGraphic> SkeLab;
    Ref<engine::Object> GOBtnLabNotice, GOBtnSkillNotice;
    Ref<engine::Image> imgBtnFastGen2, imgBtnFastGen3;
    Ref<engine::SkeletonGraphic> SkeBtnFastGen1;
    Ref<engine::Text> TxtBtnFastGenUnlock;
    Ref<engine::Object> GOTextBtnFastGen;
    Ref<engine::SkeletonGraphic> SkeBtnAutoMerge;
    Ref<engine::Image> imgBotAutoMerge;
    Ref<engine::Text> TxtBtnAutoMergeUnlock;
    std::vector<Ref<engine::Object>> TfToFlip;  // mirrored by the "flip_flop" setting
    Ref<engine::SkeletonGraphic> SkeCloud;       // cloud cover of a chapter change

    // ---- stage timeline
    Ref<engine::Object> stageTimeline, TfArrowCurrentStage, TfWaveTimeline;
    std::array<Ref<engine::Text>, 5> TxtStagesTimeline;
    std::array<Ref<engine::SkeletonGraphic>, 5> SkeStagesTimeline;
    Ref<ScaleButton> BtnBossBattle;
    Ref<engine::Image> ImgBossIcon;
    Ref<engine::SkeletonGraphic> SkeTextBossIcon;
    Ref<engine::RectTransform> ImgTimeline;
    static constexpr std::array<float, 5> TimelineWidths{0, 160, 320, 480, 640};
    static constexpr float TimelineHeight = 50;
    // The chapter backgrounds in chapter order; one shows at a time.
    std::vector<Ref<engine::Object>> BGHolder;

    // ---- flying icons: sprite names, and the counters they fly to
    std::string SrIconGold, SrIconGem, SrIconWater, SrIconAngry, SrIconFastGen, SrIconAutoMerge;
    Ref<engine::Object> TfIconGold, TfIconGem, TfIconWater;
    bool ShowGoldUI = true, ShowGemUI = true;  // the next gold / gem fly-in is seen and vibrates
    engine::Vec2 ShowGoldPos{}, ShowGemPos{};  // where it starts (world position)

    // ---- drone and breathing hint
    engine::RoutineHandle CShowBird;
    bool ShowingBtn = false;

    // ---- developer test areas
    Ref<engine::Object> GOTestZone, GOWinZone, GOLoseZone, GOGameplayTestZone;

    // Recomputes the booster values that skills change; run at start-up and after a skill changes.
    engine::Event<> CreateValueToSkill;

    // A popup holds the screen. Setting it true also cancels the hint hand.
    bool isShowUI() const { return _isShowUI; }
    void SetIsShowUI(bool value) {
        _isShowUI = value;
        if (value) CancelShowHand();
    }

    // Lab cards add their timer refresh; the lab tick raises it every second of research.
    static inline engine::Event<> ChangeTextTimeInLab;

    // ---- heads-up buttons, drone, hint hand, timeline and quick-buy (the buy operations go to
    // the scene's quick-buy component).
    // Notice dot of the skill button.
    void CheckNotifyButtonSkill(bool onTurn);
    void OnUpdateBtnAddPlant() {
        if (auto* q = QuickBuy()) q->OnUpdateBtnAddPlant();
    }
    // Heads-up buttons by stage (s = DataManager.CurrentStage): free gems, shop, plant shop and
    // lab from s > 2 (lab usable from s > 5), angry from "unlock_button_config", then the
    // fast-generation, auto-merge and lab gates.
    void CheckButtons();
    void CancelShowHand();  // kills the hand tween, zeroes the match's hint timer, hides the hand
    void CheckFlip();
    // Count badge and plus mark of one booster button.
    void UpdateAngryBtn();
    void UpdateFastGenBtn();
    void UpdateAutoMergeBtn();
    void UpdateDoubleRichBtn() {}
    void CheckBtnFastGen();
    void CheckBtnAutoMerge();
    void CheckBtnLab();  // the lab notice dot
    void ShowBtnFastGift();
    // Every BtnsUI button but "BtnMission" made unclickable (no grey look) / clickable again,
    // after which every gate is re-applied.
    void DisableAllButtons();
    void EnableAllButtons();
    // Width of the fast-generation fill: percent (clamped to 0..1) x 105.
    void SetProcessFastGen(float percent);
    void ResetAllPlantPos() {
        if (auto* q = QuickBuy()) q->ResetAllPlantPos();
    }
    // Decides the drone popup's prize (preferences "RANDOM_DRONE", "first_drone", skill 100009)
    // and starts the fly-by; once the drone has flown off the match hears ResetShowDrone. Without
    // a drone on screen the match is told at once, so its next drone still comes.
    void ShowDrone();
    void StopDrone();  // the drone stays where it is
    // Glides the hint hand from g1 to g2 over 1 s of game time, again and again until CancelShowHand.
    void ShowHand(GridPlantController* g1, GridPlantController* g2);
    // Breathing hint on the angry or the fast-generation button (10 s on, 20 s rest), from the
    // angry unlock stage on.
    void ShowBtn();
    void StopShowBtn();
    // Requests and shows the heads-up native ad 0.1 s of real time later, when native ads are on
    // for this stage, not removed, and the first-play tutorial is done.
    void OpenNative();
    void HideNative();
    void HideAllNative();
    bool DroneGemReward() const { return droneGemReward_; }  // the prize decided by the last ShowDrone
    float TimeShowBirdValue() const { return TimeShowBird; }
    engine::RoutineHandle ShowBtnRoutine() const { return CShowBtn; }
    const engine::Tween& HandTween() const { return TShowHand; }
    // Redraws the five-node timeline of the played stage's block (node 4 the boss).
    void SetStageTimeline();
    // Shows the current chapter's background and hides the slots' chapter backgrounds.
    void GenerateBGChapter();
    // The background now shown (null before the first switch or without backgrounds).
    engine::Object* CurrentBackground() const { return BGGO; }
    void OnAddPlant(int index) {
        if (auto* q = QuickBuy()) q->OnAddPlant(index);
    }
    void OnBuyPlantDisable() {
        if (auto* q = QuickBuy()) q->OnBuyPlantDisable();
    }


    // ---- life cycle and start-up
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Answers the game state's events for the hub and its popups (UIControllerStateEvents.cpp).
    void SubscribeStateEvents();
    // The game state's popup host (registered while awake, with MatchView).
    bool HasOpenPopup() const override { return !listPanelsForBack.empty(); }
    bool OfferRemotePushReward(const GamePlayResource& tables) override;
    // The heads-up display's start-up, once the match has built its board: fits the canvas, then
    // one frame later fills the counters and starts the timers, a frame later the background,
    // buttons, sound, ads and the offline settlement, and a frame later marks the interface loaded.
    void StartUI();
    // The start-up routine has set GameplayController.UILoaded.
    bool StartUIDone() const { return startUIDone_; }

    // ---- paying the player
    // Adds gold through DataManager; the coins fly from `pos` (world) into the counter, seen when
    // `show`. With `spawn` the sound "coin" plays and a floating amount shows at `posText` for 2 s.
    void AddGold(double gold, const std::string& source, const std::string& sourceDetail, engine::Vec2 pos = {},
                 bool show = true, bool spawn = false, engine::Vec2 posText = {});
    // Adds gems; `endAction` replaces the last one (also when empty) and runs at every arriving
    // gem icon of this and later gem increases, until the next AddGem.
    void AddGem(int Gem, engine::Vec2 pos = {}, bool show = true, std::function<void()> endAction = nullptr);
    // The price of one plant of `level`: CostBase x CostNext ^ bought, all at that level. A level
    // outside the table is priced as the nearest one in it, with a log line; no table at all: 0.
    static double PlantPrice(int level);
    // Price of the highest plant level for sale.
    double HighestPlantCost() const;

    // Flies `qty` pooled icons showing `sprite` from `pos` to `des` (world positions), one a frame;
    // `itemCallback` runs at each landing and `callback` one frame after the last. Hidden icons
    // (`show` false) still land; `particle` shows the trail instead of the picture. Returns at once.
    // When the hub cannot run the flight (inactive) or has no icon template, every landing and the
    // end run at once instead, so no payment waits forever.
    void SpawnSomething(const std::string& sprite, int qty, float speed, engine::Vec2 pos, engine::Vec2 des,
                        std::function<void()> callback = nullptr, std::function<void()> itemCallback = nullptr,
                        bool show = true, bool particle = false);

    // ---- free-gems video and the gem / water displays
    void WatchGemAd();
    void OnWatchDone();
    void ActiveGemObject();
    void ActiveWaterObject();

    // Message 10 (language changed) refreshes the buttons; others are ignored.
    void Handle(const Message& message) override;

    // ---- developer test buttons
    void TestAddGem();
    void TestAddGold1Hour();
    void TestCompleteWave();
    void TestBackStage();
    void TestAddGoldenPlant();
    void TestAddPlant();
    void TestWin();
    void TestLose();
    void TestSetTextDebug() {}
    void TestResetText() {}
    void CheckSettingButton() {}

    // Values the counters show.
    double LastGoldShown() const { return LastGold; }
    int LastGemShown() const { return LastGem; }
    int LastWaterShown() const { return LastWater; }

private:
    bool _isShowUI = false;
    engine::Object* BGGO = nullptr;

    engine::Routine IStartUI();
    // The quick-buy logic behind the hub's buy operations; added to the hub's object on first use
    // when the scene brought none, so the hub's operations never silently do nothing.
    QuickBuyPlantButton* QuickBuy();
    engine::Routine ISpawnSomething(std::string sprite, int qty, float speed, engine::Vec2 pos, engine::Vec2 des,
                                    std::function<void()> callback, std::function<void()> itemCallback, bool show,
                                    bool particle);
    void OnGoldChange();
    void OnGemChange();
    void OnWaterChange();
    void ShowGold(double gold);
    void ShowGem(int gem);
    // Writes the exact balance 2 s of real time from now, whatever the fly-ins did meanwhile.
    void ScheduleSettle(bool gold);
    // World position of a counter's icon; false without one.
    static bool TargetOf(const Ref<engine::Object>& icon, engine::Vec2& out);

    double LastGold = 0;
    int LastGem = 0;
    int LastWater = 0;
    std::function<void()> endAction;
    int plantIndexBtnQuickBuy = 0;     // quick-buy level
    double plantPriceQuickBuy = 0;     // quick-buy price
    engine::Tween TShowHand;           // hint-hand tween
    float TimeShowBird = 0;            // drone flight time
    float SpeedShowBird = 200;         // drone flight speed
    engine::Vec2 fastGenSize{105, 16};  // fast-generation bar
    engine::RoutineHandle CShowBtn;    // breathing hint
    engine::RoutineHandle openNative_;  // the heads-up native ad's short wait
    bool droneGemReward_ = false;
    engine::Routine IShowBird();
    engine::Routine IShowBtn();
    void ShowHandLoop(engine::Handle<GridPlantController> g1, engine::Handle<GridPlantController> g2);
    bool NativeAllowed() const;
    engine::RoutineHandle startUI_;
    bool startUIDone_ = false;
    bool noTemplateLogged_ = false;

    engine::Subscription goldSub_, gemSub_, waterSub_, highestSub_, angryTextSub_, autoMergeTextSub_, busSub_;
    engine::Subscriptions stateEvents_;  // the game state's events for the hub

public:

    // ---- the match's view of the heads-up display (UIControllerMatchView.cpp)
    void ShowLoading(bool shown) override;
    void StartHud() override;
    void ShowHintHand(GridPlantController* from, GridPlantController* to) override;
    void CancelHint() override;
    void ShowQuickBuyHint() override;
    bool IsQuickBuyTappable() const override;
    void FlyDrone(bool tappable) override;
    void RefreshQuickBuy() override;
    void ShowGenerationProgress(float percent) override;
    void ShowAngryEffect(bool shown) override;
    void RefreshAngryButton() override;
    void ShowAutoMergeEffect(bool shown) override;
    void RefreshAutoMergeButton() override;
    void RefreshFastGenButton() override;
    bool PrepareFastGenOffer() override;
    void ExtendFastGenOffer() override;
    int FastGenOfferSeconds() const override;
    void RefreshFastGenOffer() override;
    void ShowFastGenStarted() override;
    void ShowFastGenTimeLeft(const std::string& text) override;
    void ShowFastGenEnded() override;
    bool IsBoosterHintShowing() const override;
    void StartBoosterHint() override;
    void StopBoosterHint() override;
    void ShowStageTimeline() override;
    void ShowWave(int shown, int total) override;
    void ShowWaveWon(bool shown) override;
    void ShowWaveLost(bool shown) override;
    void ShowBossWarning() override;
    void OpenNativeAd() override;
    void HideNativeAd() override;
    bool OfferStageWon(double reward, int stage) override;
    bool OfferStageLost() override;
    void RefreshButtons() override;
    void CoverChapter(bool covering) override;
    void ShowChapterBackground() override;
    bool OfferGoldenPot(PlantController* pot) override;
    void AnnounceNewPlant(int level, std::function<void()> onClaimed) override;
    bool OpenSlotUnlock() override;
    bool OpenGemShop() override;
    void EarnGold(double gold, const std::string& source, const std::string& sourceDetail, engine::Vec2 from,
                  bool show, bool spawn, engine::Vec2 textAt) override;
    engine::Object* BulletLayer() const override;
    engine::Object* FloatingTextLayer() const override;
    engine::Object* EffectLayer() const override;
    bool IsPopupShown() const override;
    bool IsAnyPopupOpen() const override;
    bool IsBusy() const override;
    void PostNotice(const std::string& text) override;
};
