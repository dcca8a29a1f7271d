#pragma once
#include <string>
#include <vector>

#include "analytics/TrackingController.h"
#include "boot/GameSceneBuilder.h"
#include "boot/GameSceneLayout.h"
#include "data/AssetCatalog.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SkeletonDataRegistry.h"
#include "engine/SkeletonPlayer.h"
#include "engine/Text.h"
#include "foundation/MessageManager.h"
#include "foundation/SmartPool.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "gameplay/TrashCan.h"
#include "engine/Image.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialItem.h"
#include "ui/ClockProcess.h"
#include "ui/NoticeUI.h"
#include "ui/UIController.h"
#include "ui/popups/ClaimUnlockPlantPanel.h"
#include "ui/popups/GoldenPlantPanel.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/UnlockSlotPanel.h"

// The game scene for tests of the board, as the game builds it (GameSceneBuilder): the managers,
// twelve slots in three rows of four, the plant template, the trash can and the holder of a
// pressed plant, with short test animations. The camera shows world units as screen pixels. The
// match controller and the hub are switched off (their start-up is not under test); the board is
// set up through StartGameplay.
namespace board_kit {

// A drag from one point to another in steps, a frame between moves, released at the end.
inline void Drag(engine::Engine& eng, engine::Vec2 from, engine::Vec2 to, int steps = 6, double dt = 0.05) {
    engine::Input::PointerDown(from);
    eng.RunFrames(1, dt);
    for (int k = 1; k <= steps; ++k) {
        engine::Input::PointerMove(from + (to - from) * (float(k) / float(steps)));
        eng.RunFrames(1, dt);
    }
    engine::Input::PointerUp(to);
    eng.RunFrames(1, dt);
}

inline void RegisterSkeletons() {
    engine::SkeletonDataRegistry::Register(engine::SkeletonData("plant")
                                               .AddAnimation("idleL", 1.0f)
                                               .AddAnimation("income", 0.3f)
                                               .AddBone("bullet", {0, 50, 0}));
    engine::SkeletonDataRegistry::Register(engine::SkeletonData("pot")
                                               .AddAnimation("fall", 0.2f)
                                               .AddAnimation("idle", 1.0f)
                                               .AddAnimation("explode", 0.3f));
    engine::SkeletonDataRegistry::Register(engine::SkeletonData("trash")
                                               .AddAnimation("click", 0.2f)
                                               .AddAnimation("start", 0.2f)
                                               .AddAnimation("none", 0.2f)
                                               .AddAnimation("end", 0.2f));
    engine::SkeletonDataRegistry::Register(engine::SkeletonData("slotfx")
                                               .AddAnimation("buy", 0.2f)
                                               .AddAnimation("cooldown", 1.0f)
                                               .AddAnimation("open", 0.2f)
                                               .AddAnimation("done", 0.2f)
                                               .AddAnimation("done_idle", 1.0f)
                                               .AddAnimation("unlock_now", 0.2f));
}

inline engine::SkeletonPlayer* AddSkeleton(engine::Engine& eng, engine::Object* parent, const std::string& name,
                                           const std::string& data) {
    auto* ske = eng.CreateObject(name, parent)->AddComponent<engine::SkeletonPlayer>();
    ske->SetSkeletonData(data);
    return ske;
}

struct Board {
    engine::Engine& eng;
    GamePlayResource* res = nullptr;
    DataManager* dm = nullptr;
    GameplayController* gpc = nullptr;
    UIController* ui = nullptr;
    TutorialController* tut = nullptr;
    NoticeUI* notice = nullptr;
    TrackingController* track = nullptr;
    MessageManager* bus = nullptr;
    TrashCan* can = nullptr;
    UnlockSlotPanel* unlockPanel = nullptr;
    ShopPanel* shop = nullptr;
    GoldenPlantPanel* golden = nullptr;
    ClaimUnlockPlantPanel* newPlant = nullptr;
    engine::Object* pfPlant = nullptr;
    std::vector<GridPlantController*> slots;

    // Screen points (the scene's camera shows world units as pixels).
    static engine::Vec2 SlotPoint(int i) {
        const engine::Vec3 p = GameSceneLayout::SlotPosition(i);
        return {p.x, p.y};
    }
    static constexpr engine::Vec2 TrashPoint{GameSceneLayout::TrashPosition.x, GameSceneLayout::TrashPosition.y};

    explicit Board(engine::Engine& e, int unlocked = 8, int stage = 1) : eng(e) {
        RegisterSkeletons();
        // The configuration holder and the run-long managers, as the bootstrap scene has them.
        eng.BeginBuild();
        res = eng.CreateObject("GamePlayResource")->AddComponent<GamePlayResource>();
        res->SetEnabled(false);  // tables as synchronised below; no start-up routine
        AssetCatalog::Load(*res);
        // Plants and pots on the short test skeletons.
        auto plantData = engine::SkeletonDataRegistry::Find("plant");
        res->plantList.clear();
        for (int id = 0; id < 100; ++id) res->plantList.push_back({id, "icon", plantData});
        res->SkeDataAssetsPot.assign(6, engine::SkeletonDataRegistry::Find("pot"));
        track = eng.CreateObject("TrackingController")->AddComponent<TrackingController>();
        bus = eng.CreateObject("MessageManager")->AddComponent<MessageManager>();
        eng.EndBuild();

        // The game scene as the game builds it; the match and the hub are switched off.
        const GameSceneBuilder::Parts scene = GameSceneBuilder::Build(*eng.ActiveScene());
        dm = scene.dm;
        gpc = scene.gpc;
        gpc->SetEnabled(false);
        ui = scene.ui;
        ui->SetEnabled(false);
        tut = scene.tut;
        notice = scene.notice;
        unlockPanel = ui->UnlockSlotPanel.Get();
        shop = ui->ShopPanel.Get();
        golden = ui->GoldenPlantPanel.Get();
        newPlant = ui->ClaimUnlockPlantPanel.Get();
        pfPlant = res->PfPlant;
        slots = gpc->GridPlants;
        can = TrashCan::Instance();
        // Short test animations on the slots' effects and the can.
        for (auto* slot : slots) slot->SkeEffect->SetSkeletonData("slotfx");
        can->SkeTrash->SetSkeletonData("trash");

        res->SyncRemoteData(false);
        GameData& gd = dm->GD();
        gd.SlotUnlockedCount = unlocked;
        gd.CurrentStage = stage;
        gd.DoneHardTut = true;
        gd.DoneTrashTut = true;
        gd.HighestPlantLevel = 20;  // merges in tests open no new-plant popup unless they ask
        gpc->StartGameplay(nullptr);
        eng.RunFrames(1);  // starts: the can hides
        engine::Input::SetDragThreshold(5);
        engine::Log::Clear();
    }

    GameData& gd() { return dm->GD(); }
    PlantController* At(int i) const { return slots[size_t(i)]->CurrentPlant(); }
    PlantController* Put(int i, int level, PlantShowUpType type = PlantShowUpType::Straight) {
        return gpc->AddPlant(type, level, i, false);
    }
    // Levels of the twelve slots as the board holds them (-1 empty).
    std::vector<int> Levels() const {
        std::vector<int> out;
        for (auto* s : slots) out.push_back(s->CurrentPlant() ? s->CurrentPlant()->Level : -1);
        return out;
    }
    std::vector<int> Saved() { return gd().GridPlant; }

    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 6, double dt = 0.05) {
        board_kit::Drag(eng, from, to, steps, dt);
    }
    void Drag(int fromSlot, int toSlot) { Drag(SlotPoint(fromSlot), SlotPoint(toSlot)); }
    void Tap(int slot) { engine::Input::Tap(SlotPoint(slot)); }
    // A step of the tutorial now showing, with id `id`.
    void ShowStep(const std::string& id) {
        auto* item = eng.CreateObject("Step")->AddComponent<TutorialItem>();
        item->ID = id;
        tut->CurrentTut = item;
        tut->TutContent->SetActive(true);
        // The board's side of a step: the layer's shadow lets the board take the drags.
        if (auto* shadow = tut->ImgShadow.Get()) shadow->SetRaycastTarget(false);
    }
};

}  // namespace board_kit
