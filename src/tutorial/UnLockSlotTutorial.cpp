/*
 * Teaches the purchase of one locked slot. CheckTutorial decides whether the lesson is due, and
 * OnOpen scrolls the camera back and then activates the object, which places the first opening
 * over the slot. Clicking the slot opens the unlock popup and moves the lesson on to its gold and
 * gem buttons; either button ends in the completion that stores the flag CheckTutorial reads. Game
 * time stands still from the start of the lesson, so its own waits run on real time.
 */
#include "tutorial/UnLockSlotTutorial.h"

#include "data/DataManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/TweenManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "ui/PanelUIController.h"
#include "ui/UIController.h"
#include "ui/popups/UnlockSlotPanel.h"

namespace {

GridPlantController* TutorialSlotOf() {
    auto* gpc = GameplayController::Instance();
    const size_t i = size_t(UnLockSlotTutorial::TutorialSlot);
    return gpc && gpc->GridPlants.size() > i ? gpc->GridPlants[i] : nullptr;
}

// Board points through the main camera; the popup's widgets already sit in screen space.
engine::Vec2 BoardPoint(engine::Vec3 world) {
    if (auto* cam = engine::Camera::Main()) {
        const engine::Vec3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

engine::Vec2 WidgetPoint(const engine::Object& o) { return {o.Position().x, o.Position().y}; }

UnlockSlotPanel* Popup() {
    auto* ui = UIController::Instance();
    return ui ? ui->UnlockSlotPanel.Get() : nullptr;
}

}  // namespace

bool UnLockSlotTutorial::CheckTutorial() const {
    if (engine::Prefs::GetInt(CompleteKey, 0) == 1) return false;
    auto* dm = DataManager::Instance();
    GridPlantController* slot = TutorialSlotOf();
    if (!dm || !slot) return false;
    // The slot's own price: the tutorial must never point at a purchase the player cannot make.
    if (dm->Gold() < slot->Price) return false;
    if (!slot->Locked || slot->isunlocking) return false;
    return dm->TimeUnlockSlot() != DataManager::SlotUnlockReady;
}

void UnLockSlotTutorial::OnOpen() {
    // The scroll can outlast this object, so the callback holds a handle and does nothing once it
    // is empty.
    engine::Handle<UnLockSlotTutorial> self(this);
    auto show = [self] {
        if (self) self->GetObject().SetActive(true);
    };
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) {
        engine::Log::Warning("[UnLockSlotTutorial] no main camera to scroll back; shown where the board is");
        show();
        return;
    }
    // The board scrolls back to its start first: slot 5 must be on screen under its opening.
    // Real time, since the game may already stand still.
    engine::Object& camObj = cam->GetObject();
    engine::Vec3 to = camObj.Position();
    to.x = 0;
    engine::TweenManager::Current().Move(&camObj, to, CameraMoveSeconds).SetRealTime().OnComplete(show);
}

// OnOpen activates the object after the scroll because BoardPoint projects through the camera as
// it stands now; enabled earlier, the opening would miss the slot.
void UnLockSlotTutorial::OnEnable() {
    if (!tutElements.empty() && tutElements[0])
        if (GridPlantController* slot = TutorialSlotOf())
            tutElements[0]->Init(BoardPoint(slot->GetObject().Position() + engine::Vec3{0, 1, 0}));
    if (auto* ui = UIController::Instance()) ui->isBusy = true;
    StateMachineByKor::OnEnable();
}

void UnLockSlotTutorial::OnDisable() {
    if (auto* ui = UIController::Instance()) ui->isBusy = false;
}

void UnLockSlotTutorial::OnStartTUT() { SetTimeScale(0); }

void UnLockSlotTutorial::OnPlantHolderClick() {
    NextState(1);
    engine::Handle<UnLockSlotTutorial> self(this);
    // Real time is needed because OnStartTUT set the time scale to 0 and a game-time delay would
    // not run out. The second's wait lets the popup opened below come up before its button
    // positions are read, and everything is looked up again since it may be gone by then.
    engine::Engine::Get().DelayCall(1.0, [self] {
        UnlockSlotPanel* popup = Popup();
        auto* dm = DataManager::Instance();
        if (!self || !popup || !dm || self->tutElements.size() < 2 || !self->tutElements[1]) return;
        TUTElement& e = *self->tutElements[1];
        engine::Object* gold = popup->btnGoldsTfs.Get();
        engine::Object* gem = popup->btnGemTfs.Get();
        if (!gold) return;
        // With 0 gems only the gold button gets an opening; with 1 or more, and a gem button
        // present, both do.
        if (dm->Gem() <= 0 || !gem) e.Init(WidgetPoint(*gold));
        else e.Init2(WidgetPoint(*gold), WidgetPoint(*gem));
    }, engine::TimeKind::Real, &GetObject());
    if (UnlockSlotPanel* popup = Popup()) popup->OnOpen();
}

void UnLockSlotTutorial::OnClickGoldUnlock() {
    if (UnlockSlotPanel* popup = Popup()) popup->OnUnlock();
    NextState(0);
}

void UnLockSlotTutorial::OnClickGemUnlock() {
    if (UnlockSlotPanel* popup = Popup()) popup->OnTutorialGem();
    NextState(0);
}

void UnLockSlotTutorial::OnCompleteTUT() {
    // Stored before the panel check, so the lesson counts as done even when an open panel keeps
    // the time scale at 0.
    engine::Prefs::SetInt(CompleteKey, 1);
    // A popup still open (the gem shop after a short purchase) keeps the game held.
    auto* ui = UIController::Instance();
    bool open = false;
    if (ui)
        for (auto* p : ui->Panels) open = open || (p && p->IsOpen);
    if (!open) SetTimeScale(1);
}
