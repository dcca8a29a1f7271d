#include "boot/GameSceneBuilder.h"

#include "tutorial/TutorialItem.h"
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
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "gameplay/GameplayController.h"
#include "tutorial/TutorialController.h"
#include "ui/NoticeUI.h"
#include "ui/UIController.h"
#include "ui/UIAdsScreen.h"

using engine::Engine;
using engine::Object;

GameSceneBuilder::Parts GameSceneBuilder::Build(engine::Scene& scene, const MakeMatch& makeMatch) {
    Engine& eng = Engine::Get();
    eng.BeginBuild();
    Parts parts;
    Object* managers = parts.managers = eng.CreateObject("GameManagers");
    parts.dm = managers->AddComponent<DataManager>();
    parts.gpc = makeMatch ? makeMatch(managers) : managers->AddComponent<GameplayController>();
    auto* ui = parts.ui = managers->AddComponent<UIController>();
    auto* tut = parts.tut = managers->AddComponent<TutorialController>();
    auto* notice = parts.notice = managers->AddComponent<NoticeUI>();
    managers->AddComponent<UIAdsScreen>();  // what full-screen ads need of the interface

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
    scaler->SetReferenceResolution({GameSceneLayout::Width, GameSceneLayout::Height});
    ui->CanvasScaler = scaler;
    Object* canvas = SceneWidgets::Stretch("Canvas", SceneWidgets::Stretch("SafeArea", root));
    ui->Canvas = canvas;
    HudBuilder::Build(*ui, canvas);
    PopupLayerBuilder::Build(*ui, *notice, canvas);
    tut->TutContent = SceneWidgets::Stretch("TutContent", canvas);
    tut->TutContent->SetActive(false);
    // The steps other parts of the game look for by id; the step engine drives them.
    for (const char* id : {"HardTut", "HardTut3", "HardTut5", "TrashTut"})
        SceneWidgets::Obj(id, tut->TutContent, false)->AddComponent<TutorialItem>()->ID = id;

    if (auto* res = GamePlayResource::Instance()) GameTemplates::Build(*res);
    else engine::Log::Error("[GameSceneBuilder] no configuration holder: the game scene has no templates");
    GameSceneLayout::BuildBoard(scene);
    eng.EndBuild();
    return parts;
}
