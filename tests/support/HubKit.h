#pragma once
#include <string>

#include "ads/AdsController.h"
#include "support/AdsKit.h"
#include "support/EventQueueKit.h"
#include "analytics/RovaTracking.h"
#include "data/AssetCatalog.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "gameplay/GameplayController.h"
#include "boot/GameSceneBuilder.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"
#include "ui/NoticeUI.h"
#include "ui/SpawnableItem.h"
#include "ui/TextGold.h"
#include "ui/UIController.h"
#include "ui/popups/AngryPanel.h"
#include "ui/popups/AutoMergePanel.h"
#include "ui/popups/DoubleGemPanel.h"
#include "ui/popups/FastGenPanel.h"
#include "ui/popups/OfflineRewardPanel.h"

namespace hubkit {

// The managers the hub talks to and the game scene as the game builds it (GameSceneBuilder). The
// match controller only carries state (disabled: it runs nothing of its own).
struct HubScene {
    // The SDK's queue outlives a scene: each scene starts and ends with it empty.
    eventkit::Scope events;
    TempDataFolder folder;
    engine::Engine eng;
    GamePlayResource* res = nullptr;
    DataManager* dm = nullptr;
    GameplayController* gpc = nullptr;
    AdsController* ads = nullptr;
    RovaTracking* track = nullptr;
    NoticeUI* notice = nullptr;
    UIController* hub = nullptr;
    AngryPanel* angry = nullptr;
    FastGenPanel* fastGen = nullptr;
    AutoMergePanel* autoMerge = nullptr;
    DoubleGemPanel* doubleGem = nullptr;
    OfflineRewardPanel* offline = nullptr;
    engine::Object* iconTemplate = nullptr;
    engine::Object* flyLayer = nullptr;
    engine::Object* textLayer = nullptr;

    static constexpr engine::Vec2 GoldIconAt{4, 9};
    static constexpr engine::Vec2 GemIconAt{-4, 9};

    HubScene() {
        engine::Log::Clear();
        engine::Random::Seed(7);
        res = save_kit::AddBuiltInConfig(eng);
        res->SetEnabled(false);  // tables as synchronised; no start-up routine
        AssetCatalog::Load(*res);  // skeletons of the scene's widgets, as the bootstrap scene loads them
        res->BuildAssetDictionaries();
        ads = eng.CreateObject("AdsController")->AddComponent<AdsController>();
        adskit::Attach(*ads);  // banner and videos through the ad mediation stand-in
        track = eng.CreateObject("RovaTracking")->AddComponent<RovaTracking>();

        // The game scene as the start-up chain builds it; the match only carries state.
        const GameSceneBuilder::Parts scene = GameSceneBuilder::Build(*eng.ActiveScene());
        dm = scene.dm;
        gpc = scene.gpc;
        gpc->SetEnabled(false);
        notice = scene.notice;
        hub = scene.ui;
        iconTemplate = res->PfSpawnableItem;
        // Counter icons at points the tests aim at, and sprite names they read.
        hub->TfIconGold->SetPosition({GoldIconAt.x, GoldIconAt.y, 0});
        hub->TfIconGem->SetPosition({GemIconAt.x, GemIconAt.y, 0});
        hub->SrIconGold = "coin";
        hub->SrIconGem = "gem";
        flyLayer = hub->spawSomething.Get();
        textLayer = hub->texts.Get();
        angry = hub->AngryPanel.Get();
        fastGen = hub->FastGenPanel.Get();
        autoMerge = hub->AutoMergePanel.Get();
        doubleGem = hub->DoubleGemPanel.Get();
        offline = hub->OfflineRewardPanel.Get();

        eng.RunFrames(1);  // every Start
    }

    // Runs the hub's start-up through its three frames.
    void StartHub() {
        hub->StartUI();
        eng.RunFrames(3);
    }

    // Flying icons in the air now.
    int IconsInFlight() const {
        int n = 0;
        for (size_t i = 0; i < flyLayer->ChildCount(); ++i)
            if (flyLayer->Child(i)->ActiveSelf() && flyLayer->Child(i)->GetComponent<SpawnableItem>()) ++n;
        return n;
    }
};

}  // namespace hubkit
