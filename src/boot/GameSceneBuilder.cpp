/*
 * Assembles the game scene in code: managers, sound, canvas, heads-up display, popups, tutorial
 * layer, templates and board, in that order. Build drives the helpers of the unnamed namespace,
 * and the UIController on the managers' object is where they meet: HudBuilder and
 * PopupLayerBuilder receive it first, and the tutorial and caption helpers then read buttons and
 * panels from it. The order of the calls therefore matters. The assembly runs between BeginBuild
 * and EndBuild, and the caller gets the main components back in Parts.
 */
#include "boot/GameSceneBuilder.h"

#include "tutorial/TUTElement.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/TutorialItem.h"
#include "tutorial/UnLockSlotTutorial.h"
#include "analytics/FirebaseDataManager.h"
#include "analytics/FirebaseEvent.h"
#include "audio/SoundController.h"
#include "boot/GameSceneLayout.h"
#include "boot/GameTemplates.h"
#include "boot/HudBuilder.h"
#include "boot/PopupLayerBuilder.h"
#include "boot/SceneWidgets.h"
#include "data/AssetCatalog.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/RectTransform.h"
#include "foundation/AnimText.h"
#include "foundation/FPSDisplay.h"
#include "foundation/TestCode.h"
#include "foundation/AuthenController.h"
#include "foundation/CheckANR.h"
#include "localization/LabelLanguages.h"
#include "localization/LanguageText.h"
#include "gameplay/GameplayController.h"
#include "tutorial/TutorialController.h"
#include "ui/NoticeUI.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/UIAdsScreen.h"
#include "ui/popups/AngryPanel.h"
#include "ui/popups/AutoMergePanel.h"
#include "ui/popups/ClaimLosePanel.h"
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/DailyMissionItem.h"
#include "ui/popups/MissionPanel.h"
#include "ui/popups/RewardPanel.h"
#include "ui/popups/DoubleRichPanel.h"
#include "ui/popups/FastGenPanel.h"
#include "ui/popups/LabResearchPanel.h"
#include "ui/popups/LabResearchUIElement.h"

using engine::Engine;
using engine::Object;

namespace {

// A tap on the lock layer during the opening wait shows a short "please wait" notice.
void BuildTapNotice(Object* lock) {
    using W = ::SceneWidgets;
    auto* canvas = lock->AddComponent<TutorialCanvas>();
    Object* notice = W::Widget("AnounceTxt", lock, {0, 0}, {900, 160});
    // The text takes no raycasts, so a tap on the words still reaches the button on the lock layer
    // behind them.
    notice->AddComponent<engine::Text>()->SetRaycastTarget(false);
    canvas->anounceTxt = notice;
    notice->SetActive(false);
    // The click handler holds a handle instead of the raw pointer, so a click after the component
    // is gone does nothing.
    engine::Handle<TutorialCanvas> self(canvas);
    lock->AddComponent<engine::Button>()->OnClick().Add([self] { if (self) self->OnClick(); });
}

// The tutorial layer over the popups: shadow, step copies, hand and text; the lock of the opening
// wait above it; and the step templates, hidden, that the step engine copies.
void BuildTutorialLayer(TutorialController& tut, UIController& ui, Object* canvas) {
    using W = ::SceneWidgets;
    // TutContent is the parent of the shadow, hand, text and step templates; switching this one
    // object shows or hides them together.
    Object* content = tut.TutContent = W::Stretch("TutContent", canvas);
    tut.blackMask = W::Stretch("BlackMask", content)->AddComponent<engine::Image>();
    // The mask covers the whole canvas; as a raycast target it would swallow the taps meant for
    // what lies under it.
    tut.blackMask->SetRaycastTarget(false);
    tut.ImgShadow = W::Stretch("ImgShadow", content)->AddComponent<engine::Image>();
    tut.ImgShadow->SetColor({0, 0, 0, 0});
    tut.TutHolder = W::Stretch("TutHolder", content);
    Object* hand = W::Widget("RTHand", content, {0, 0}, {120, 120});
    tut.RTHand = hand;
    W::Picture("Hand", hand, "hand");
    Object* text = W::Widget("RTText", content, {0, 300}, {800, 200});
    tut.RTText = text;
    tut.TxtTutText = W::Label("TxtTutText", text);
    content->SetActive(false);

    // The lock is a sibling of TutContent and not its child, so it can show during the opening
    // wait while the tutorial content is still hidden.
    Object* lock = W::Stretch("LockUI", canvas);
    tut.lockUI = lock;
    // Fully transparent, but still an image over the whole canvas: it gives the button that
    // BuildTapNotice adds an area to be tapped.
    lock->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    lock->SetActive(false);
    BuildTapNotice(lock);
    // Taken from the constant of the heads-up display, so the tutorial's idea of the bar's resting
    // height can't drift from the built one.
    tut.BottomBarRestY = HudBuilder::BottomBarAt.y;

    // Buttons are copied from ui as they stand at this moment, here and further down. If the
    // display or the popups were built after this layer, the tutorial would keep empty references.
    tut.btnBuyPlant = ui.BtnAddPlant.Get();
    Object* templates = W::Obj("TutTemplates", content, false);
    // Makes one hidden step template: a transparent image of the given size with a button, and a
    // TutorialItem that describes it. `id` serves both as object name and as the item's ID, so it
    // has to stay unique among the steps; `text` is a key such as TUT_BUY, and several steps may
    // share one.
    auto step = [&](const std::string& id, const std::string& text, engine::Vec2 size) {
        Object* o = W::Widget(id, templates, {0, 0}, size);
        o->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
        auto* item = o->AddComponent<TutorialItem>();
        item->ID = id;
        item->BtnClick = o->AddComponent<engine::Button>();
        item->TextTut = text;
        item->PosText = {0, 300};
        item->SizeShadowText = {800, 200};
        return item;
    };
    const engine::Vec2 buy = HudBuilder::QuickBuySize;
    // The position in the list is the order of the steps. A braced list is evaluated from left to
    // right, so the template objects are also created in this order.
    tut.Tutorials = {step("HardTut1", "TUT_BUY", buy),  step("HardTut2", "TUT_BUY", buy),
                     step("HardTut3", "TUT_MERGE", {1, 1}), step("HardTut4", "TUT_CLAIM", {300, 140}),
                     step("HardTut5", "TUT_MOVE", {1, 1}),  step("HardTut6", "TUT_BUY", buy),
                     step("HardTut7", "TUT_BUY", buy)};
    tut.TrashTut = step("TrashTut", "TUT_TRASH", {1, 1});

    // The feature tutorials: a heads-up button, then the free offer of the popup it opens.
    const engine::Vec2 hudButton{200, 200}, popupButton{220, 100};
    tut.AngryTuts = {step("AngryTut1", "TUT_ANGRY_1", hudButton), step("AngryTut2", "TUT_ANGRY_2", popupButton)};
    tut.FastGenTuts = {step("FastGenTut1", "TUT_FASTGEN_1", hudButton),
                       step("FastGenTut2", "TUT_FASTGEN_2", popupButton)};
    tut.AutoMergeTuts = {step("AutoMergeTut1", "TUT_AUTOMERGE_1", hudButton),
                         step("AutoMergeTut2", "TUT_AUTOMERGE_2", popupButton)};
    tut.DoubleRichTuts = {step("DoubleRichTut1", "TUT_DOUBLERICH_1", hudButton),
                          step("DoubleRichTut2", "TUT_DOUBLERICH_2", popupButton)};
    tut.FairyTuts = {step("FairyTut1", "TUT_FAIRY_1", hudButton), step("FairyTut2", "TUT_FAIRY_2", popupButton)};
    tut.LabTuts = {step("LabTut1", "TUT_LAB_1", hudButton), step("LabTut2", "TUT_LAB_2", popupButton),
                   step("LabTut3", "TUT_LAB_3", {200, 90})};
    tut.LabAutoTuts = {step("LabAutoTut1", "TUT_LABAUTO_1", hudButton), step("LabAutoTut2", "TUT_LABAUTO_2", popupButton),
                       step("LabAutoTut3", "TUT_LABAUTO_3", {200, 90})};
    // Press animations of the buttons the steps stand for.
    tut.btnAngry = ui.BtnAngry.Get();
    tut.btnXCoin = ui.btnXCoin.Get();
    tut.btnFG = ui.BtnFastGen.Get();
    tut.btnAutoM = ui.BtnAutoMerge.Get();
    tut.btnLab = ui.BtnLab.Get();
    // The free-offer buttons sit inside popups, and a panel that was not built leaves its
    // reference empty instead of stopping the build.
    if (ui.AngryPanel) tut.btnAngryFree = ui.AngryPanel->BtnAngryFree.Get();
    if (ui.DoubleRichPanel) tut.btnXCoinFree = ui.DoubleRichPanel->BtnDoubleRichFree.Get();
    if (ui.FastGenPanel) tut.btnFGFree = ui.FastGenPanel->BtnFree.Get();
    if (ui.AutoMergePanel) tut.btnAutoMFree = ui.AutoMergePanel->BtnAutoMergeFree.Get();
    // Two levels are checked, since the lab panel may exist without its manual element.
    if (ui.LabResearchPanel && ui.LabResearchPanel->labManual) {
        tut.btnLabRS = ui.LabResearchPanel->labManual->btnResearch.Get();
        tut.btnLabFree = ui.LabResearchPanel->labManual->btnSkipFree.Get();
    }

    // The slot-unlock tutorial: a dark layer with openings; element 0 over the slot, element 1
    // over the popup's gold and gem buttons.
    Object* slotTut = W::Stretch("UnLockSlotTutorial", canvas);
    slotTut->SetActive(false);
    slotTut->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
    auto* machine = slotTut->AddComponent<UnLockSlotTutorial>();
    tut.unLockSlotTutorial = machine;
    engine::Handle<UnLockSlotTutorial> self(machine);
    // Builds one element of the slot tutorial with two openings and two tap catchers, and appends
    // it to the machine's list. The calls below thus fix the indexes: SlotStep becomes 0 and
    // PopupStep 1, and swapping them would swap the steps.
    auto element = [&](const std::string& name) {
        Object* o = W::Stretch(name, slotTut);
        auto* e = o->AddComponent<TUTElement>();
        // A catcher is a button on a transparent image: the image gives it an area to hit without
        // drawing anything over the opening.
        auto catcher = [&](const std::string& n) {
            Object* b = W::Widget(n, o, {0, 0}, {220, 160});
            b->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
            return b->AddComponent<engine::Button>();
        };
        e->maskTrans = W::Widget(name + "Mask", o, {0, 0}, {240, 180});
        e->maskTrans2 = W::Widget(name + "Mask2", o, {0, 0}, {240, 180});
        e->btn = catcher(name + "Btn");
        e->btn2 = catcher(name + "Btn2");
        machine->tutElements.push_back(e);
        return e;
    };
    // The slot step binds only its first catcher, as there is one slot to tap; the popup step
    // binds both, gold on the first and gem on the second.
    element("SlotStep")->btn->OnClick().Add([self] { if (self) self->OnPlantHolderClick(); });
    TUTElement* choice = element("PopupStep");
    choice->btn->OnClick().Add([self] { if (self) self->OnClickGoldUnlock(); });
    choice->btn2->OnClick().Add([self] { if (self) self->OnClickGemUnlock(); });
}

// Captions the popups show as they are: keyed texts of the string table. The mission row's
// "Claim" follows a change of the table's language and pulses to draw the finger.
void BuildKeyedCaptions(UIController& ui) {
    // Adds a label under the button and sets the text by key, not by literal, so the words come
    // from the string table. A null button is skipped, which lets a popup leave its button out.
    auto caption = [](ScaleButton* button) {
        if (!button) return;
        engine::Text* label = SceneWidgets::Label("TxtClaim", &button->GetObject());
        label->GetObject().AddComponent<LanguageText>()->Key = "CLAIM";
    };
    if (ui.ClaimWinPanel) caption(ui.ClaimWinPanel->btnClaim.Get());
    if (ui.ClaimLosePanel) caption(ui.ClaimLosePanel->BtnClaim.Get());
    if (ui.RewardPanel) caption(ui.RewardPanel->BtnClaim.Get());
    // The search takes in inactive objects, because mission panels may be hidden while the scene
    // is built.
    for (MissionPanel* missions : Engine::Get().FindObjectsOfType<MissionPanel>(true))
        for (auto& row : missions->DailyMissions) {
            // Both the row and its caption object may be missing; either case ends in null and
            // skips the row.
            Object* text = row ? row->GOTextClaim.Get() : nullptr;
            if (!text) continue;
            // The caption lies over the row's claim area and must let the tap through.
            text->AddComponent<engine::Text>()->SetRaycastTarget(false);
            text->AddComponent<LabelLanguages>()->KEY = "CLAIM";
            // Real time keeps the pulse moving even when the game's time scale is 0.
            text->AddComponent<AnimText>()->unScaleTime = true;
        }
}

// The analytics helpers the game scene carries.
void BuildFirebase() {
    Object* firebase = Engine::Get().CreateObject("Firebase");
    firebase->AddComponent<FirebaseEvent>();
    firebase->AddComponent<FirebaseDataManager>();
}

#ifdef GARDEN_TESTER_BUILD
// Testers see the frame time, and the log shows that the build came up.
void BuildDeveloperTools() {
    Object* tools = Engine::Get().CreateObject("DeveloperTools");
    tools->AddComponent<Tallwick::Tools::FPSDisplay>();
    tools->AddComponent<Tallwick::Tools::TestCode>();
}
#endif

}  // namespace

// Builds the whole scene and returns plain pointers to its main components. A given makeMatch must
// add its controller to the object it receives: BuildBoard later finds the controller by searching
// the scene, not through Parts.
GameSceneBuilder::Parts GameSceneBuilder::Build(engine::Scene& scene, const MakeMatch& makeMatch) {
    Engine& eng = Engine::Get();
    // Opens the build that EndBuild closes at the bottom, so a return added in between would leave
    // it open. The pairs nest: BuildBoard opens its own inside this one.
    eng.BeginBuild();
    Parts parts;
    Object* managers = parts.managers = eng.CreateObject("GameManagers");
    parts.dm = managers->AddComponent<DataManager>();
    parts.gpc = makeMatch ? makeMatch(managers) : managers->AddComponent<GameplayController>();
    auto* ui = parts.ui = managers->AddComponent<UIController>();
    auto* tut = parts.tut = managers->AddComponent<TutorialController>();
    auto* notice = parts.notice = managers->AddComponent<NoticeUI>();
    managers->AddComponent<UIAdsScreen>();  // what full-screen ads need of the interface
    // Empty components the scene has always carried; kept so its objects read as they always did.
    managers->AddComponent<AuthenController>();
    managers->AddComponent<CheckANR>();

    // Music and effects: one music channel, two effect channels, the catalogue's clips.
    Object* soundObj = eng.CreateObject("SoundController");
    auto* sound = parts.sound = soundObj->AddComponent<SoundController>();
    sound->AudioClips = AssetCatalog::AudioClips();
    sound->BGM = eng.CreateObject("BGM", soundObj)->AddComponent<engine::AudioSource>();
    sound->Sound = eng.CreateObject("Sound", soundObj)->AddComponent<engine::AudioSource>();
    sound->Sound2 = eng.CreateObject("Sound2", soundObj)->AddComponent<engine::AudioSource>();

    // The interface: a root canvas fitted to 1080 x 1920, and the hub's canvas two levels down
    // (the loading overlay goes up to the root).
    Object* root = eng.CreateObject("UICanvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The reference size is the board's world size, so interface and world share one frame. On a
    // 540 x 960 screen the scale is 0.5, and a 200-unit button covers 100 pixels.
    scaler->SetReferenceResolution({GameSceneLayout::Width, GameSceneLayout::Height});
    ui->CanvasScaler = scaler;
    // The inner call runs first, which gives the chain UICanvas, SafeArea, Canvas.
    Object* canvas = SceneWidgets::Stretch("Canvas", SceneWidgets::Stretch("SafeArea", root));
    ui->Canvas = canvas;
    // Later children of the canvas are drawn over earlier ones: the display lies lowest, the
    // popups above it and the tutorial on top. The two calls after these also read what these have
    // put into ui.
    HudBuilder::Build(*ui, canvas);
    PopupLayerBuilder::Build(*ui, *notice, canvas);
    BuildTutorialLayer(*tut, *ui, canvas);
    BuildKeyedCaptions(*ui);
    BuildFirebase();
#ifdef GARDEN_TESTER_BUILD
    BuildDeveloperTools();
#endif

    // A missing configuration holder is logged and the build goes on, so the scene still gets its
    // board, though without templates.
    if (auto* res = GamePlayResource::Instance()) GameTemplates::Build(*res);
    else engine::Log::Error("[GameSceneBuilder] no configuration holder: the game scene has no templates");
    // The board comes last because BuildBoard looks for the match controller and the UIController
    // among the scene's objects; both were added to GameManagers above.
    GameSceneLayout::BuildBoard(scene);
    eng.EndBuild();
    return parts;
}
