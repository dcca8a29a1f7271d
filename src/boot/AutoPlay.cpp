#include "boot/AutoPlay.h"

#include <string>

#include "boot/SceneWidgets.h"
#include "data/DataManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "gameplay/TrashCan.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TUTElement.h"
#include "tutorial/TutorialItem.h"
#include "tutorial/UnLockSlotTutorial.h"
#include "ui/QuickBuyPlantButton.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/ClaimLosePanel.h"
#include "ui/popups/ClaimUnlockPlantPanel.h"
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/RewardPanel.h"
#include "ui/popups/WinPrizeItem.h"
#include "ui/popups/AngryPanel.h"
#include "ui/popups/AutoMergePanel.h"
#include "ui/popups/DoubleRichPanel.h"
#include "ui/popups/DronePanel.h"
#include "ui/popups/FastGenPanel.h"
#include "ui/popups/GoldenPlantPanel.h"
#include "ui/popups/SlowDownPanel.h"
#include "ui/popups/DoubleGemPanel.h"
#include "ui/popups/GemShopHandler.h"
#include "ui/popups/LoginRewardPanel.h"
#include "ui/popups/MoneyTreePanel.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/ShopUIController.h"
#include "ui/popups/ValueGemPanel.h"
#include "ui/popups/ValueWaterPanel.h"
#include "ui/popups/WaterShopHandler.h"
#include "ui/popups/LabResearchPanel.h"
#include "ui/popups/LabResearchUIElement.h"
#include "ui/popups/UnlockSlotPanel.h"

namespace {

// Whether a tap at the widget's centre would land on it now (a popup or the bottom bar sliding
// with the banner can leave something else under the finger for a moment).
bool UnderFinger(const engine::Object& widget) {
    const engine::Object* hit = engine::Input::ObjectUnderPointer(SceneWidgets::ScreenCentre(widget));
    return hit && (hit == &widget || hit->IsChildOf(&widget));
}

int PlantsOnBoard() {
    auto* gpc = GameplayController::Instance();
    int n = 0;
    if (gpc)
        for (auto* slot : gpc->GridPlants) n += slot && slot->CurrentPlant();
    return n;
}

}  // namespace

void AutoPlay::Start() {
    engine::Log::Info("[AutoPlay] a scripted player taps the quick-buy button and drags plants together");
    RestartCoroutine(play_, IPlay());
    RestartCoroutine(report_, IReport());
    RestartCoroutine(popups_, IPopups());
}

engine::Routine AutoPlay::IPopups() {
    for (;;) {
        co_await engine::WaitRealSeconds(PopupTapSeconds);
        if (PlayFeatureStep()) continue;
        if (!PlaySlotTutorial()) TapPopup();
    }
}

bool AutoPlay::TapPopup() {
    auto* ui = UIController::Instance();
    if (!ui || engine::Input::IsPointerPressed()) return false;
    auto shown = [](const engine::Object* o) { return o && o->ActiveInHierarchy(); };
    auto tap = [this](engine::Object& o) {
        engine::Input::Tap(SceneWidgets::ScreenCentre(o));
        ++popupTaps_;
        return true;
    };
    auto tapButton = [&](ScaleButton* b) {
        return b && shown(&b->GetObject()) && b->interactable() ? tap(b->GetObject()) : false;
    };
    if (auto* reward = ui->RewardPanel.Get(); reward && reward->IsOpen) return tapButton(reward->BtnClaim.Get());
    if (auto* plant = ui->ClaimUnlockPlantPanel.Get(); plant && plant->IsOpen) {
        if (tapButton(plant->BtnClaim.Get())) return true;
        engine::Object* back = plant->P2 ? plant->P2->FindChild("BtnBack") : nullptr;
        return shown(back) && tap(*back);
    }
    if (auto* win = ui->ClaimWinPanel.Get(); win && win->IsOpen) {
        for (auto& card : win->winPrizeItems)
            if (card && tapButton(card->btnOpenNow.Get())) return true;
        return tapButton(win->btnLoseIt.Get()) || tapButton(win->btnClaim.Get());
    }
    if (auto* lose = ui->ClaimLosePanel.Get(); lose && lose->IsOpen) {
        if (tapButton(lose->BtnClaim.Get())) return true;
        engine::Object* skip = lose->GOBtnSkip.Get();
        return shown(skip) && tap(*skip);
    }
    // Boosters: bought with gems when the player has them, else closed.
    auto* dm = DataManager::Instance();
    const int gems = dm ? dm->Gem() : 0;
    auto closeOf = [&](PanelUIController* p) {
        engine::Object* close = p->boxPanel ? p->boxPanel->FindChild("BtnClose") : nullptr;
        return shown(close) && tap(*close);
    };
    for (BoosterPanel* b : {static_cast<BoosterPanel*>(ui->AngryPanel.Get()), static_cast<BoosterPanel*>(ui->AutoMergePanel.Get()),
                            static_cast<BoosterPanel*>(ui->FastGenPanel.Get()), static_cast<BoosterPanel*>(ui->DoubleRichPanel.Get()),
                            static_cast<BoosterPanel*>(ui->SlowDownPanel.Get())}) {
        if (!b || !b->IsOpen) continue;
        if (gems >= FastGenPanel::Price && b->WithinCap() && tapButton(b->btnGem.Get())) return true;
        return closeOf(b);
    }
    if (auto* golden = ui->GoldenPlantPanel.Get(); golden && golden->IsOpen) {
        engine::Object* claim = golden->boxPanel ? golden->boxPanel->FindChild("BtnClaim") : nullptr;
        return shown(claim) && tap(*claim);
    }
    if (auto* drone = ui->DronePanel.Get(); drone && drone->IsOpen) {
        if (tapButton(drone->btnFree.Get())) return true;
        engine::Object* gem = drone->boxPanel ? drone->boxPanel->FindChild("btnGem") : nullptr;
        if (gems >= DronePanel::Price && shown(gem)) return tap(*gem);
        return closeOf(drone);
    }
    // ---- progress screens: pay the slot's gold, start a research, else close.
    auto closeProgress = [&](PanelUIController* p) {
        engine::Object* close = p->boxPanel ? p->boxPanel->FindChild("btnClose") : nullptr;
        return shown(close) && tap(*close);
    };
    if (auto* slot = ui->UnlockSlotPanel.Get(); slot && slot->IsOpen) {
        if (shown(slot->GOUnlock.Get()) && tapButton(slot->BtnGold.Get())) return true;
        return closeProgress(slot);
    }
    if (auto* lab = ui->LabResearchPanel; lab && lab->IsOpen) {
        for (auto* card : {lab->labManual.Get(), lab->labAuto.Get()})
            if (card && shown(card->research.Get()) && tapButton(card->btnResearch.Get())) return true;
        return closeProgress(lab);
    }
    return TapShopPopup();
}

// The shop and daily popups: take what is free, then move on.
bool AutoPlay::TapShopPopup() {
    auto* ui = UIController::Instance();
    if (!ui) return false;
    auto shown = [](const engine::Object* o) { return o && o->ActiveInHierarchy(); };
    auto tap = [this](engine::Object& o) {
        engine::Input::Tap(SceneWidgets::ScreenCentre(o));
        ++popupTaps_;
        return true;
    };
    auto tapButton = [&](ScaleButton* b) {
        return b && shown(&b->GetObject()) && b->interactable() ? tap(b->GetObject()) : false;
    };
    auto tapChild = [&](PanelUIController* p, const char* name) {
        engine::Object* box = p ? p->boxPanel : nullptr;
        engine::Object* o = box ? box->FindChild(name) : nullptr;
        auto* b = o ? o->GetComponent<ScaleButton>() : nullptr;
        return tapButton(b);
    };
    if (auto* cal = ui->LoginRewardPanel.Get(); cal && cal->IsOpen) {
        if (cal->GORewardPanel && cal->GORewardPanel->ActiveSelf()) {
            engine::Object* claim = cal->GORewardPanel->FindChild("BtnClaim");
            return claim && tapButton(claim->GetComponent<ScaleButton>());
        }
        for (auto& b : cal->Btn7Days)
            if (tapButton(b.Get())) return true;
        for (auto& b : cal->Btn30Days)
            if (tapButton(b.Get())) return true;
        return false;
    }
    if (auto* gem = ui->DoubleGemPanel.Get(); gem && gem->IsOpen) return tapButton(gem->BtnClaim.Get());
    if (auto* shop = ui->ShopPanel.Get(); shop && shop->IsOpen) {
        if (auto* tab = shop->GemShopHandler.Get(); tab && tapButton(tab->btnFree.Get())) return true;
        if (auto* tab = shop->WaterShopHandler.Get(); tab && tapButton(tab->btnFree.Get())) return true;
        return tapChild(shop, "btnClose");
    }
    for (PanelUIController* p : {static_cast<PanelUIController*>(ui->ShopUIController.Get()),
                                 static_cast<PanelUIController*>(ui->MoneyTreePanel.Get()),
                                 static_cast<PanelUIController*>(ui->ValueWaterPanel.Get()),
                                 static_cast<PanelUIController*>(ui->ValueGemPanel.Get())})
        if (p && p->IsOpen) return tapChild(p, "btnClose");
    // Once a run, with nothing else open, a look into the gem and water shop for its free offers.
    if (!visitedShop_ && !ui->IsAnyPopupOpen() && tapButton(ui->BtnShopPlant.Get())) {
        visitedShop_ = true;
        engine::Log::Info("[AutoPlay] opens the gem and water shop");
        return true;
    }
    return false;
}

engine::Vec2 AutoPlay::ScreenOf(engine::Vec3 world) {
    if (auto* cam = engine::Camera::Main()) {
        const engine::Vec3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

engine::Routine AutoPlay::IPlay() {
    for (;;) {
        co_await engine::WaitGameSeconds(StepSeconds);
        Step();
        if (!dragPending_) continue;
        dragPending_ = false;
        ++drags_;
        plantsBeforeDrag_ = PlantsOnBoard();
        engine::Input::PointerDown(dragFrom_);
        co_await engine::NextFrame{};
        for (int k = 1; k <= dragSteps_; ++k) {
            engine::Input::PointerMove(dragFrom_ + (dragTo_ - dragFrom_) * (float(k) / float(dragSteps_)));
            co_await engine::NextFrame{};
        }
        engine::Input::PointerUp(dragTo_);
        co_await engine::NextFrame{};
        // A merge leaves one plant where there were two (a throw too, when the trash took it).
        if (PlantsOnBoard() < plantsBeforeDrag_) ++merged_;
    }
}

engine::Routine AutoPlay::IReport() {
    for (;;) {
        co_await engine::WaitGameSeconds(ReportSeconds);
        auto* ui = UIController::Instance();
        if (ui && ui->TxtGold)
            engine::Log::Info("[AutoPlay] gold counter shows " + ui->TxtGold->GetText() + " after " +
                              std::to_string(taps_) + " taps (" + std::to_string(bought_) + " bought), " +
                              std::to_string(merged_) + " merges, " + std::to_string(boosterTaps_) +
                              " angry booster taps");
    }
}

bool AutoPlay::PickMerge(engine::Vec2& from, engine::Vec2& to) const {
    auto* gpc = GameplayController::Instance();
    if (!gpc) return false;
    auto usable = [](GridPlantController* slot) -> PlantController* {
        PlantController* p = slot ? slot->CurrentPlant() : nullptr;
        return p && !p->IsPot && !p->IsHeld() && p->Level >= 0 && p->GetObject().ActiveInHierarchy() ? p : nullptr;
    };
    for (size_t i = 0; i < gpc->GridPlants.size(); ++i) {
        PlantController* a = usable(gpc->GridPlants[i]);
        if (!a) continue;
        for (size_t j = i + 1; j < gpc->GridPlants.size(); ++j) {
            PlantController* b = usable(gpc->GridPlants[j]);
            if (!b || b->Level != a->Level) continue;
            from = ScreenOf(gpc->GridPlants[j]->GetObject().Position());
            to = ScreenOf(gpc->GridPlants[i]->GetObject().Position());
            return true;
        }
    }
    return false;
}

void AutoPlay::Step() {
    auto* gpc = GameplayController::Instance();
    auto* ui = UIController::Instance();
    auto* dm = DataManager::Instance();
    if (!gpc || !ui || !dm || !gpc->UILoaded || dragPending_) return;
    // The first play: the player does what each step points at.
    if (!dm->DoneHardTut()) {
        PlayTutorialStep();
        return;
    }
    if (engine::Input::IsPointerPressed()) return;  // a drag is still under way
    ScaleButton* buy = ui->BtnAddPlant.Get();
    auto* offer = QuickBuyPlantButton::Instance();
    const double price = offer ? offer->OfferedPrice() : ui->HighestPlantCost();
    // The button wakes a moment after the gold reaches the price: a player waits for it.
    if (buy && buy->GetObject().ActiveInHierarchy() && buy->interactable() && gpc->GetFreeGridPlant() &&
        dm->Gold() >= price && UnderFinger(buy->GetObject())) {
        const double before = dm->Gold();
        engine::Input::Tap(SceneWidgets::ScreenCentre(buy->GetObject()));
        ++taps_;
        if (dm->Gold() < before) ++bought_;
    }
    // Now and then the angry booster: a stored charge at once, else its popup. Not before its
    // tutorial has shown it, which a purchase would skip.
    if (ScaleButton* angry = ui->BtnAngry.Get(); angry && dm->GD().DoneAngryTut && ++boosterWait_ >= BoosterEverySteps &&
                                                 angry->GetObject().ActiveInHierarchy() && dm->TimeAngry() <= 0) {
        boosterWait_ = 0;
        engine::Input::Tap(SceneWidgets::ScreenCentre(angry->GetObject()));
        ++boosterTaps_;
        return;
    }
    TapProgress();
    dragPending_ = PickMerge(dragFrom_, dragTo_);
    dragSteps_ = DragSteps;
    // A full board without a pair makes room: the lowest plant goes to the trash can.
    if (!dragPending_ && !gpc->GetFreeGridPlant() && dm->Gold() >= price) {
        dragPending_ = PickTrash(dragFrom_, dragTo_);
        dragSteps_ = TrashDragSteps;  // slow enough for the can to come out
    }
}

bool AutoPlay::PickTrash(engine::Vec2& from, engine::Vec2& to) const {
    auto* gpc = GameplayController::Instance();
    auto* can = TrashCan::Instance();
    if (!gpc || !can) return false;
    GridPlantController* lowest = nullptr;
    for (auto* slot : gpc->GridPlants) {
        PlantController* p = slot ? slot->CurrentPlant() : nullptr;
        if (!p || p->IsPot || p->IsHeld() || p->Level < 0) continue;
        if (!lowest || p->Level < lowest->CurrentPlant()->Level) lowest = slot;
    }
    if (!lowest) return false;
    from = ScreenOf(lowest->GetObject().Position());
    to = ScreenOf(can->GetObject().Position());
    return true;
}

void AutoPlay::TapProgress() {
    auto* gpc = GameplayController::Instance();
    auto* ui = UIController::Instance();
    auto* dm = DataManager::Instance();
    if (!gpc || !ui || !dm || ui->isShowUI()) return;
    const int next = dm->GD().SlotUnlockedCount;
    if (next >= 0 && next < int(gpc->GridPlants.size()))
        if (GridPlantController* slot = gpc->GridPlants[size_t(next)]; slot && slot->UnlockType == ::UnlockType::Gold) {
            const int timer = dm->TimeUnlockSlot();
            const bool ready = timer == DataManager::SlotUnlockReady || timer == DataManager::SlotUnlockPaid;
            if (ready || (timer == DataManager::SlotUnlockIdle && dm->Gold() >= 2 * slot->Price)) {
                engine::Log::Info("[AutoPlay] taps slot " + std::to_string(next + 1) + (ready ? ", ready" : ", for gold"));
                engine::Input::Tap(ScreenOf(slot->GetObject().Position()));
                ++slotTaps_;
                return;
            }
        }
    // The lab waits for its tutorial, which a research of the player's own would skip.
    const GameData& gd = dm->GD();
    if ((gd.DoneLabTut || gd.isClickFreeLap) && ui->GOBtnLabNotice && ui->GOBtnLabNotice->ActiveInHierarchy() && ui->BtnLab &&
        ui->BtnLab->GetObject().ActiveInHierarchy()) {
        engine::Input::Tap(SceneWidgets::ScreenCentre(ui->BtnLab->GetObject()));
        ++labTaps_;
    }
}

void AutoPlay::PlayTutorialStep() {
    auto* tc = TutorialController::Instance();
    auto* gpc = GameplayController::Instance();
    if (!tc || !gpc || engine::Input::IsPointerPressed()) return;
    TutorialItem* step = tc->CurrentTut.Get();
    if (!step || !step->GetObject().ActiveInHierarchy()) return;  // the opening wait or a step change
    if (step->ID == "HardTut3") {
        dragPending_ = PickMerge(dragFrom_, dragTo_);
        dragSteps_ = DragSteps;
    } else if (step->ID == "HardTut5") {
        // The merged plant to the slot the hand glides to.
        GridPlantController* from = nullptr;
        for (auto* slot : gpc->GridPlants)
            if (slot && slot->CurrentPlant()) {
                from = slot;
                break;
            }
        if (!from || gpc->GridPlants.size() <= 3 || !gpc->GridPlants[3]) return;
        dragFrom_ = ScreenOf(from->GetObject().Position());
        dragTo_ = ScreenOf(gpc->GridPlants[3]->GetObject().Position());
        dragSteps_ = DragSteps;
        dragPending_ = true;
    } else {
        engine::Log::Info("[AutoPlay] taps the tutorial step " + step->ID);
        engine::Input::Tap(SceneWidgets::ScreenCentre(step->GetObject()));
        ++tutorialTaps_;
    }
}

bool AutoPlay::PlaySlotTutorial() {
    auto* tc = TutorialController::Instance();
    UnLockSlotTutorial* t = tc ? tc->unLockSlotTutorial.Get() : nullptr;
    if (!t || !t->GetObject().ActiveInHierarchy()) return false;
    for (auto& e : t->tutElements)
        if (TUTElement* el = e.Get(); el && el->GetObject().ActiveInHierarchy() && el->btn &&
                                      el->btn->GetObject().ActiveInHierarchy()) {
            // An element is placed over its buttons just as it shows: tapped on the next look.
            if (seenSlotElement_.Get() != el) {
                seenSlotElement_ = el;
                return true;
            }
            seenSlotElement_.Reset();
            engine::Log::Info("[AutoPlay] taps the slot tutorial's opening");
            engine::Input::Tap(SceneWidgets::ScreenCentre(el->btn->GetObject()));
            return true;
        }
    return true;  // between its steps
}

bool AutoPlay::PlayFeatureStep() {
    auto* tc = TutorialController::Instance();
    TutorialItem* step = tc ? tc->CurrentTut.Get() : nullptr;
    if (!step || step->ID.find("Hard") != std::string::npos || step->ID == "TrashTut") {
        seenStep_.Reset();
        return false;
    }
    // A step seen for the first time may still be moving onto its popup: tapped on the next look.
    if (seenStep_.Get() != step || !step->GetObject().ActiveInHierarchy() || engine::Input::IsPointerPressed()) {
        seenStep_ = step;
        return true;
    }
    engine::Log::Info("[AutoPlay] taps the tutorial step " + step->ID);
    engine::Input::Tap(SceneWidgets::ScreenCentre(step->GetObject()));
    ++featureTaps_;
    seenStep_.Reset();
    return true;
}
