/*
 * Plays the game through synthetic taps and drags, driven by three endless coroutines. IPlay calls
 * Step on game time; Step buys, boosts, visits screens, and may leave a drag in dragFrom_, dragTo_
 * and dragSteps_, which IPlay then carries out frame by frame. IPopups works on real time and
 * answers feature tutorials first, then the slot tutorial, then whichever popup is open, while
 * IReport logs the counters. Step and TapPopup both hold back while the pointer is pressed, so
 * that their taps do not cut into a drag.
 */
#include "boot/AutoPlay.h"

#include <algorithm>
#include <string>

#include "boot/SceneWidgets.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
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
#include "ads/AdsController.h"
#include "data/SkillGame.h"
#include "data/SkillInfor.h"
#include "ui/SkillElement.h"
#include "ui/popups/AchievementItem.h"
#include "ui/popups/DailyMissionItem.h"
#include "ui/popups/MapSelectPanel.h"
#include "ui/popups/MissionPanel.h"
#include "ui/popups/OfflineRewardPanel.h"
#include "ui/popups/SettingPanel.h"
#include "ui/popups/Skill.h"
#include "ui/popups/SkillUpgrade.h"

namespace {

// Whether a tap at the widget's centre would land on it now (a popup or the bottom bar sliding
// with the banner can leave something else under the finger for a moment).
bool UnderFinger(const engine::Object& widget) {
    const engine::Object* hit = engine::Input::ObjectUnderPointer(SceneWidgets::ScreenCentre(widget));
    // The hit may be a label or icon inside the button, so descendants count as the button itself.
    return hit && (hit == &widget || hit->IsChildOf(&widget));
}

// Whether one of the lab's lines is waiting with its level reached and its water on hand.
bool LabResearchCanStart() {
    auto* dm = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    if (!dm || !res) return false;
    const auto& lab = dm->GD().LabResearch;
    auto can = [&](const LabResearchSingleDatabase& t, const LabResearchPlayerSingleData& line, int reached) {
        const int L = line.Level;
        // The level is also the index of the next research in both tables, so a level at the end
        // of either one has nothing left to start.
        if (line.State != LabResearchState::Waiting || L < 0 || L >= int(t.waterNeed.size()) ||
            L >= int(t.conditionLevel.size()))
            return false;
        // The required level is compared less one: a condition of 5 is met from a reached level of
        // 4 on.
        return reached >= t.conditionLevel[size_t(L)] - 1 && dm->Water() >= t.waterNeed[size_t(L)];
    };
    // The two lines are measured against different things: the manual one against the highest
    // plant level, the automatic one against the level of the manual line.
    return can(res->LabResearchDatabase.Manual, lab.Manual, dm->HighestPlantLevel()) ||
           can(res->LabResearchDatabase.Auto, lab.Auto, lab.Manual.Level);
}

// Null and empty slots add nothing, and without a gameplay controller the count is 0. IPlay
// compares two of these counts to notice a merge.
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
        // Real seconds, unlike the other two loops: a popup can hold game time, and a loop waiting
        // on game time could then not close it.
        co_await engine::WaitRealSeconds(PopupTapSeconds);
        // True means the look is used up, not that something was tapped: a feature step that is
        // still settling also returns true, which keeps popup taps away from it.
        if (PlayFeatureStep()) continue;
        if (!PlaySlotTutorial()) TapPopup();
    }
}

bool AutoPlay::Shown(const engine::Object* o) { return o && o->ActiveInHierarchy(); }

// True means a tap was sent, not that it had an effect. Null, hidden and non-interactable buttons
// give false, so callers can chain candidates and move on to the next one.
bool AutoPlay::TapButton(ScaleButton* b, bool onlyUnderFinger) {
    if (!b || !Shown(&b->GetObject()) || !b->interactable()) return false;
    // Asked for on the mission screen, where a row's button can be active and still have something
    // else over its centre.
    if (onlyUnderFinger && !UnderFinger(b->GetObject())) return false;
    return TapCentre(b->GetObject());
}

// The result is always true, so the call can end a condition such as Shown(close) &&
// TapCentre(*close). Callers check visibility themselves.
bool AutoPlay::TapCentre(engine::Object& o) {
    engine::Input::Tap(SceneWidgets::ScreenCentre(o));
    ++popupTaps_;
    return true;
}

// The order of the checks is a priority. The first open popup found takes the look and returns, so
// one with nothing to tap yet holds back those checked after it until it closes.
bool AutoPlay::TapPopup() {
    auto* ui = UIController::Instance();
    if (!ui || engine::Input::IsPointerPressed()) return false;
    if (auto* reward = ui->RewardPanel.Get(); reward && reward->IsOpen) return TapButton(reward->BtnClaim.Get());
    if (auto* plant = ui->ClaimUnlockPlantPanel.Get(); plant && plant->IsOpen) {
        if (TapButton(plant->BtnClaim.Get())) return true;
        engine::Object* back = plant->P2 ? plant->P2->FindChild("BtnBack") : nullptr;
        return Shown(back) && TapCentre(*back);
    }
    if (auto* win = ui->ClaimWinPanel.Get(); win && win->IsOpen) {
        // One card is opened per look. The buttons that leave the panel get their turn when no
        // card can be opened any more, btnLoseIt ahead of btnClaim.
        for (auto& card : win->winPrizeItems)
            if (card && TapButton(card->btnOpenNow.Get())) return true;
        return TapButton(win->btnLoseIt.Get()) || TapButton(win->btnClaim.Get());
    }
    if (auto* lose = ui->ClaimLosePanel.Get(); lose && lose->IsOpen) {
        if (TapButton(lose->BtnClaim.Get())) return true;
        engine::Object* skip = lose->GOBtnSkip.Get();
        return Shown(skip) && TapCentre(*skip);
    }
    // Boosters: bought with gems when the player has them, else closed.
    auto* dm = DataManager::Instance();
    const int gems = dm ? dm->Gem() : 0;
    // The panel must not be null, which the callers have checked. A missing box or a hidden button
    // gives false, and the next look tries again.
    auto closeOf = [&](PanelUIController* p) {
        engine::Object* close = p->boxPanel ? p->boxPanel->FindChild("BtnClose") : nullptr;
        return Shown(close) && TapCentre(*close);
    };
    for (BoosterPanel* b : {static_cast<BoosterPanel*>(ui->AngryPanel.Get()), static_cast<BoosterPanel*>(ui->AutoMergePanel.Get()),
                            static_cast<BoosterPanel*>(ui->FastGenPanel.Get()), static_cast<BoosterPanel*>(ui->DoubleRichPanel.Get()),
                            static_cast<BoosterPanel*>(ui->SlowDownPanel.Get())}) {
        if (!b || !b->IsOpen) continue;
        // The one price from FastGenPanel is the measure for all five boosters. If the gems, the
        // cap or the button rule the purchase out, the popup is closed instead.
        if (gems >= FastGenPanel::Price && b->WithinCap() && TapButton(b->btnGem.Get())) return true;
        return closeOf(b);
    }
    if (auto* golden = ui->GoldenPlantPanel.Get(); golden && golden->IsOpen) {
        engine::Object* claim = golden->boxPanel ? golden->boxPanel->FindChild("BtnClaim") : nullptr;
        return Shown(claim) && TapCentre(*claim);
    }
    if (auto* drone = ui->DronePanel.Get(); drone && drone->IsOpen) {
        // Free comes first, then gems, then closing. The gem button is looked up by its child name
        // and needs to be visible as well as affordable.
        if (TapButton(drone->btnFree.Get())) return true;
        engine::Object* gem = drone->boxPanel ? drone->boxPanel->FindChild("btnGem") : nullptr;
        if (gems >= DronePanel::Price && Shown(gem)) return TapCentre(*gem);
        return closeOf(drone);
    }
    // ---- progress screens: pay the slot's gold, start a research, else close.
    auto closeProgress = [&](PanelUIController* p) {
        // The same steps as closeOf with another spelling: the child is "btnClose" on these
        // screens and "BtnClose" on the boosters.
        engine::Object* close = p->boxPanel ? p->boxPanel->FindChild("btnClose") : nullptr;
        return Shown(close) && TapCentre(*close);
    };
    if (auto* slot = ui->UnlockSlotPanel.Get(); slot && slot->IsOpen) {
        if (Shown(slot->GOUnlock.Get()) && TapButton(slot->BtnGold.Get())) return true;
        return closeProgress(slot);
    }
    if (auto* lab = ui->LabResearchPanel; lab && lab->IsOpen) {
        // Short of water the card opens the water offer instead, and closing that offer brings the
        // lab back: a research is only started when its water is there.
        const int water = dm ? dm->Water() : 0;
        for (auto* card : {lab->labManual.Get(), lab->labAuto.Get()})
            if (card && Shown(card->research.Get()) && water >= card->waterNeed && TapButton(card->btnResearch.Get()))
                return true;
        return closeProgress(lab);
    }
    // A false result here does not mean that nothing is open. CloseLeftOpen starts its clock on a
    // popup's first look and returns false while it waits, and the shop popups get their turn in
    // that time.
    if (TapTourPopup()) return true;
    return TapShopPopup();
}

// The shop and daily popups: take what is free, then move on.
bool AutoPlay::TapShopPopup() {
    auto* ui = UIController::Instance();
    if (!ui) return false;
    // A missing panel, box, child or ScaleButton ends as a null button, which TapButton turns into
    // false.
    auto tapChild = [&](PanelUIController* p, const char* name) {
        engine::Object* box = p ? p->boxPanel : nullptr;
        engine::Object* o = box ? box->FindChild(name) : nullptr;
        auto* b = o ? o->GetComponent<ScaleButton>() : nullptr;
        return TapButton(b);
    };
    if (auto* cal = ui->LoginRewardPanel.Get(); cal && cal->IsOpen) {
        // While the reward part is active only its claim is tapped; the day buttons wait for a
        // later look.
        if (cal->GORewardPanel && cal->GORewardPanel->ActiveSelf()) {
            engine::Object* claim = cal->GORewardPanel->FindChild("BtnClaim");
            return claim && TapButton(claim->GetComponent<ScaleButton>());
        }
        for (auto& b : cal->Btn7Days)
            if (TapButton(b.Get())) return true;
        for (auto& b : cal->Btn30Days)
            if (TapButton(b.Get())) return true;
        // No close button is tried here. A calendar with nothing left to claim is closed by
        // CloseLeftOpen, provided it is in the back list and stays on top for LeftOpenSeconds.
        return false;
    }
    if (auto* gem = ui->DoubleGemPanel.Get(); gem && gem->IsOpen) return TapButton(gem->BtnClaim.Get());
    if (auto* shop = ui->ShopPanel.Get(); shop && shop->IsOpen) {
        if (auto* tab = shop->GemShopHandler.Get(); tab && TapButton(tab->btnFree.Get())) return true;
        if (auto* tab = shop->WaterShopHandler.Get(); tab && TapButton(tab->btnFree.Get())) return true;
        return tapChild(shop, "btnClose");
    }
    // These four are just closed; nothing in them is bought or claimed.
    for (PanelUIController* p : {static_cast<PanelUIController*>(ui->ShopUIController.Get()),
                                 static_cast<PanelUIController*>(ui->MoneyTreePanel.Get()),
                                 static_cast<PanelUIController*>(ui->ValueWaterPanel.Get()),
                                 static_cast<PanelUIController*>(ui->ValueGemPanel.Get())})
        if (p && p->IsOpen) return tapChild(p, "btnClose");
    return false;
}

// The depth is dropped. Without a main camera the world x and y are handed back unchanged.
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
        // The request is taken before the gesture starts. Step runs from this same loop, so it
        // cannot change the drag's end points or step count until the pointer is up again.
        dragPending_ = false;
        ++drags_;
        plantsBeforeDrag_ = PlantsOnBoard();
        // Press, moves and release are each followed by a frame, so the game can handle them as
        // separate events as it would a real finger.
        engine::Input::PointerDown(dragFrom_);
        co_await engine::NextFrame{};
        for (int k = 1; k <= dragSteps_; ++k) {
            // The division is in floats, since whole numbers would give 0 until the last move.
            // With 4 steps, k = 1 lies a quarter of the way and k = 4 on dragTo_.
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

// Takes the first pair of equal levels in slot order and drags the later plant onto the earlier
// one. With levels 2, 1, 3, 1 the plant at index 0 finds no partner, index 1 matches index 3, so
// the drag runs from slot 3 to slot 1. When there is no pair, from and to stay untouched.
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

// One move of the player: a purchase, then the booster or a screen visit, then a progress tap and
// the choice of a drag. A booster tap or a successful visit ends the step, so no drag is prepared
// on top of it; a purchase does not.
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
    // Without the quick-buy object the price falls back to the cost of the highest plant.
    auto* offer = QuickBuyPlantButton::Instance();
    const double price = offer ? offer->OfferedPrice() : ui->HighestPlantCost();
    // The button wakes a moment after the gold reaches the price: a player waits for it.
    if (buy && buy->GetObject().ActiveInHierarchy() && buy->interactable() && gpc->GetFreeGridPlant() &&
        dm->Gold() >= price && UnderFinger(buy->GetObject())) {
        const double before = dm->Gold();
        engine::Input::Tap(SceneWidgets::ScreenCentre(buy->GetObject()));
        ++taps_;
        // A tap counts as a purchase only if the gold has dropped by the time Tap returns; taps_
        // counts it either way.
        if (dm->Gold() < before) ++bought_;
    }
    // Now and then the angry booster: a stored charge at once, else its popup. Not before its
    // tutorial has shown it, which a purchase would skip.
    if (ScaleButton* angry = ui->BtnAngry.Get(); angry && dm->GD().DoneAngryTut && ++boosterWait_ >= BoosterEverySteps &&
                                                 angry->GetObject().ActiveInHierarchy() && dm->TimeAngry() <= 0) {
        // The counter in the condition starts moving once the tutorial is done and keeps growing
        // while the button is hidden or a boost still runs, so the tap comes at the first chance
        // after the wait. The reset begins the next wait.
        boosterWait_ = 0;
        engine::Input::Tap(SceneWidgets::ScreenCentre(angry->GetObject()));
        ++boosterTaps_;
        return;
    }
    if (++tourWait_ >= TourEverySteps) {
        // Reset even when no screen is due, so a fruitless search is not repeated on every step.
        tourWait_ = 0;
        if (VisitNext()) return;
    }
    TapProgress();
    dragPending_ = PickMerge(dragFrom_, dragTo_);
    dragSteps_ = DragSteps;
    // A full board without a pair makes room: the lowest plant goes to the trash can.
    if (!dragPending_ && !gpc->GetFreeGridPlant() && dm->Gold() >= price) {
        // Reached only with enough gold for another plant. Without it the freed slot could not be
        // filled by a purchase, and the plant would be given up for nothing.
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
        // A slot becomes lowest only after its plant was found, so CurrentPlant() can be read
        // again here. The strict comparison keeps the first of equals: levels 3, 1, 1 give index
        // 1.
        if (!lowest || p->Level < lowest->CurrentPlant()->Level) lowest = slot;
    }
    if (!lowest) return false;
    from = ScreenOf(lowest->GetObject().Position());
    to = ScreenOf(can->GetObject().Position());
    return true;
}

// Sends at most one tap, to the next slot or else to the lab, and none while isShowUI() holds.
void AutoPlay::TapProgress() {
    auto* gpc = GameplayController::Instance();
    auto* ui = UIController::Instance();
    auto* dm = DataManager::Instance();
    if (!gpc || !ui || !dm || ui->isShowUI()) return;
    // The count of unlocked slots is the index of the next one: with 4 unlocked, index 4 is the
    // fifth slot, logged as slot 5. Once all are unlocked the index falls outside the grid and the
    // lab is looked at instead.
    const int next = dm->GD().SlotUnlockedCount;
    if (next >= 0 && next < int(gpc->GridPlants.size()))
        if (GridPlantController* slot = gpc->GridPlants[size_t(next)]; slot && slot->UnlockType == ::UnlockType::Gold) {
            const int timer = dm->TimeUnlockSlot();
            const bool ready = timer == DataManager::SlotUnlockReady || timer == DataManager::SlotUnlockPaid;
            // A ready or paid slot needs no gold. An idle one waits for twice its price, so that
            // paying leaves at least as much for plants: at a price of 500 the tap comes at 1000
            // gold.
            if (ready || (timer == DataManager::SlotUnlockIdle && dm->Gold() >= 2 * slot->Price)) {
                engine::Log::Info("[AutoPlay] taps slot " + std::to_string(next + 1) + (ready ? ", ready" : ", for gold"));
                engine::Input::Tap(ScreenOf(slot->GetObject().Position()));
                ++slotTaps_;
                return;
            }
        }
    // The lab waits for its tutorial, which a research of the player's own would skip. Its notice
    // also shows for a line the player cannot start yet: only a research that can start opens it.
    const GameData& gd = dm->GD();
    if ((gd.DoneLabTut || gd.isClickFreeLap) && ui->GOBtnLabNotice && ui->GOBtnLabNotice->ActiveInHierarchy() && ui->BtnLab &&
        ui->BtnLab->GetObject().ActiveInHierarchy() && ui->BtnLab->interactable() && LabResearchCanStart()) {
        engine::Input::Tap(SceneWidgets::ScreenCentre(ui->BtnLab->GetObject()));
        ++labTaps_;
        // Counts as the tour's visit to the lab too: with the panel marked as opened, Due no
        // longer asks for it.
        if (ui->LabResearchPanel && ui->LabResearchPanel->IsOpen) MarkOpened(Screen::Lab);
    }
}

void AutoPlay::PlayTutorialStep() {
    auto* tc = TutorialController::Instance();
    auto* gpc = GameplayController::Instance();
    if (!tc || !gpc || engine::Input::IsPointerPressed()) return;
    TutorialItem* step = tc->CurrentTut.Get();
    if (!step || !step->GetObject().ActiveInHierarchy()) return;  // the opening wait or a step change
    // Two steps ask for a gesture and leave a drag for IPlay; the others are tapped at their own
    // centre. If no pair is found yet, dragPending_ stays false and the next Step tries again.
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
        // The target is index 3, the fourth slot, so the grid needs more than three entries.
        // Without a plant or a target no drag is set.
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
    // False is returned only here, when the slot tutorial is not showing. True from the rest of
    // the method keeps IPopups from tapping a popup while the tutorial runs.
    if (!t || !t->GetObject().ActiveInHierarchy()) return false;
    for (auto& e : t->tutElements)
        if (TUTElement* el = e.Get(); el && el->GetObject().ActiveInHierarchy() && el->btn &&
                                      el->btn->GetObject().ActiveInHierarchy()) {
            // An element is placed over its buttons just as it shows: tapped on the next look.
            if (seenSlotElement_.Get() != el) {
                seenSlotElement_ = el;
                return true;
            }
            // Forgotten as it is tapped: if the same element is still there afterwards, it again
            // gets one look of waiting before another tap.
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
    // Steps with "Hard" in their ID are left to PlayTutorialStep, and TrashTut is not tapped here
    // either. False lets IPopups go on to the popups, and forgetting the step makes the next one
    // wait a look of its own.
    if (!step || step->ID.find("Hard") != std::string::npos || step->ID == "TrashTut") {
        seenStep_.Reset();
        return false;
    }
    // A step seen for the first time may still be moving onto its popup: tapped on the next look.
    if (seenStep_.Get() != step || !step->GetObject().ActiveInHierarchy() || engine::Input::IsPointerPressed()) {
        // Also reached for a hidden step and while the pointer is pressed. The step is noted but
        // not tapped, and true holds popup taps back until it can be played.
        seenStep_ = step;
        return true;
    }
    engine::Log::Info("[AutoPlay] taps the tutorial step " + step->ID);
    engine::Input::Tap(SceneWidgets::ScreenCentre(step->GetObject()));
    ++featureTaps_;
    seenStep_.Reset();
    return true;
}

// ---------------------------------------------------------------- the tour of the screens

const char* AutoPlay::ScreenName(Screen s) {
    switch (s) {
        case Screen::Settings: return "settings";
        case Screen::Map: return "chapter map";
        case Screen::Missions: return "missions";
        case Screen::PlantShop: return "plant shop";
        case Screen::WaterShop: return "water shop";
        case Screen::GemShop: return "gem shop";
        case Screen::Video: return "rewarded video";
        case Screen::Lab: return "lab";
        case Screen::Skills: return "skills";
        // Count is the number of screens and not a screen itself; VisitNext stops below it.
        case Screen::Count: break;
    }
    return "?";
}

void AutoPlay::MarkOpened(Screen s) {
    // A count above 0 is what ends a screen's first visit in Due.
    ++opened_[size_t(s)];
    engine::Log::Info(std::string("autoplay: opened ") + ScreenName(s));
}

// Three buttons are found by name under the canvas, the others through the controller's fields. A
// null result makes VisitNext pass the screen over.
engine::Object* AutoPlay::ButtonOf(Screen s) const {
    auto* ui = UIController::Instance();
    if (!ui) return nullptr;
    auto obj = [](ScaleButton* b) -> engine::Object* { return b ? &b->GetObject() : nullptr; };
    auto named = [&](const char* n) -> engine::Object* { return ui->Canvas ? ui->Canvas->FindChild(n) : nullptr; };
    switch (s) {
        case Screen::Settings: return named("BtnSetting");
        case Screen::Map: return named("BtnMap");
        case Screen::Missions: return named("BtnMission");
        case Screen::PlantShop: return obj(ui->BtnShop.Get());
        case Screen::WaterShop: return obj(ui->BtnShopPlant.Get());
        case Screen::GemShop: return obj(ui->BtnAddGem.Get());
        case Screen::Video: return obj(ui->BtnWatchGem.Get());
        case Screen::Lab: return obj(ui->BtnLab.Get());
        case Screen::Skills: return obj(ui->BtnSkill.Get());
        case Screen::Count: break;
    }
    return nullptr;
}

namespace {

// What the next upgrade of an unlocked skill costs; -1 for a locked or maxed one.
int UpgradePrice(size_t position) {
    auto* dm = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    // The saved skills and the price table are read at the same position, so it has to lie inside
    // both.
    if (!dm || !res || position >= dm->GD().skillInfor.size() || position >= res->SkillGames.size()) return -1;
    const SkillInfor& s = dm->GD().skillInfor[position];
    const SkillGame& g = res->SkillGames[position];
    if (s.stateSkill != StateSkill::Unlock || s.level < 1) return -1;
    // Level 1 pays the first price, and each further level adds the step. With a first price of 50
    // and a step of 20, level 3 costs 50 + 2 * 20 = 90.
    return g.FirstGemUpgrade + (s.level - 1) * g.NextGemUpgrade;
}

// A draw (the free one, or a paid one the gems cover) or an upgrade the gems cover is there.
bool SkillsCanPay() {
    auto* dm = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    if (!dm || !res) return false;
    const GameData& gd = dm->GD();
    const auto& prices = res->NeedGem.GemUnlockSkill;
    // A draw makes sense only while some skill is still at level 0. Its price stands at
    // indexUnlockSkill in the table; outside the table no draw counts, and upgrades alone decide.
    const bool locked = std::any_of(gd.skillInfor.begin(), gd.skillInfor.end(), [](const SkillInfor& s) { return s.level == 0; });
    if (locked && gd.indexUnlockSkill >= 0 && gd.indexUnlockSkill < int(prices.size()) &&
        dm->Gem() >= prices[size_t(gd.indexUnlockSkill)])
        return true;
    // The test for price >= 0 is needed because any gem count would cover the -1 of a skill that
    // cannot be upgraded.
    for (size_t i = 0; i < gd.skillInfor.size(); ++i)
        if (const int price = UpgradePrice(i); price >= 0 && dm->Gem() >= price) return true;
    return false;
}

}  // namespace

bool AutoPlay::Due(Screen s) const {
    auto* dm = DataManager::Instance();
    if (!dm) return false;
    const GameData& gd = dm->GD();
    // A button that opened nothing three times is let be, rather than tapped every visit.
    const bool first = opened_[size_t(s)] == 0 && missed_[size_t(s)] < MaxMisses;
    switch (s) {
        case Screen::Lab:
            // Not before its tutorial, which a research of the player's own would skip.
            return first && (gd.DoneLabTut || gd.isClickFreeLap);
        case Screen::Video: {
            auto* ads = AdsController::Instance();
            return first && ads && ads->IsRewardVideoAdsReady();
        }
        case Screen::Skills:
            // The one screen that is visited again, after a pause in game time and only when
            // something can be paid for. The pause is tested first, so the skills are not scanned
            // before it is over.
            return first || (engine::Engine::Get().GameTime() - lastSkillsVisit_ >= SkillsAgainSeconds && SkillsCanPay());
        default:
            return first;
    }
}

bool AutoPlay::VisitNext() {
    auto* ui = UIController::Instance();
    auto* tc = TutorialController::Instance();
    // No popup may be open beforehand, because an open popup after the tap is taken as proof that
    // the button worked.
    if (!ui || ui->isShowUI() || ui->IsAnyPopupOpen() || ui->isBusy || (tc && tc->CurrentTut)) return false;
    // The order of the enum is the order of the tour. One screen is opened per call, and the rest
    // wait for later visits.
    for (size_t i = 0; i < size_t(Screen::Count); ++i) {
        const Screen s = Screen(i);
        engine::Object* button = ButtonOf(s);
        if (!button || !button->ActiveInHierarchy() || !Due(s)) continue;
        // Buttons found by name may have no ScaleButton; those are judged by visibility and by
        // what lies under the finger.
        auto* scale = button->GetComponent<ScaleButton>();
        if ((scale && !scale->interactable()) || !UnderFinger(*button)) continue;
        engine::Input::Tap(SceneWidgets::ScreenCentre(*button));
        // A video holds the screen without a popup; anything else shows one.
        if (s != Screen::Video && !ui->IsAnyPopupOpen()) {
            ++missed_[i];
            // A button that opened nothing does not use up the visit: the loop goes on to the next
            // screen.
            continue;
        }
        MarkOpened(s);
        if (s == Screen::Skills) {
            lastSkillsVisit_ = engine::Engine::Get().GameTime();
            // Each visit allows one draw, one upgrade and one look into an upgrade popup. Without
            // this reset TapSkills would just close the panel on a second visit.
            drewThisVisit_ = upgradedThisVisit_ = upgradeLooked_ = false;
        }
        return true;
    }
    return false;
}

MissionPanel* AutoPlay::Missions() const {
    // The search runs only while the handle is empty. As the method is const, missions_ has to
    // stay mutable.
    if (!missions_) missions_ = engine::Engine::Get().FindObjectOfType<MissionPanel>(true);
    return missions_.Get();
}

bool AutoPlay::TapTourPopup() {
    auto* ui = UIController::Instance();
    if (!ui) return false;
    auto closeChild = [&](PanelUIController* p, const char* name) {
        engine::Object* close = p && p->boxPanel ? p->boxPanel->FindChild(name) : nullptr;
        return Shown(close) && TapCentre(*close);
    };
    // The offline earnings: the plain claim, once it shows (a moment after the offer).
    if (auto* offline = ui->OfflineRewardPanel.Get(); offline && offline->IsOpen) {
        // The popup is looked at repeatedly while it is open, and the flag makes one showing count
        // as one answer. It is cleared below once the popup is closed, so the next offer counts
        // anew.
        if (!offlineSeen_) {
            offlineSeen_ = true;
            ++offlineAnswers_;
            engine::Log::Info("autoplay: answers the offline reward");
        }
        ScaleButton* claim = offline->BtnClaim.Get();
        // The result is not needed: true is returned even if the claim is not there yet, which
        // leaves everything behind this popup alone until it can be tapped.
        TapButton(claim);
        return true;
    }
    offlineSeen_ = false;
    if (TapSkills()) return true;
    if (auto* settings = ui->SettingPanel.Get(); settings && settings->IsOpen) return closeChild(settings, "BtnClose");
    if (auto* map = ui->MapSelectPanel.Get(); map && map->IsOpen) return closeChild(map, "btnClose");
    if (MissionPanel* missions = Missions(); missions && missions->IsOpen) return TapMissions(*missions);
    return CloseLeftOpen();
}

// Any other popup on the stack (the rate prompt, a chapter unlock, ...) is left to its own flow for
// a while, then closed by its close button, so nothing holds game time for good.
bool AutoPlay::CloseLeftOpen() {
    // The last open panel in the back list is taken as the top one, and just that one is timed.
    auto* ui = UIController::Instance();
    PanelUIController* top = nullptr;
    if (ui)
        for (auto* p : ui->listPanelsForBack)
            if (p && p->IsOpen) top = p;
    // Real time, since an open popup may be holding game time.
    const double now = engine::Engine::Get().RealTime();
    if (!top || top != leftOpen_.Get()) {
        // A change of the top popup starts the wait again. With nothing open, null is stored, so a
        // popup that returns later gets its full time.
        leftOpen_ = top;
        leftOpenSince_ = now;
        return false;
    }
    if (now - leftOpenSince_ < LeftOpenSeconds || !top->boxPanel) return false;
    // Both spellings occur among the panels; the first visible one is tapped.
    for (const char* name : {"BtnClose", "btnClose"})
        if (engine::Object* close = top->boxPanel->FindChild(name); close && close->ActiveInHierarchy()) {
            engine::Log::Info("autoplay: closes " + top->GetObject().Name());
            TapCentre(*close);
            // If the popup survives the tap, it gets another full wait before the next try.
            leftOpenSince_ = now;
            return true;
        }
    return false;
}

// One tap per look, in order of worth: daily claims, achievement claims, the achievements tab, and
// closing when nothing else is left.
bool AutoPlay::TapMissions(MissionPanel& missions) {
    for (auto& row : missions.DailyMissions)
        if (row && row->Claimable() && TapButton(row->BtnClaim.Get(), true)) {
            ++claims_;
            engine::Log::Info("autoplay: claims a mission");
            return true;
        }
    for (auto& row : missions.Achievements)
        if (row && row->Done && TapButton(row->BtnClaim.Get(), true)) {
            ++claims_;
            engine::Log::Info("autoplay: claims an achievement");
            return true;
        }
    // The flag is never cleared here, so the tab is opened by this method once. The panel stays
    // open, and the next look can claim the finished achievements now showing.
    if (!achievementsSeen_ && TapButton(missions.BtnTabAchie.Get(), true)) {
        achievementsSeen_ = true;
        engine::Log::Info("autoplay: opened achievements");
        return true;
    }
    engine::Object* close = missions.boxPanel ? missions.boxPanel->FindChild("btnClose") : nullptr;
    return Shown(close) && TapCentre(*close);
}

bool AutoPlay::TapSkills() {
    auto* ui = UIController::Instance();
    auto* dm = DataManager::Instance();
    Skill* skills = ui ? ui->SkillPanel.Get() : nullptr;
    if (!skills || !skills->IsOpen || !dm) return false;
    // True without a tap: the draw runs undisturbed, and no other popup is answered meanwhile.
    if (skills->Drawing()) return true;  // the highlight runs
    // An upgrade popup over the tiles: one level when the gems pay, then back.
    SkillUpgrade* upgrade = nullptr;
    // Upgrade popups are searched for among the layer's active children. One that is being
    // destroyed can still be listed, and skipping it avoids tapping a popup that is on its way
    // out.
    if (engine::Object* layer = ui->GOPopUps.Get())
        for (size_t i = 0; i < layer->ChildCount() && !upgrade; ++i)
            if (engine::Object* o = layer->Child(i); o->ActiveSelf())
                if (auto* up = o->GetComponent<SkillUpgrade>(); up && !up->GetObject().IsDestroying()) upgrade = up;
    if (upgrade) {
        // After one upgrade the flag sends the next look to the back button, even if the gems
        // would pay for another level.
        if (!upgradedThisVisit_ && upgrade->State() == StateSkill::Unlock && dm->Gem() >= upgrade->price &&
            TapButton(upgrade->btnUpgrade.Get())) {
            upgradedThisVisit_ = true;
            ++skillUpgrades_;
            engine::Log::Info("autoplay: upgrades skill " + (upgrade->skillElement ? upgrade->skillElement->skillName : ""));
            return true;
        }
        TapButton(upgrade->btnBack.Get());
        return true;
    }
    if (!drewThisVisit_) {
        const bool free = TapButton(skills->btnUnlockFree.Get());
        // A free draw that was tapped skips the paid one through the ||, so one look never sends
        // both. The flag is set only when a tap went out, which leaves a failed try open for the
        // next look.
        if (free || (dm->Gem() >= skills->gemUnlockNewSkill && TapButton(skills->btnUnlock.Get()))) {
            drewThisVisit_ = true;
            ++skillDraws_;
            engine::Log::Info(std::string("autoplay: draws a skill") + (free ? " for free" : " for gems"));
            return true;
        }
    }
    if (!upgradeLooked_)
        for (SkillElement* tile : skills->skillElements) {
            // A negative position is read as 0, since converted directly it would become a huge
            // index. A null tile gets -1 and is skipped like a locked skill.
            const int price = tile ? UpgradePrice(size_t(std::max(0, tile->position))) : -1;
            if (price < 0 || dm->Gem() < price || !Shown(&tile->GetObject()) || !UnderFinger(tile->GetObject())) continue;
            upgradeLooked_ = true;  // one look into an upgrade per visit, whatever comes of it
            // This tap only opens the upgrade popup; the next look finds it on the layer and
            // decides whether to pay.
            return TapCentre(tile->GetObject());
        }
    // Nothing is left to do in this visit. True is returned even if the button could not be
    // tapped, and the next look tries again.
    TapButton(skills->btnClose.Get());
    return true;
}
