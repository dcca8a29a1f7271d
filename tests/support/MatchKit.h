#pragma once
#include <functional>
#include <string>
#include <vector>

#include "analytics/FunnelTrackingController.h"
#include "analytics/RovaTracking.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "boot/GameSceneLayout.h"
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

// A whole game scene for tests of the match: configuration from the built-in tables, the
// managers, the board as the game scene lays it out (GameSceneLayout), a hub with the quick-buy
// button, the loading overlay and the notice. Nothing runs until the test ticks, so it can shape
// the save record first; StartMatch then runs the scene's start until the interface is loaded.
namespace match_kit {

using MakeController = std::function<GameplayController*(engine::Object*)>;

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

    static constexpr engine::Vec2 BuyButtonAt{540, 160};  // screen point of the quick-buy button

    explicit Match(engine::Engine& e, const MakeController& make = {}) : eng(e) {
        board_kit::RegisterSkeletons();
        // The configuration holder wakes first, as it does in the bootstrap scene.
        eng.BeginBuild();
        engine::Object* persistent = eng.CreateObject("Managers");
        res = persistent->AddComponent<GamePlayResource>();
        res->SetEnabled(false);  // tables as synchronised below; no start-up routine
        auto plantData = engine::SkeletonDataRegistry::Find("plant");
        for (int id = 0; id < 100; ++id) res->plantList.push_back({id, "icon" + std::to_string(id), plantData});
        res->SkeDataAssetsPot.assign(6, engine::SkeletonDataRegistry::Find("pot"));
        eng.EndBuild();
        eng.BeginBuild();
        engine::Object* tracking = eng.CreateObject("Tracking", persistent);
        track = tracking->AddComponent<RovaTracking>();
        funnel = tracking->AddComponent<FunnelTrackingController>();
        track->funnelTrackingController = funnel;

        engine::Object* managers = eng.CreateObject("GameManagers");
        dm = managers->AddComponent<DataManager>();
        gpc = make ? make(managers) : managers->AddComponent<GameplayController>();
        ui = managers->AddComponent<UIController>();
        tut = managers->AddComponent<TutorialController>();
        tut->TutContent = eng.CreateObject("TutContent");
        tut->TutContent->SetActive(false);
        notice = managers->AddComponent<NoticeUI>();
        notice->TxtContent = eng.CreateObject("NoticeText")->AddComponent<engine::Text>();
        notice->GOContent = eng.CreateObject("NoticeContent");
        notice->GOContent->SetActive(false);

        engine::Canvas* canvas = uitest::MakeOverlayCanvas(eng);
        ui->Canvas = &canvas->GetObject();
        engine::Object* btn = uitest::MakeWidget(eng, ui->Canvas, "BtnAddPlant", {0, -800}, {300, 160});
        btn->AddComponent<engine::Button>();
        buyButton = btn->AddComponent<ScaleButton>();
        ui->BtnAddPlant = buyButton;
        ui->TxtQuickBuyPlantCost = eng.CreateObject("TxtCost", btn)->AddComponent<engine::Text>();
        ui->TxtQuickBuyPlantLevel = eng.CreateObject("TxtLevel", btn)->AddComponent<engine::Text>();
        ui->ImgQuickBuyPlantIcon = eng.CreateObject("ImgIcon", btn)->AddComponent<engine::Image>();
        hand = eng.CreateObject("HandTapQuickBuy", ui->Canvas);
        hand->SetActive(false);
        ui->GOHandTapQuickBuy = hand;
        engine::Object* overlay = eng.CreateObject("Loading", ui->Canvas);
        loading = overlay->AddComponent<LoadingController>();
        overlay->SetActive(false);
        ui->LoadingController = loading;

        GameSceneLayout::BuildBoard(*eng.ActiveScene());
        eng.EndBuild();
        res->SyncRemoteData(false);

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
        engine::Input::Tap(BuyButtonAt);
        eng.RunFrames(1);
    }
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 6, double dt = 0.05) {
        board_kit::Drag(eng, from, to, steps, dt);
    }
    std::string NoticeText() const { return notice->TxtContent->GetText(); }
};

}  // namespace match_kit
