#pragma once
#include <functional>
#include <string>
#include <vector>

#include "analytics/FunnelTrackingController.h"
#include "analytics/RovaTracking.h"
#include "data/AssetCatalog.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "boot/GameSceneBuilder.h"
#include "boot/GameSceneLayout.h"
#include "boot/HudBuilder.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "support/BoardKit.h"
#include "support/UiTestKit.h"
#include "tutorial/TutorialController.h"
#include "ui/LoadingController.h"
#include "ui/NoticeUI.h"
#include "ui/QuickBuyPlantButton.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"

// A whole game scene for tests of the match: configuration from the built-in tables, then the
// game scene as the game builds it (GameSceneBuilder: managers, sound, heads-up display with the
// quick-buy button, popups, overlays, templates and board). Nothing runs until the test ticks,
// so it can shape the save record first; StartMatch then runs the scene's start until the
// interface is loaded.
namespace match_kit {

using MakeController = GameSceneBuilder::MakeMatch;

struct Match {
    engine::Engine& eng;
    GamePlayResource* res = nullptr;
    DataManager* dm = nullptr;
    GameplayController* gpc = nullptr;
    UIController* ui = nullptr;
    TutorialController* tut = nullptr;
    NoticeUI* notice = nullptr;
    RovaTracking* track = nullptr;
    FunnelTrackingController* funnel = nullptr;
    LoadingController* loading = nullptr;
    ScaleButton* buyButton = nullptr;
    engine::Object* hand = nullptr;

    static engine::Vec2 BuyButtonAt() { return HudBuilder::QuickBuyPoint(); }  // screen point of the quick-buy button

    explicit Match(engine::Engine& e, const MakeController& make = {}) : eng(e) {
        board_kit::RegisterSkeletons();
        // The configuration holder wakes first, as it does in the bootstrap scene.
        eng.BeginBuild();
        engine::Object* persistent = eng.CreateObject("Managers");
        res = persistent->AddComponent<GamePlayResource>();
        res->SetEnabled(false);  // tables as synchronised below; no start-up routine
        AssetCatalog::Load(*res);
        // Plants and pots on the short test skeletons.
        auto plantData = engine::SkeletonDataRegistry::Find("plant");
        res->plantList.clear();
        for (int id = 0; id < 100; ++id) res->plantList.push_back({id, "icon" + std::to_string(id), plantData});
        res->SkeDataAssetsPot.assign(6, engine::SkeletonDataRegistry::Find("pot"));
        eng.EndBuild();
        eng.BeginBuild();
        engine::Object* tracking = eng.CreateObject("Tracking", persistent);
        track = tracking->AddComponent<RovaTracking>();
        funnel = tracking->AddComponent<FunnelTrackingController>();
        track->funnelTrackingController = funnel;

        // The game scene as the start-up chain builds it: after the configuration is in, so the
        // builders that make one piece per table row (the skill tiles) see the rows.
        res->SyncRemoteData(false);
        const GameSceneBuilder::Parts scene = GameSceneBuilder::Build(*eng.ActiveScene(), make);
        dm = scene.dm;
        gpc = scene.gpc;
        ui = scene.ui;
        tut = scene.tut;
        notice = scene.notice;
        buyButton = ui->BtnAddPlant.Get();
        hand = ui->GOHandTapQuickBuy.Get();
        loading = ui->LoadingController.Get();
        eng.EndBuild();

        GameData& g = dm->GD();
        g.SlotUnlockedCount = 5;  // a new save opens the five free slots
        g.DoneHardTut = true;
        g.DoneTrashTut = true;
        g.DoneFairyTut = true;
        engine::Input::SetDragThreshold(5);
        engine::Log::Clear();
    }

    GameData& gd() { return dm->GD(); }
    // Runs the scene's start until the interface reports loaded; false when it never does.
    bool StartMatch() {
        if (!eng.RunUntil([this] { return gpc->UILoaded; }, 5)) return false;
        eng.RunFrames(1);  // the match sees the flag on its next frame
        return true;
    }
    QuickBuyPlantButton* QuickBuy() const { return QuickBuyPlantButton::Instance(); }
    GridPlantController* Slot(int i) const { return gpc->GridPlants[size_t(i)]; }
    PlantController* At(int i) const { return Slot(i)->CurrentPlant(); }
    static engine::Vec2 SlotPoint(int i) {
        const engine::Vec3 p = GameSceneLayout::SlotPosition(i);
        return {p.x, p.y};
    }
    std::vector<int> Levels() const {
        std::vector<int> out;
        for (auto* s : gpc->GridPlants) out.push_back(s->CurrentPlant() ? s->CurrentPlant()->Level : -1);
        return out;
    }
    // A tap on the quick-buy button, then a frame.
    void TapBuy() {
        engine::Input::Tap(BuyButtonAt());
        eng.RunFrames(1);
    }
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 6, double dt = 0.05) {
        board_kit::Drag(eng, from, to, steps, dt);
    }
    std::string NoticeText() const { return notice->TxtContent->GetText(); }
};

}  // namespace match_kit
