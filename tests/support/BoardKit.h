#pragma once
#include <string>
#include <vector>

#include "analytics/TrackingController.h"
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
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialItem.h"
#include "ui/ClockProcess.h"
#include "ui/NoticeUI.h"
#include "ui/UIController.h"
#include "ui/popups/ClaimUnlockPlantPanel.h"
#include "ui/popups/GoldenPlantPanel.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/UnlockSlotPanel.h"

// A game scene's board for tests: the managers, twelve slots in three rows of four, a plant
// template with plant and pot skeletons, the trash can and the holder of a pressed plant. There
// is no camera, so screen points are world points. The match controller and the hub are
// switched off (their start-up is not under test); the board is set up through StartGameplay.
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

    static engine::Vec2 SlotPoint(int i) { return {200.f + 200.f * float(i % 4), 600.f + 200.f * float(i / 4)}; }
    static constexpr engine::Vec2 TrashPoint{900, 300};

    explicit Board(engine::Engine& e, int unlocked = 8, int stage = 1) : eng(e) {
        RegisterSkeletons();
        eng.BeginBuild();
        res = eng.CreateObject("GamePlayResource")->AddComponent<GamePlayResource>();
        res->SetEnabled(false);  // tables as synchronised below; no start-up routine
        auto plantData = engine::SkeletonDataRegistry::Find("plant");
        for (int id = 0; id < 100; ++id) res->plantList.push_back({id, "icon", plantData});
        res->SkeDataAssetsPot.assign(6, engine::SkeletonDataRegistry::Find("pot"));
        dm = eng.CreateObject("DataManager")->AddComponent<DataManager>();
        gpc = eng.CreateObject("GameplayController")->AddComponent<GameplayController>();
        gpc->SetEnabled(false);
        ui = eng.CreateObject("UIController")->AddComponent<UIController>();
        ui->SetEnabled(false);
        tut = eng.CreateObject("TutorialController")->AddComponent<TutorialController>();
        tut->TutContent = eng.CreateObject("TutContent");
        tut->TutContent->SetActive(false);
        notice = eng.CreateObject("NoticeUI")->AddComponent<NoticeUI>();
        notice->TxtContent = eng.CreateObject("NoticeText")->AddComponent<engine::Text>();
        notice->GOContent = eng.CreateObject("NoticeContent");
        track = eng.CreateObject("TrackingController")->AddComponent<TrackingController>();
        bus = eng.CreateObject("MessageManager")->AddComponent<MessageManager>();
        unlockPanel = eng.CreateObject("UnlockSlotPanel")->AddComponent<UnlockSlotPanel>();
        shop = eng.CreateObject("ShopPanel")->AddComponent<ShopPanel>();
        golden = eng.CreateObject("GoldenPlantPanel")->AddComponent<GoldenPlantPanel>();
        newPlant = eng.CreateObject("ClaimUnlockPlantPanel")->AddComponent<ClaimUnlockPlantPanel>();
        ui->UnlockSlotPanel = unlockPanel;
        ui->ShopPanel = shop;
        ui->GoldenPlantPanel = golden;
        ui->ClaimUnlockPlantPanel = newPlant;
        ui->spawSomething = eng.CreateObject("SpawnLayer");

        // The plant template: a collider above the slots', two skeletons and the labels.
        pfPlant = eng.CreateObject("PfPlant");
        auto* plant = pfPlant->AddComponent<PlantController>();
        auto* col = pfPlant->AddComponent<engine::Collider2D>();
        col->SetBox({120, 120});
        col->SetSortingOrder(10);
        plant->SkePlant = AddSkeleton(eng, pfPlant, "SkePlant", "plant");
        plant->SkePot = AddSkeleton(eng, pfPlant, "SkePot", "pot");
        plant->TxtLevel = eng.CreateObject("TxtLevel", pfPlant)->AddComponent<engine::Text>();
        plant->focusImg = eng.CreateObject("Focus", pfPlant);
        plant->GOEffectAngry = eng.CreateObject("Angry", pfPlant);
        plant->GOEffectGrow = eng.CreateObject("Grow", pfPlant);
        plant->attackRange = eng.CreateObject("Range", pfPlant)->AddComponent<engine::RectTransform>();
        pfPlant->SetActive(false);
        res->PfPlant = pfPlant;
        engine::Object* clock = eng.CreateObject("PfClock");
        clock->AddComponent<ClockProcess>();
        clock->SetActive(false);
        res->PfClockProcess = clock;
        engine::Object* glow = eng.CreateObject("Glow");
        glow->SetActive(false);
        res->GOGlowTileUI = glow;

        for (int i = 0; i < GameData::GridSize; ++i) {
            engine::Object* o = eng.CreateObject("Slot" + std::to_string(i));
            o->SetPosition(SlotPoint(i));
            o->AddComponent<engine::Collider2D>()->SetBox({180, 180});
            auto* slot = o->AddComponent<GridPlantController>();
            slot->PlantHolder = eng.CreateObject("Holder", o);
            slot->GOLock = eng.CreateObject("Lock", o);
            slot->GOTextOpenNow = eng.CreateObject("OpenNow", o);
            slot->GOTextTimeWait = eng.CreateObject("TimeWait", o);
            slot->TxtTimeLeft = eng.CreateObject("TimeLeft", o)->AddComponent<engine::Text>();
            slot->TxtPrice = eng.CreateObject("Price", o)->AddComponent<engine::Text>();
            slot->TxtIndex = eng.CreateObject("Index", o)->AddComponent<engine::Text>();
            slot->SkeEffect = AddSkeleton(eng, o, "Effect", "slotfx");
            slots.push_back(slot);
            gpc->GridPlants.push_back(slot);
        }
        gpc->currentPlantTemp = eng.CreateObject("PlantTemp");

        engine::Object* trash = eng.CreateObject("TrashCan");
        trash->SetPosition(TrashPoint);
        can = trash->AddComponent<TrashCan>();
        auto* trashCol = trash->AddComponent<engine::Collider2D>();
        trashCol->SetBox({200, 200});
        trashCol->SetSortingOrder(5);
        can->Col = trashCol;
        can->SkeTrash = AddSkeleton(eng, trash, "SkeTrash", "trash");
        eng.EndBuild();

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
    }
};

}  // namespace board_kit
