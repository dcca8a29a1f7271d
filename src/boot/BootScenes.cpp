/*
 * Builds four scenes in code and hands their builder functions to the scene manager under fixed
 * names. Start registers them and loads the first; after that each scene carries a loader whose
 * nextScene names the one to follow: bootstrap to splash, splash to loading, loading to game. The
 * bootstrap builder sets up configuration, save, tracking, ads and notifications before it creates
 * its loader, because the loader waits on several of them. The game builder ends the chain: in
 * place of a loader it adds a component that is given the names of the loading scenes to remove.
 */
#include "boot/BootScenes.h"

#include "notifications/AndroidPermissionController.h"
#include "notifications/NotificationController.h"
#include "notifications/PushNotificationController.h"
#include "ads/UserClassifyData.h"
#include "ads/AdsController.h"
#include "ads/MaxAdsController.h"
#include "ads/OpenAdsController.h"
// consent and app-open loading panel
#include "ads/AdsLoading.h"
#include "ads/AdmobAdsController.h"
#include "ads/BannerGoogleAdmob.h"
#include "ads/NativeConfig.h"
#include "ads/GDPRController.h"
#include "analytics/AdjustController.h"
#include "analytics/FunnelTrackingController.h"
#include "analytics/ForceUpdatePanel.h"
#include "analytics/RovaController.h"
#include "analytics/RovaInit.h"
#include "analytics/RovaTracking.h"
#include "analytics/TrackingController.h"
#include "boot/BootLog.h"
#include "boot/BootstrapLoading.h"
#include "boot/ConfigHooks.h"
#include "boot/DestroyScreneLoading.h"
#include "boot/FakeLoadingProgress.h"
#include "boot/GameSceneBuilder.h"
#include "boot/LoadingScene.h"
#include "boot/LoadingText.h"
#include "boot/SceneNames.h"
#include "boot/SplashLoading.h"
#include "boot/StartEvent.h"
#include "data/AssetCatalog.h"
#include "data/DataFactory.h"
#include "data/GamePlayResource.h"
#include "boot/SceneWidgets.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "sdk/NuboAdsController.h"
#include "sdk/RovaAdjustInfo.h"
#include "sdk/NuboAdsIcon.h"
#include "sdk/NuboInterstitialAds.h"
#include "sdk/NuboVideoAds.h"
#include "ui/ScaleButton.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "foundation/MessageManager.h"

using engine::Engine;
using engine::Object;

namespace {

// The canvas is created without a parent, so a caller that wants it to live with another object
// has to reparent it. The scaler argument is an optional output: null means the caller does not
// need it, and only the bootstrap canvas asks for it.
Object* MakeCanvas(Engine& eng, engine::CanvasScaler** scaler) {
    Object* canvas = eng.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* s = canvas->AddComponent<engine::CanvasScaler>();
    if (scaler) *scaler = s;
    return canvas;
}

}  // namespace

// Only stores function pointers; no scene is built here. A new scene needs a line here as well as
// a nextScene that leads to it.
void BootScenes::Register(engine::SceneManager& scenes) {
    scenes.Register(SceneNames::Bootstrap, &BootScenes::BuildBootstrap);
    scenes.Register(SceneNames::Splash, &BootScenes::BuildSplash);
    scenes.Register(SceneNames::Loading, &BootScenes::BuildLoading);
    scenes.Register(SceneNames::Game, &BootScenes::BuildGame);
}

// Registration has to come before the load, since the bootstrap scene is looked up by its name.
void BootScenes::Start(Engine& eng) {
    Register(eng.Scenes());
    BootLog::Step("loading scene " + SceneNames::Bootstrap);
    eng.Scenes().Load(SceneNames::Bootstrap);
}

// The scene argument is unused: objects are created through the engine. The order matters:
// configuration hooks come first, then the holders of data, then the services, and the loader that
// waits for them last.
void BootScenes::BuildBootstrap(engine::Scene&) {
    Engine& eng = Engine::Get();

    // Managers that live for the whole run; configuration must be there from the first scene on.
    ConfigHooks::Wire();
    Object* managers = eng.CreateObject("Managers");
    AssetCatalog::Load(*managers->AddComponent<GamePlayResource>());  // before it wakes and indexes them
    managers->AddComponent<DataFactory>();
    Object* tracking = eng.CreateObject("Tracking", managers);
    auto* rovaTracking = tracking->AddComponent<RovaTracking>();
    // Both components sit on one object, and the tracker gets a direct reference to the funnel
    // controller instead of searching for it.
    rovaTracking->funnelTrackingController = tracking->AddComponent<FunnelTrackingController>();
    tracking->AddComponent<TrackingController>();
    Object* adsObj = eng.CreateObject("Ads", managers);
    auto* ads = adsObj->AddComponent<AdsController>();
    ads->openAd = eng.CreateObject("OpenAds", adsObj)->AddComponent<OpenAdsController>();
    ads->maxAdsController = eng.CreateObject("MaxAds", adsObj)->AddComponent<MaxAdsController>();
    {
        // Ad units of the build; the SDK settings replace any they list.
        auto* max = ads->maxAdsController.Get();
        max->rewardAdUnitId = "garden-rewarded";
        max->interstitialAdUnitId = "garden-interstitial";
        max->bannerAdUnitId = "garden-banner";
        max->MrecAdId = "garden-mrec";
    }
    adsObj->AddComponent<UserClassifyData>();
    {
        // Consent comes first: the mediation adapter starts once it is gathered.
        eng.CreateObject("GDPR", adsObj)->AddComponent<GDPRController>();
        // The panel that covers the game just before an app-open ad.
        Object* loadingCanvas = MakeCanvas(eng, nullptr);
        // Parented under the ads object, and so under the managers, so that the panel is kept
        // across scene loads with the component that drives it.
        loadingCanvas->SetParent(adsObj, false);
        Object* panel = SceneWidgets::Stretch("AdsLoadingPanel", loadingCanvas);
        SceneWidgets::Picture("Back", panel);
        // The component goes on the canvas, which stays active, while only the panel below it is
        // switched off. It keeps a reference to the panel, so it can reach it while hidden.
        auto* adsLoading = loadingCanvas->AddComponent<AdsLoading>();
        adsLoading->panelLoading = panel;
        panel->SetActive(false);
        // The stand-alone app-open controller keeps an ad ready; foreground shows stay with
        // OpenAdsController until something allows this one (loadAtStartGame).
        auto* admob = eng.CreateObject("AdmobAds", adsObj)->AddComponent<AdmobAdsController>();
        // The banner and native stubs ride along with it, as the ad objects carry them.
        admob->GetObject().AddComponent<BannerGoogleAdmob>();
        admob->GetObject().AddComponent<NativeConfig>();
        // The other in-house ad network's pieces: empty, kept on one object of their own.
        Object* nubo = eng.CreateObject("NuboAds", adsObj);
        nubo->AddComponent<Rova::Ads::NuboAdsController>();
        nubo->AddComponent<Rova::Ads::NuboAdsIcon>();
        nubo->AddComponent<Rova::Ads::NuboInterstitialAds>();
        nubo->AddComponent<Rova::Ads::NuboVideoAds>();
        admob->adUnitIdAndroid = "garden-app-open";
        admob->maxLoadAdFail = 3;
    }
    Object* notifications = eng.CreateObject("Notifications", managers);
    notifications->AddComponent<NotificationController>();
    notifications->AddComponent<PushNotificationController>();
    {
        Object* adjust = eng.CreateObject("Adjust", managers);
        adjust->AddComponent<AdjustController>()->AppTokenAndroid = "garden-adjust-token";
        // Wakes after the start component, so it finds it.
        adjust->AddComponent<Rova::Core::RovaAdjustInfo>();
    }
    // Called on the parent once Tracking, Ads, Notifications and Adjust hang below it. The objects
    // created from here on are not its children, so this call does not cover them.
    eng.DontDestroyOnLoad(managers);
    // The message bus: the first one to wake stays for the whole run.
    eng.CreateObject("MessageManager")->AddComponent<MessageManager>();

    {
        // The SDK glue with the testers' console and the update prompt, on a canvas of their own
        // (they outlive every scene).
        Object* rovaObj = eng.CreateObject("RovaController");
        auto* rova = rovaObj->AddComponent<RovaController>();
        rovaObj->AddComponent<RovaInit>();
        // The console is a real child object kept inactive and used as the prefab; no asset is
        // loaded for it.
        rova->consolePrefab = eng.CreateObject("RovaConsole", rovaObj);
        rova->consolePrefab->SetActive(false);
        Object* promptCanvas = MakeCanvas(eng, nullptr);
        promptCanvas->SetParent(rovaObj, false);
        Object* prompt = SceneWidgets::Stretch("ForceUpdatePanel", promptCanvas);
        auto* panel = prompt->AddComponent<ForceUpdatePanel>();
        auto* anim = prompt->AddComponent<engine::Animator>();
        engine::AnimatorController ctrl;
        // Idle is the default state, so neither the popup nor the popdown plays until something
        // asks for it.
        ctrl.AddState("Idle", 0, true).AddState("Panel Popup", 0.3f).AddState("Panel Popdown", 0.3f).SetDefaultState("Idle");
        anim->SetController(ctrl);
        // On real time the prompt still animates while the game's time scale is 0.
        anim->SetUseRealTime(true);
        panel->animator = anim;
        panel->detailTxt = SceneWidgets::Label("detailTxt", prompt);
        // The click callbacks hold a handle and not the raw pointer: if the panel is gone by the
        // time of a click, Get gives null and the click does nothing.
        engine::Handle<ForceUpdatePanel> h(panel);
        ScaleButton* update = SceneWidgets::Button("BtnUpdate", prompt, {0, -200});
        // The click event belongs to the engine button on the same object, not to the ScaleButton
        // itself. Without that component the callback is simply not attached.
        if (auto* b = update->GetObject().GetComponent<engine::Button>())
            b->OnClick().Add([h] {
                if (auto* p = h.Get()) p->OnUpdate();
            });
        ScaleButton* close = SceneWidgets::Button("closeBtn", prompt, {380, 480}, {100, 100});
        if (auto* b = close->GetObject().GetComponent<engine::Button>())
            b->OnClick().Add([h] {
                if (auto* p = h.Get()) p->OnClose();
            });
        panel->closeBtn = &close->GetObject();
        // Hidden only after its children, animator and callbacks are in place. The controller is
        // handed the panel directly, so it need not search for an inactive object.
        prompt->SetActive(false);
        rova->forceUpdatePanel = panel;
    }
    // Asks for the notification permission once, then stays for the whole run.
    eng.CreateObject("AndroidPermission")->AddComponent<AndroidPermissionController>();

    engine::CanvasScaler* scaler = nullptr;
    Object* canvas = MakeCanvas(eng, &scaler);
    Object* ver = eng.CreateObject("TxtVer", canvas);
    ver->AddComponent<engine::RectTransform>();
    auto* verText = ver->AddComponent<engine::Text>();

    // These fields must be filled before the loader's Start runs: Start reads TxtVer, and the
    // routine it begins reads CanvasScaler a frame later and nextScene at its very end. The
    // loader's Awake uses none of them.
    auto* loader = eng.CreateObject("BootstrapLoading")->AddComponent<MyLoading::BootstrapLoading>();
    loader->nextScene = SceneNames::Splash;
    loader->TxtVer = verText;
    loader->CanvasScaler = scaler;
}

// The splash has no canvas here, just one object with the splash component and the event that sets
// it going.
void BootScenes::BuildSplash(engine::Scene&) {
    Engine& eng = Engine::Get();
    Object* obj = eng.CreateObject("SplashLoading");
    auto* splash = obj->AddComponent<MyLoading::SplashLoading>();
    splash->nextScene = SceneNames::Loading;
    engine::Handle<MyLoading::SplashLoading> target(splash);
    // Play is triggered from outside through this event. The handle makes the callback harmless if
    // the splash has been destroyed first.
    obj->AddComponent<StartEvent>()->onStart.Add([target] {
        if (auto* s = target.Get()) s->Play();
    });
}

// The loader and the progress bar are not linked here: the loader knows only the next scene, and
// the bar only its own fill image. A change to one does not reach the other through this builder.
void BootScenes::BuildLoading(engine::Scene&) {
    Engine& eng = Engine::Get();
    eng.CreateObject("LoadingScene")->AddComponent<MyLoading::LoadingScene>()->nextScene = SceneNames::Game;

    Object* canvas = MakeCanvas(eng, nullptr);
    Object* bar = eng.CreateObject("LoadingBar", canvas);
    bar->AddComponent<engine::RectTransform>();
    auto* fill = bar->AddComponent<engine::Image>();
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // The slider is the image itself, set to fill horizontally above, so progress is shown through
    // its fill and not through the width of the object.
    bar->AddComponent<MyLoading::FakeLoadingProgress>()->slider = fill;

    Object* label = eng.CreateObject("TxtLoading", canvas);
    label->AddComponent<engine::RectTransform>();
    label->AddComponent<engine::Text>();
    // Gets no reference to the label, so it shares the object with the Text added just before it.
    label->AddComponent<MyLoading::LoadingText>();
}

// The game scene and the remover are built within one BeginBuild and EndBuild pair. An early
// return between the two would leave the build open.
void BootScenes::BuildGame(engine::Scene& scene) {
    Engine& eng = Engine::Get();
    eng.BeginBuild();
    GameSceneBuilder::Build(scene);
    // The bootstrap loader loads its next scene additively, so earlier scenes do not go away by
    // themselves; this component is given their names. Its two events only write log lines.
    auto* remover = eng.CreateObject("DestroyScreneLoading")->AddComponent<MyLoading::DestroyScreneLoading>();
    remover->destroyOnStart = true;
    remover->screneLoadingDestroy = SceneNames::LoadingScenes();
    remover->startEvent.Add([] { BootLog::Step("game scene started"); });
    remover->completeEvent.Add([] { BootLog::Step("loading scenes removed: the game is running"); });
    eng.EndBuild();
}
