/*
 * Holds the geometry of the board and builds the world side of the game scene: camera, enemy path,
 * plant slots, trash can and the template of the pooled plants. BuildBoard finds the match
 * controller in the scene and writes what it creates into that controller's fields, so the
 * controller has to exist first. SlotPosition gives each slot its place, and BuildBoard calls
 * BuildPlantTemplate only while the configuration holder has no plant template yet.
 */
#include "boot/GameSceneLayout.h"

#include <string>

#include "boot/SceneWidgets.h"
#include "data/AssetCatalog.h"
#include "engine/BoneFollower.h"
#include "engine/Button.h"
#include "data/DataManager.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SkeletonPlayer.h"
#include "engine/Text.h"
#include "data/GamePlayResource.h"
#include "foundation/AnimText.h"
#include "foundation/AutoDeactiveParticle.h"
#include "gameplay/AttackRangeAnimation.h"
#include "gameplay/EllipseRange.h"
#include "gameplay/EnemyPool.h"
#include "gameplay/GamePlayCameraController.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "gameplay/TrashCan.h"
#include "ui/QuickBuyPlantButton.h"
#include "ui/UIController.h"

using engine::Object;
using engine::Vec3;

namespace {

// Returns the first T found under the scene's root objects, inactive ones included, or null when
// there is none. With several matches the order of the roots decides.
template <class T>
T* FindInScene(const engine::Scene& scene) {
    for (Object* root : scene.RootObjects())
        if (T* t = root->GetComponentInChildren<T>(true)) return t;
    return nullptr;
}

}  // namespace

// Slots run row by row from the top left, and the columns are centred on half the screen width.
// With, say, 4 columns of 200 on a width of 1080, left is 540 - 300 = 240 and the columns stand at
// 240, 440, 640 and 840. Each further row lies SlotHeight lower, since y grows upwards.
Vec3 GameSceneLayout::SlotPosition(int index) {
    const int col = index % Columns, row = index / Columns;
    const float left = Width / 2 - (Columns - 1) * SlotWidth / 2;
    const float top = 900;
    return {left + float(col) * SlotWidth, top - float(row) * SlotHeight, 0};
}

// Builds the inactive object that plants are copied from. It has its own BeginBuild and EndBuild
// pair, so it works alone as well as inside BuildBoard's.
Object* GameSceneLayout::BuildPlantTemplate() {
    engine::Engine& eng = engine::Engine::Get();
    eng.BeginBuild();
    Object* pf = eng.CreateObject("PfPlant");
    pf->SetActive(false);  // a template: only its pooled copies run
    auto* col = pf->AddComponent<engine::Collider2D>();
    col->SetBox({PlantSize, PlantSize});
    col->SetSortingOrder(2);  // a press lands on the plant, not on the slot under it
    auto* plant = pf->AddComponent<PlantController>();
    plant->SpeedBullet = BulletSpeed;  // world units are pixels here
    plant->SkePlant = eng.CreateObject("SkePlant", pf)->AddComponent<engine::SkeletonPlayer>();
    plant->SkePot = eng.CreateObject("SkePot", pf)->AddComponent<engine::SkeletonPlayer>();
    plant->TxtLevel = eng.CreateObject("TxtLevel", pf)->AddComponent<engine::Text>();
    // Muzzles follow the skeleton's bullet bones; the plant binds the bone names by level.
    engine::Handle<engine::Object>* muzzles[] = {&plant->TfBullet, &plant->TfBullet2, &plant->TfBullet3};
    engine::Handle<engine::BoneFollower>* follow[] = {&plant->BulletFollowBone, &plant->BulletFollowBone2,
                                                      &plant->BulletFollowBone3};
    // The three arrays run in parallel: index i picks the object's name, the muzzle field and the
    // follower field of the same muzzle, so their order must stay the same.
    const char* names[] = {"TfBullet", "TfBullet2", "TfBullet3"};
    for (int i = 0; i < 3; ++i) {
        Object* m = eng.CreateObject(names[i], pf);
        auto* f = m->AddComponent<engine::BoneFollower>();
        // SkePlant has to exist by now, as each follower is tied to that skeleton.
        f->SetSkeleton(plant->SkePlant.Get());
        f->SetBoneName("bullet");
        *muzzles[i] = m;
        *follow[i] = f;
    }
    plant->focusImg = SceneWidgets::Obj("Focus", pf, false);
    plant->GOEffectAngry = SceneWidgets::Obj("GOEffectAngry", pf, false);
    plant->GOEffectGrow = SceneWidgets::Obj("GOEffectGrow", pf, false);
    {
        // The burst plays each time the pot opens and hides itself when it has died out.
        auto* burst = plant->GOEffectGrow->AddComponent<engine::ParticleSystem>();
        burst->duration = GrowEffectSeconds;
        plant->GOEffectGrow->AddComponent<Tallwick::Tools::AutoDeactiveParticle>();
    }
    Object* range = SceneWidgets::Obj("AttackRange", pf, false);
    plant->attackRange = range->AddComponent<engine::RectTransform>();
    {
        // The held plant's ring turns while it shows.
        auto* ring = range->AddComponent<engine::Image>();
        ring->SetRaycastTarget(false);
        ring->SetSprite("attack_range");
        range->AddComponent<AttackRangeAnimation>()->img = ring;
    }
    eng.DontDestroyOnLoad(pf);  // the configuration holder outlives the game scene
    eng.EndBuild();
    return pf;
}

void GameSceneLayout::BuildBoard(engine::Scene& scene) {
    engine::Engine& eng = engine::Engine::Get();
    auto* gpc = FindInScene<GameplayController>(scene);
    // Checked before BeginBuild, so this early return leaves no build open.
    if (!gpc) {
        engine::Log::Error("[GameSceneLayout] no match controller in scene " + scene.Name() + "; no board built");
        return;
    }
    eng.BeginBuild();

    // World units are screen pixels: the camera shows exactly the 1080 x 1920 screen.
    auto* camera = FindInScene<engine::Camera>(scene);
    // A camera already in the scene is kept with its own position and size. A new one stands at
    // (540, 960) with half the height, 960, as its orthographic size, so it sees y from 0 to 1920.
    if (!camera) {
        Object* camObj = eng.CreateObject("Main Camera");
        camObj->SetPosition({Width / 2, Height / 2, -10});
        camera = camObj->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(Height / 2);
    }
    if (!FindInScene<GamePlayCameraController>(scene)) {
        Object& camObj = camera->GetObject();
        auto* touch = camObj.GetComponent<engine::TouchCamera>();
        // An existing touch camera is reused, so the object never gets a second one from here.
        if (!touch) touch = camObj.AddComponent<engine::TouchCamera>();
        camObj.AddComponent<GamePlayCameraController>()->mobileTouchCamera = touch;
    }

    Object* path = eng.CreateObject("Path");
    // Emptied first, as the list of slots is below, so that building again replaces the entries
    // instead of adding to them.
    gpc->Path.clear();
    for (size_t i = 0; i < PathPoints.size(); ++i) {
        Object* w = eng.CreateObject("Waypoint" + std::to_string(i), path);
        w->SetPosition(PathPoints[i]);
        // The list keeps the order of PathPoints, so an index means the same waypoint in both.
        gpc->Path.push_back(w);
    }
    gpc->EnemyLayer = eng.CreateObject("EnemyPool");
    gpc->enemyPool = gpc->EnemyLayer->AddComponent<EnemyPool>();  // the fallback list; empty in play

    Object* board = eng.CreateObject("Board");
    gpc->GridPlants.clear();
    for (int i = 0; i < Columns * Rows; ++i) {
        Object* s = eng.CreateObject("GridPlant" + std::to_string(i), board);
        s->SetPosition(SlotPosition(i));
        // A gap between neighbours, so a finger passing a corner enters one slot at a time.
        s->AddComponent<engine::Collider2D>()->SetBox({SlotWidth - SlotGap, SlotHeight - SlotGap});
        auto* slot = s->AddComponent<GridPlantController>();
        // The ID equals the slot's index in GridPlants and its place in SlotPosition; the visible
        // number is one higher, so slot 0 shows "1".
        slot->ID = i;
        slot->PlantHolder = eng.CreateObject("PlantHolder", s);
        slot->GoFocus = SceneWidgets::Obj("GoFocus", s, false);
        slot->GOSlotBGChapter1 = SceneWidgets::Obj("GOSlotBGChapter1", s, false);
        slot->GOSlotBGChapter23 = SceneWidgets::Obj("GOSlotBGChapter23", s, false);
        Object* lock = SceneWidgets::Obj("GOLock", s, false);
        slot->GOLock = lock;
        slot->TxtPrice = SceneWidgets::Label("TxtPrice", lock);
        slot->ImgIcon = SceneWidgets::Picture("ImgIcon", lock);
        slot->TfToFlip = {&slot->ImgIcon->GetObject()};
        slot->BtnBuy = SceneWidgets::Obj("BtnBuy", lock)->AddComponent<engine::Button>();
        slot->GOTextOpenNow = SceneWidgets::Obj("GOTextOpenNow", lock, false);
        {
            // "Open now" pulses while the slot waits for its tap; on real time, so it moves
            // while a popup holds the game.
            auto* pulse = slot->GOTextOpenNow->AddComponent<AnimText>();
            pulse->unScaleTime = true;
        }
        Object* wait = SceneWidgets::Obj("GOTextTimeWait", lock, false);
        slot->GOTextTimeWait = wait;
        slot->TxtTimeLeft = SceneWidgets::Label("TxtTimeLeft", wait);
        slot->TxtIndex = SceneWidgets::Label("TxtIndex", s, std::to_string(i + 1));
        slot->SkeEffect = SceneWidgets::Skeleton("SkeEffect", s, AssetCatalog::SlotEffectSkeleton);
        auto* range = s->AddComponent<EllipseRange>();
        range->width = AttackWidth;
        range->height = AttackHeight;
        slot->ellipseRange = range;
        gpc->GridPlants.push_back(slot);
        {
            // A tap on a locked slot buys it (gold and gem prices, the unlock popup, the ready tap).
            engine::Handle<GridPlantController> h(slot);
            // IDs count from 0, so with 5 slots unlocked IDs 0 to 4 ignore the tap and ID 5
            // onwards buys. The count is read at the tap, not at the build, so a slot unlocked
            // later stops buying at once. A missing slot or DataManager makes the tap do nothing.
            auto buy = [h] {
                auto* data = DataManager::Instance();
                if (h && data && h->ID >= data->GD().SlotUnlockedCount) h->OnBuy();
            };
            // The slot and its price button share the handler, so a tap on either one buys.
            s->AddComponent<engine::Button>()->OnClick().Add(buy);
            slot->BtnBuy->OnClick().Add(buy);
        }
    }
    // Above the board, so a held plant is drawn over the others.
    Object* temp = eng.CreateObject("CurrentPlantTemp");
    // The camera made above stands at z -10, so z -1 is nearer to it than the slots at 0.
    temp->SetPosition({0, 0, -1});
    gpc->currentPlantTemp = temp;

    Object* trash = eng.CreateObject("TrashCan");
    trash->SetPosition(TrashPosition);
    auto* trashCol = trash->AddComponent<engine::Collider2D>();
    trashCol->SetBox({180, 180});
    // Plants use order 2, so where a plant and the can overlap the press goes to the plant.
    trashCol->SetSortingOrder(1);  // over the slots it overlaps
    auto* can = trash->AddComponent<TrashCan>();
    can->Col = trashCol;
    can->SkeTrash = SceneWidgets::Skeleton("SkeTrash", trash, AssetCatalog::TrashSkeleton);
    // The can carries a slot of its own, so a plant can be dropped on it as on a slot. ID -1
    // matches no board slot, and it stays out of GridPlants, so loops over the board don't meet
    // it.
    Object* trashTarget = eng.CreateObject("TrashGridPlant", trash);
    auto* trashSlot = trashTarget->AddComponent<GridPlantController>();
    trashSlot->ID = -1;
    trashSlot->IsTrash = true;
    gpc->TrashGridPlant = trashSlot;

    // The template is kept on the configuration holder and outlives this scene, so a later game
    // scene finds it set and builds no second one.
    if (auto* res = GamePlayResource::Instance(); res && !res->PfPlant) res->PfPlant = BuildPlantTemplate();

    if (auto* ui = FindInScene<UIController>(scene)) {
        // The quick-buy component goes on the UIController's object only if the scene has none,
        // which avoids two of them answering the same button.
        if (!FindInScene<QuickBuyPlantButton>(scene)) ui->GetObject().AddComponent<QuickBuyPlantButton>();
        ui->mainCamera = &camera->GetObject();
    }
    eng.EndBuild();
}
