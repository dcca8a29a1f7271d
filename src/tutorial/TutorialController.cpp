/*
 * Runs the guided tutorials: the first-play chain, the trash step, the feature chains for
 * boosters, drone and lab, and the passive hints on the board. A chain moves on through its click
 * handlers: SetupNextTut runs a begin part that acts on the tap and destroys the shown copy, waits
 * a gap, then runs an end part in which HardTutSetup instantiates the next template and places it.
 * The chains share one layer (TutContent, RTHand, RTText, CurrentTut), so a step has to go before
 * the next is shown. The closing handlers clear that layer and record the tutorial as done.
 */
#include "tutorial/TutorialController.h"

#include <cmath>
#include <utility>

#include "ads/AdsController.h"
#include "analytics/FunnelTrackingController.h"
#include "analytics/RovaTracking.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "gameplay/EnemyController.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "gameplay/TrashCan.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "foundation/MessageManager.h"
#include "foundation/QelMessageType.h"
#include "localization/Localization.h"
#include "ui/InteractableButton.h"
#include "ui/PanelUIController.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/ClaimUnlockPlantPanel.h"
#include "data/GamePlayResource.h"
#include "engine/Prefs.h"
#include "foundation/Extensions.h"
#include "ui/UpdateTimeScale.h"
#include "ui/popups/AngryPanel.h"
#include "ui/popups/AutoMergePanel.h"
#include "ui/popups/DronePanel.h"
#include "ui/popups/FastGenPanel.h"
#include "ui/popups/LabResearchPanel.h"
#include "ui/popups/LabResearchUIElement.h"

namespace {

constexpr const char* kTag = "[TutorialController] ";

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Null while the tracking singleton or its funnel controller is missing; the callers test for it,
// so a missing tracker costs the event and nothing else.
FunnelTrackingController* Funnel() {
    auto* t = RovaTracking::Instance();
    return t ? t->funnelTrackingController.Get() : nullptr;
}

void FunnelStep(int priority, const std::string& name) {
    if (auto* f = Funnel()) {
        f->TrackFunnelEvent(priority, name);
        f->TrackFunnelEvent2(priority, name);
    }
}

// A feature tutorial's end counts in both funnels, each under its own step.
void FunnelSteps(int priority, const std::string& name, int priority2, const std::string& name2) {
    if (auto* f = Funnel()) {
        f->TrackFunnelEvent(priority, name);
        f->TrackFunnelEvent2(priority2, name2);
    }
}

// An index past the end gives null just as an empty handle does. HardTutSetup answers null with a
// warning and shows nothing, so a list that is too short does not stop the game.
TutorialItem* Entry(const TutorialController::Steps& steps, size_t index) {
    return index < steps.size() ? steps[index].Get() : nullptr;
}

// A press played from code: the look and sound of a tap, nothing more.
void Press(const engine::Handle<ScaleButton>& b) {
    if (ScaleButton* s = b.Get()) s->OnClick();
}

// Runs what a tap on `b` would run.
void RunClick(ScaleButton* b) {
    if (!b) return;
    // Btn is preferred; a ScaleButton without one falls back to the Button on its own object. With
    // neither, the call does nothing.
    engine::Button* inner = b->Btn ? b->Btn.Get() : b->GetObject().GetComponent<engine::Button>();
    if (inner) inner->OnClick().Invoke();
}

// True picks the manual research card, false the automatic one. Null when the UI or the lab panel
// is not there, so callers test the card before using its buttons.
LabResearchUIElement* LabCard(bool manual) {
    auto* ui = UIController::Instance();
    LabResearchPanel* lab = ui ? ui->LabResearchPanel : nullptr;
    if (!lab) return nullptr;
    return manual ? lab->labManual.Get() : lab->labAuto.Get();
}

// The line's next research is within reach: enough water, and the plant level it asks for
// (`reached` is the level compared). False past the last level.
bool LabResearchDue(const LabResearchSingleDatabase& t, int level, int water, int reached) {
    // Both tables are indexed by the current level, so both sizes are checked first. With
    // waterNeed 50 and conditionLevel 6 at this level, water 50 and reached 5 are enough: the
    // tests are inclusive, and the level asked for is lowered by one.
    if (level < 0 || size_t(level) >= t.waterNeed.size() || size_t(level) >= t.conditionLevel.size()) return false;
    return water >= t.waterNeed[size_t(level)] && reached >= t.conditionLevel[size_t(level)] - 1;
}


// Text keys hold the two characters '\' 'n' where a line breaks.
std::string WithLineBreaks(std::string s) {
    // Two characters become one, so searching on from at + 1 starts right behind the new line
    // break. In a\nb the pair is found at 1 and the next search starts at 2, on the b.
    for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, "\n");
    return s;
}

// The buy button's own inner button: it takes no taps while a first-play step shows.
void LockBuyButtonInner(UIController& ui) {
    if (ScaleButton* buy = ui.BtnAddPlant.Get())
        if (engine::Button* inner = buy->Btn.Get()) inner->SetInteractable(false);
}

}  // namespace

// Each Register here is matched by an Unregister in OnDestroy. A new registration needs both, or a
// registry could go on holding a pointer to a destroyed controller.
void TutorialController::Awake() {
    SceneSingleton::Awake();
    TutorialGate::Register(this);
    AdCoverListener::Register(this);
    TutorialState::Register(this);
}

void TutorialController::OnDestroy() {
    // A drone tutorial cut short with the scene must not leave the popups' time keeper off.
    UpdateTimeScale::canUpdate = true;
    TutorialState::Unregister(this);
    // The subscribed handler captures this, so the subscription has to end before the controller
    // is gone.
    busSub_.Reset();
    TutorialGate::Unregister(this);
    AdCoverListener::Unregister(this);
    SceneSingleton::OnDestroy();
}

// ---------------------------------------------------------------- step engine

void TutorialController::PlaceOn(engine::Object& copy, const engine::Object& target) {
    // Replaces the place LayOutStep gave the copy and the hand; the text stays where it was laid
    // out. The hand goes half a unit below the target: a target at y 2 puts it at 1.5.
    copy.SetPosition(target.Position());
    if (auto* hand = RTHand.Get()) hand->SetPosition(target.Position() + engine::Vec3{0, -0.5f, 0});
}

// ---- the step's layout and the bottom-bar lift

namespace {

bool AnyPopupOpen(const UIController* ui) {
    if (ui)
        for (const PanelUIController* p : ui->Panels)
            if (p && p->IsOpen) return true;
    return false;
}

void LiftLocal(engine::Object* o, float dy) {
    if (!o) return;
    engine::Vec3 p = o->LocalPosition();
    p.y += dy;
    o->SetLocalPosition(p);
}

// The copy's rectangle moves by its anchored position; without one, by its local position.
void LiftAnchored(engine::Object& o, float dy) {
    if (auto* rt = o.GetComponent<engine::RectTransform>())
        rt->SetAnchoredPosition(rt->AnchoredPosition() + engine::Vec2{0, dy});
    else
        LiftLocal(&o, dy);
}

}  // namespace

// Applies the positions stored in the step, then shifts copy, hand and text together if the bottom
// bar is away from its rest height. The result is the shift actually applied, 0 for none, which
// KeepPopupStepInPlace needs to take it back.
float TutorialController::LayOutStep(engine::Object& copy, const TutorialItem& step) {
    const auto* own = copy.GetComponent<engine::RectTransform>();
    auto layOut = [own](engine::Object* o, engine::Vec2 at, const engine::Vec2* size) {
        auto* rt = o ? o->GetComponent<engine::RectTransform>() : nullptr;
        if (!rt) return;
        // Anchors and pivot are copied before the anchored position is set, because the same
        // anchored position means another place under other anchors. A copy without a
        // RectTransform leaves the hand and text with their own.
        if (own) {
            rt->SetAnchors(own->AnchorMin(), own->AnchorMax());
            rt->SetPivot(own->Pivot());
        }
        // Only the text is given a size; the hand passes null and keeps the one it has.
        if (size) rt->SetSizeDelta(*size);
        rt->SetAnchoredPosition(at);
    };
    layOut(RTHand.Get(), step.PosHand, nullptr);
    layOut(RTText.Get(), step.PosText, &step.SizeShadowText);

    auto* ui = UIController::Instance();
    const engine::RectTransform* bar = ui ? ui->RtBottomUI.Get() : nullptr;
    if (!bar) return 0;
    // How far the bar stands from its rest height. If that height were -100 and the bar stood at
    // -40, the lift would be 60 and all three parts would go up by 60. Differences under 0.01
    // count as none.
    const float lift = bar->AnchoredPosition().y - BottomBarRestY;
    // Over an open popup the step stays where it was put: the popup does not follow the bar.
    if (std::abs(lift) < 0.01f || AnyPopupOpen(ui)) return 0;
    LiftAnchored(copy, lift);
    LiftLocal(RTHand.Get(), lift);
    LiftLocal(RTText.Get(), lift);
    return lift;
}

// LayOutStep looks for open popups before the step's own branch runs, and that branch may open
// one. The lift given for the bar is then wrong, so the same amount is subtracted here.
void TutorialController::KeepPopupStepInPlace(engine::Object& copy, const std::string& id, float lifted) {
    // The lab's popups are placed by their own steps.
    if (lifted == 0 || Contains(id, "Lab") || Contains(id, "Skill")) return;
    if (!AnyPopupOpen(UIController::Instance())) return;
    LiftAnchored(copy, -lifted);
    LiftLocal(RTHand.Get(), -lifted);
    LiftLocal(RTText.Get(), -lifted);
}

// Shows one step from its template. The order matters: popups are closed first, then the copy is
// made, wired and laid out, and only then does the branch for its ID open a popup or move the copy
// onto a target, so that placement wins over the stored layout. Returns the copy, not the
// template, or null without a template.
TutorialItem* TutorialController::HardTutSetup(TutorialItem* tut, std::function<void()> onClick) {
    if (!tut) {
        engine::Log::Warning(std::string(kTag) + "a step without its template: nothing shown");
        return nullptr;
    }
    auto* ui = UIController::Instance();
    const std::string& id = tut->ID;
    if (ui) {
        // HardTut4 is placed on a button inside the claim popup, and the later lab steps on cards
        // inside the lab panel, so those stay open for their own steps. When this holds, no panel
        // is closed at all.
        const bool keep = (Contains(id, "Hard") && ui->ClaimUnlockPlantPanel && ui->ClaimUnlockPlantPanel->IsOpen) ||
                          (Contains(id, "Lab") && ui->LabResearchPanel && ui->LabResearchPanel->IsOpen);
        // The loop walks a copy of Panels, so an OnClose that changed the list would not break the
        // iteration.
        if (!keep)
            for (auto* p : std::vector<PanelUIController*>(ui->Panels))
                if (p && p->IsOpen) p->OnClose();
    }
    if (TutContent) TutContent->SetActive(true);
    engine::Object* holder = TutHolder ? TutHolder.Get() : TutContent;
    engine::Object* obj = engine::Engine::Get().Instantiate(tut->GetObject(), holder);
    obj->SetActive(true);
    auto* step = obj->GetComponent<TutorialItem>();
    // Lab steps wait out of sight until their placement puts them on the card or the button.
    if (Contains(id, "Lab")) {
        obj->SetPosition(Extensions::VecDis);
        if (auto* hand = RTHand.Get()) hand->SetPosition(Extensions::VecDis);
    }
    // Has to be set before the branches below: the delayed placement of PlaceLater goes ahead only
    // if CurrentTut is still the step it was asked for.
    CurrentTut = step;
    engine::Button* button = step->BtnClick ? step->BtnClick.Get() : obj->GetComponent<engine::Button>();
    // The listener goes on the copy, so the template does not collect one per showing. HardTut3,
    // HardTut5 and the trash step are shown without an onClick; HardTut3Done, HardTut5Done and
    // TrashTutDone end them instead.
    if (button && onClick) button->OnClick().Add(std::move(onClick));
    const float barLift = LayOutStep(*obj, *step);

    // The shadow and the hand are shared by all steps, and the step before may have switched them
    // off, so both are turned on again before the branches decide.
    if (auto* img = ImgShadow.Get()) img->SetRaycastTarget(true);
    if (auto* hand = RTHand.Get()) hand->SetActive(true);
    // For steps that are done on the board and not by a tap on the copy: shadow, button and image
    // all stop taking input, so a drag can reach the plants beneath. One of them left on could
    // still catch it.
    auto passThrough = [&] {
        if (auto* img = ImgShadow.Get()) img->SetRaycastTarget(false);
        if (button) button->SetEnabled(false);
        if (auto* img = obj->GetComponent<engine::Image>()) img->SetRaycastTarget(false);
    };

    // The exact IDs are tested ahead of the Contains branch for HardTut further down, which would
    // match them too. HardTut1 and HardTut7, for example, fall through to that branch and land on
    // the buy button.
    if (id == "HardTut3") {
        passThrough();
        if (auto* hand = RTHand.Get()) hand->SetActive(false);
        currentTUTID = "HardTut3";
        if (auto* gpc = GameplayController::Instance()) gpc->ShowHand();
    } else if (id == "HardTut4") {
        if (ui) {
            ui->CancelShowHand();
            if (auto* claim = ui->ClaimUnlockPlantPanel.Get()) {
                claim->GetObject().SetActive(true);
                // Leaves the claim to the player's tap, which HardTut4Click answers with
                // OnClaimBtn.
                claim->StopAutoClaim();
                if (ScaleButton* btn = claim->BtnClaim.Get()) PlaceOn(*obj, btn->GetObject());
            }
        }
        FunnelStep(5, "ftue_5_unlock2");
    } else if (id == "HardTut5") {
        passThrough();
        if (auto* hand = RTHand.Get()) hand->SetActive(false);
        auto* gpc = GameplayController::Instance();
        // The size test guards index 3, the slot the hand leads to. The hand starts from the first
        // slot that holds a plant; on an empty board none is found and no hand shows.
        if (ui && gpc && gpc->GridPlants.size() > 3) {
            GridPlantController* from = nullptr;
            for (auto* slot : gpc->GridPlants)
                if (slot && slot->CurrentPlant()) {
                    from = slot;
                    break;
                }
            if (from) ui->ShowHand(from, gpc->GridPlants[3]);
        }
    } else if (id == "TrashTut") {
        passThrough();
        if (auto* hand = RTHand.Get()) hand->SetActive(false);
        if (ui) ui->DisableAllButtons();
        ShowingTrashTut = true;
        if (auto* can = TrashCan::Instance()) {
            // The can stands in the world while the copy is placed in screen points, hence the
            // conversion. The main camera's result is used when there is one, this one otherwise,
            // and z is 0 either way.
            const engine::Vec2 at = engine::Canvas::WorldToScreenPoint(nullptr, can->GetObject().Position());
            if (auto* cam = engine::Camera::Main()) {
                const engine::Vec3 s = cam->WorldToScreenPoint(can->GetObject().Position());
                obj->SetPosition({s.x, s.y, 0});
            } else {
                obj->SetPosition({at.x, at.y, 0});
            }
        }
    } else if (Contains(id, "HardTut")) {
        // The buys: the step covers the buy button.
        if (ui && ui->BtnAddPlant) PlaceOn(*obj, ui->BtnAddPlant->GetObject());
    } else if (id == "AngryTut1") {
        if (ui && ui->BtnAngry) PlaceOn(*obj, ui->BtnAngry->GetObject());
    } else if (id == "AngryTut2") {
        if (AngryPanel* p = ui ? ui->AngryPanel.Get() : nullptr) {
            p->OnOpen(true);
            // The popup was opened just above, and PlaceLater reads the target's position when the
            // delay ends, not now. The button then goes half a unit above the target and the hand
            // one unit to its right.
            PlaceLater(FreeFormPlaceSeconds, *obj, p->Free.Get(), {0, 0.5f, 0}, {1, 0, 0});
        }
    } else if (id == "FastGenTut1") {
        if (ui && ui->BtnFastGen) PlaceOn(*obj, ui->BtnFastGen->GetObject());
    } else if (id == "FastGenTut2") {
        if (FastGenPanel* p = ui ? ui->FastGenPanel.Get() : nullptr) {
            p->OnOpenFree();
            PlaceLater(FreeFormPlaceSeconds, *obj, p->BtnFree ? &p->BtnFree->GetObject() : nullptr, {0, 0.5f, 0},
                       {1, 0, 0});
        }
    } else if (id == "AutoMergeTut1") {
        if (ui && ui->BtnAutoMerge) PlaceOn(*obj, ui->BtnAutoMerge->GetObject());
    } else if (id == "AutoMergeTut2") {
        if (AutoMergePanel* p = ui ? ui->AutoMergePanel.Get() : nullptr) {
            p->OnOpen(true);
            PlaceLater(FreeFormPlaceSeconds, *obj, p->Free.Get(), {0, 0.5f, 0}, {1, 0, 0});
        }
    } else if (id == "LabTut1" || id == "LabAutoTut1") {
        if (ui && ui->BtnLab) PlaceOn(*obj, ui->BtnLab->GetObject());
    } else if (id == "LabTut2") {
        if (ui && ui->LabResearchPanel) ui->LabResearchPanel->OnOpen();
        // A missing card or button is passed on as a null target. PlaceLater then logs a warning,
        // and the copy stays at VecDis, out of sight.
        LabResearchUIElement* card = LabCard(true);
        PlaceLater(PopupPlaceSeconds, *obj, card && card->btnResearch ? &card->btnResearch->GetObject() : nullptr,
                   {0, 0, 0}, {0, -0.5f, 0});
    } else if (id == "LabTut3" || id == "LabAutoTut3") {
        LabResearchUIElement* card = LabCard(id == "LabTut3");
        // Placed at once, with no delay: the lab panel was opened by the step before and is kept
        // open for lab IDs, so the button is already in its place.
        if (card && card->btnSkipFree) PlaceOn(*obj, card->btnSkipFree->GetObject());
    } else if (id == "LabAutoTut2") {
        if (ui && ui->LabResearchPanel) ui->LabResearchPanel->OnOpen();
        LabResearchUIElement* card = LabCard(false);
        if (card && card->btnResearch) PlaceOn(*obj, card->btnResearch->GetObject());
    } else if (id == "FairyTut1") {
        if (ui && ui->TfDrone) {
            // The position is read once and not followed; ShowFairyTut calls StopDrone before this
            // step is shown. With the drone at y 3 the copy goes to 4 and the hand to 2.5.
            const engine::Vec3 d = ui->TfDrone->Position();
            obj->SetPosition({d.x, d.y + 1, 0});
            if (auto* hand = RTHand.Get()) hand->SetPosition({d.x, d.y - 0.5f, 0});
        }
    } else if (id == "FairyTut2") {
        if (DronePanel* p = ui ? ui->DronePanel.Get() : nullptr) {
            p->OnOpen();
            PlaceLater(PopupPlaceSeconds, *obj, p->btnFree ? &p->btnFree->GetObject() : nullptr, {0, 0, 0},
                       {0, -0.5f, 0});
        }
    }

    KeepPopupStepInPlace(*obj, id, barLift);
    if (Contains(id, "HardTut") && ui) {
        // Every first-play step locks the buttons again, the drag steps included; HardTut7Click
        // enables them at the end of the chain.
        ui->DisableAllButtons();
        LockBuyButtonInner(*ui);
    }
    for (const char* part : {"Angry", "AutoMerge", "DoubleRich", "FastGen", "Lab", "Skill", "Fairy"})
        if (Contains(id, part)) {
            // Feature steps hold game time at 0 while they show. Waits made from here on have to
            // run in real time or they would not end, and the ID needs to contain just one of the
            // listed parts.
            SetTimeScale(0);
            break;
        }
    // An empty key clears the label, which all steps share; otherwise the text of the step before
    // would stay on screen.
    if (auto* txt = TxtTutText.Get())
        txt->SetText(step->TextTut.empty() ? std::string{} : WithLineBreaks(Localization::Translate(step->TextTut)));
    return step;
}

void TutorialController::DestroyCurrent() {
    // The handle itself is not reset here. Code that needs to see at once that no step is showing,
    // such as EndFeatureStep and DropTrashStep, calls CurrentTut.Reset() as well.
    if (auto* step = CurrentTut.Get()) engine::Engine::Get().Destroy(&step->GetObject());
}

void TutorialController::SetupNextTut(bool ignoreTimeScale, std::function<void()> begin, std::function<void()> end) {
    // The chains share the one transition_ handle, so a transition asked for during the gap takes
    // the place of the one still waiting, whose end part then does not run. Work that must not be
    // lost to this belongs in begin.
    RestartCoroutine(transition_, ISetupNextTut(ignoreTimeScale, std::move(begin), std::move(end)));
}

engine::Routine TutorialController::ISetupNextTut(bool ignoreTimeScale, std::function<void()> begin,
                                                 std::function<void()> end) {
    if (begin) begin();
    if (NAME_TUS == "TRASH_TUT" && CurrentTut) DropTrashStep();
    // The handlers that answer a feature step pass true, because that step has set the time scale
    // to 0 and a wait in game time would hang there. The methods that open a feature chain pass
    // false, so a chain asked for while game time stands still waits until it runs again.
    if (ignoreTimeScale) co_await engine::WaitRealSeconds(StepGapSeconds);
    else co_await engine::WaitGameSeconds(StepGapSeconds);
    if (end) end();
}

engine::Routine TutorialController::ITUTDelay(double seconds, std::function<void()> action) {
    // The lock covers the screen for the wait only and goes off before the action runs, so a step
    // shown by that action can take taps. The handle is read again after the wait because the
    // object may be gone by then.
    if (auto* lock = lockUI.Get()) lock->SetActive(true);
    co_await engine::WaitRealSeconds(seconds);
    if (auto* lock = lockUI.Get()) lock->SetActive(false);
    if (action) action();
}

void TutorialController::StopAllEnemy() {
    if (auto* gpc = GameplayController::Instance())
        for (auto* e : gpc->CurrentEnemySpawned)
            if (e) e->StopMove();
}

void TutorialController::ResumeAllEnemy() {
    if (auto* gpc = GameplayController::Instance())
        for (auto* e : gpc->CurrentEnemySpawned)
            if (e) e->ResumeMove();
}

// ---------------------------------------------------------------- first play

TutorialItem* TutorialController::Step(size_t index) const {
    return index < Tutorials.size() ? Tutorials[index].Get() : nullptr;
}

// Indexes count from 0 while the handlers count from 1: ShowStep(1) is answered by HardTut2Click,
// ShowStep(6) by HardTut7Click.
void TutorialController::ShowStep(size_t index, std::function<void()> onClick) {
    HardTutSetup(Step(index), std::move(onClick));
}

void TutorialController::ClickAddPlant(int index) {
    // The purchase is called directly, since LockBuyButtonInner has made the button's inner part
    // take no taps. The OnClick below only adds the look and sound of the press.
    if (auto* ui = UIController::Instance()) ui->OnAddPlant(index);
    if (auto* b = btnBuyPlant.Get()) b->OnClick();
}

// Opens the first-play chain. The buy button is locked at once, the game starts after the gap, and
// the first step shows after a further FirstWaitSeconds. The button is unlocked just before that
// step, and isFirstTut is true only for this lead-in.
void TutorialController::StartHardTut() {
    auto* ui = UIController::Instance();
    auto* buyLock = ui && ui->BtnAddPlant ? ui->BtnAddPlant->GetObject().GetComponent<InteractableButton>() : nullptr;
    // Kept as a handle and not a raw pointer because the lambdas below run seconds later, when the
    // button may have been destroyed with its scene.
    engine::Handle<InteractableButton> lock(buyLock);
    SetupNextTut(
        true,
        [this, lock] {
            DestroyCurrent();
            if (auto* l = lock.Get()) l->SetInteractable(false);
            isFirstTut = true;
        },
        [this, lock] {
            if (auto* gpc = GameplayController::Instance()) {
                gpc->FirstStart();
                // Plants hold their attack until HardTut7Click sets this back to true. It is
                // written after FirstStart, so a value set in there would not override it.
                gpc->isPlantCanAttack = false;
            }
            StartCoroutine(ITUTDelay(FirstWaitSeconds, [this, lock] {
                StopAllEnemy();
                // Enemies the waves bring while the steps show stand still too.
                if (auto* gpc = GameplayController::Instance()) gpc->HoldEnemies = true;
                if (auto* l = lock.Get()) l->SetInteractable(true);
                ShowStep(0, [this] { HardTut1Click(); });
                isFirstTut = false;
            }));
        });
}

void TutorialController::HardTut1Click() {
    // The purchase belongs to begin and so happens at the tap; only the next step waits for the
    // gap.
    SetupNextTut(true, [this] {
        ClickAddPlant(1);
        DestroyCurrent();
    }, [this] { ShowStep(1, [this] { HardTut2Click(); }); });
}

void TutorialController::HardTut2Click() {
    SetupNextTut(true, [this] {
        ClickAddPlant(2);
        DestroyCurrent();
    }, [this] {
        ShowStep(2, nullptr);
        // Marks the two drag steps and the claim between them: set as HardTut3 shows, cleared in
        // HardTut5Done as the sixth step shows.
        isInHardTUT = true;
    });
}

// No tap on the copy leads here, as HardTut3 is shown without a click handler; the code that sees
// the player's move has to call this. currentTUTID is cleared before the gap, so a test of it
// during the wait no longer matches.
void TutorialController::HardTut3Done() {
    currentTUTID.clear();
    SetupNextTut(true, [this] { DestroyCurrent(); }, [this] { ShowStep(3, [this] { HardTut4Click(); }); });
}

void TutorialController::HardTut4Click() {
    SetupNextTut(true, [this] { DestroyCurrent(); }, [this] {
        // The claim comes before ShowStep(4), whose setup looks for a plant on the board to start
        // the hand from, and which would leave a claim popup that is still open on screen.
        if (auto* ui = UIController::Instance())
            if (auto* claim = ui->ClaimUnlockPlantPanel.Get()) claim->OnClaimBtn();
        if (auto* b = btnUnlock.Get()) b->OnClick();
        ShowStep(4, nullptr);
    });
}

void TutorialController::HardTut5Done() {
    // Ends the hand that the HardTut5 branch started between two slots; destroying the step's copy
    // would not stop it.
    if (auto* ui = UIController::Instance()) ui->CancelShowHand();
    FunnelStep(6, "ftue_6_move");
    SetupNextTut(true, [this] { DestroyCurrent(); }, [this] {
        ShowStep(5, [this] { HardTut6Click(); });
        isInHardTUT = false;
    });
}

void TutorialController::HardTut6Click() {
    SetupNextTut(true, [this] {
        ClickAddPlant(-1);
        DestroyCurrent();
    }, [this] { ShowStep(6, [this] { HardTut7Click(); }); });
}

// Ends the chain without SetupNextTut, since no step follows. It undoes what the chain put in
// force: the held enemies and the attack ban from StartHardTut, and the buttons that each
// first-play step disabled.
void TutorialController::HardTut7Click() {
    ClickAddPlant(-1);
    // Cleared before the enemies are resumed, so that none is still held as new once the standing
    // ones walk on.
    if (auto* gpc = GameplayController::Instance()) gpc->HoldEnemies = false;
    ResumeAllEnemy();
    if (auto* gpc = GameplayController::Instance()) gpc->isPlantCanAttack = true;
    DestroyCurrent();
    if (auto* d = DataManager::Instance()) d->SetDoneHardTut(true);
    if (TutContent) TutContent->SetActive(false);
    if (auto* ads = AdsController::Instance()) ads->ShowBanner();
    if (auto* ui = UIController::Instance()) {
        ui->OpenNative();
        ui->EnableAllButtons();
    }
}

// ---------------------------------------------------------------- trash step and board hints

void TutorialController::Start() {
    if (auto* bus = MessageManager::Instance())
        busSub_ = bus->Subscribe(QelMessageType::OnDisabeTut, [this](const Message&) {
            if (NAME_TUS == "TRASH_TUT" && CurrentTut) DropTrashStep();
        });
    StartCoroutine(ICoolDown());
}

engine::Routine TutorialController::ICoolDown() {
    // Runs as long as the controller does. The wait is in game time, so the hint cooldowns stand
    // still while a feature step keeps the time scale at 0.
    for (;;) {
        co_await engine::WaitGameSeconds(1);
        DecreaseGridTUTCoolDown();
        DecreaseTrashTUTCoolDown();
    }
}

// The trash step taken away without being done (a popup opened, another chain began).
void TutorialController::DropTrashStep() {
    // DoneTrashTut is left alone here, so the step still counts as not done. Resetting CurrentTut
    // matters because ShowTrashTut refuses to start while it points at a step.
    DestroyCurrent();
    CurrentTut.Reset();
    if (TutContent) TutContent->SetActive(false);
    ShowingTrashTut = false;
    if (auto* ui = UIController::Instance()) ui->EnableAllButtons();
    if (auto* can = TrashCan::Instance()) can->TurnOffTrash();
}

void TutorialController::ShowTrashTut(engine::Vec3 pos, PlantController* plant) {
    if (auto* ui = UIController::Instance()) ui->HideNative();
    // A step that is already showing, of whichever chain, has precedence: the layer can hold only
    // one.
    if (CurrentTut) return;
    NAME_TUS = "TRASH_TUT";
    if (auto* can = TrashCan::Instance()) can->TurnOnTrash(false);
    TutorialItem* step = HardTutSetup(TrashTut.Get(), nullptr);
    // Done after HardTutSetup because that moves the copy, and a hole belonging to the copy would
    // be carried along. It goes one unit above the given point: (2, 3, 0) becomes (2, 4, 0).
    if (step)
        if (auto* hole = step->TfHoleExtend.Get()) hole->SetPosition(pos + engine::Vec3{0, 1, 0});
    if (plant)
        if (auto* focus = plant->focusImg.Get()) focus->SetActive(true);
}

void TutorialController::TrashTutDone() {
    if (auto* ui = UIController::Instance()) ui->CancelShowHand();
    DestroyCurrent();
    CurrentTut.Reset();
    // This flag is what separates a finished step from one taken away by DropTrashStep.
    // CheckPassiveTutTrash asks for it, so the passive trash hint comes only after this tutorial
    // was done.
    if (auto* d = DataManager::Instance()) d->GD().DoneTrashTut = true;
    if (TutContent) TutContent->SetActive(false);
    ShowingTrashTut = false;
    if (auto* ui = UIController::Instance()) ui->EnableAllButtons();
    NAME_TUS.clear();
    if (auto* can = TrashCan::Instance()) can->TurnOffTrash();
}

// Starts the unlock suggestion on the first locked slot and returns true only if it did. It is
// meant for a player with nothing better to do, so a possible merge rules it out.
bool TutorialController::CheckPassiveTutGrid() {
    auto* gpc = GameplayController::Instance();
    auto* d = DataManager::Instance();
    if (!gpc || !d) return false;
    // Index 5 is read only when there are at least six slots; on a smaller board, or with an empty
    // entry there, this condition is passed over.
    if (gpc->GridPlants.size() > 5 && gpc->GridPlants[5] && gpc->GridPlants[5]->Locked) return false;
    // All three must be clear: no merge on the board, the cooldown run down to 0 or less, and
    // TimeUnlockSlot negative, as 0 already refuses.
    if (gpc->CanMergePlant() || gridTUTCoolDown > 0 || d->TimeUnlockSlot() >= 0) return false;
    for (auto* slot : gpc->GridPlants)
        if (slot && slot->Locked) {
            slot->StartSuggetion();
            // Charged only when a suggestion starts. A check that finds no locked slot leaves the
            // cooldown at its old value, so the next call can try again.
            gridTUTCoolDown = 60;
            return true;
        }
    return false;
}

void TutorialController::StopPassiveTutGrid() {
    if (auto* gpc = GameplayController::Instance())
        for (auto* slot : gpc->GridPlants)
            if (slot && slot->Locked) slot->StopSuggetion();
}

bool TutorialController::CheckPassiveTutTrash() {
    auto* gpc = GameplayController::Instance();
    auto* d = DataManager::Instance();
    if (!gpc || !d) return false;
    // The passive hint needs a finished trash tutorial and a plant that HasWorserPlant reports as
    // worth throwing away, and it gives way to a possible merge.
    if (gpc->CanMergePlant() || trashTUTCoolDown > 0 || !d->GD().DoneTrashTut || !gpc->HasWorserPlant()) return false;
    StartTrashPassiveTUT();
    return true;
}

void TutorialController::StartTrashPassiveTUT() {
    // Counted from the start of the hint, not its end, so the hint's own 3 game seconds are part
    // of the cooldown.
    trashTUTCoolDown = 30;
    RestartCoroutine(trashHint_, ITrashHint());
    // True while the hint shows. ITrashHint clears it when it runs to its end, StopTrashPassiveTUT
    // when the hint is cut short.
    IsTUTTrash = true;
}

engine::Routine TutorialController::ITrashHint() {
    auto* gpc = GameplayController::Instance();
    if (auto* can = TrashCan::Instance()) can->TurnOnTrash(true);
    GridPlantController* lowest = nullptr;
    if (gpc)
        for (auto* slot : gpc->GridPlants) {
            PlantController* p = slot ? slot->CurrentPlant() : nullptr;
            // Pots are not candidates, whatever their level. If only pots or empty slots are left,
            // lowest stays null and neither hand nor focus appears.
            if (!p || p->IsPot) continue;
            if (!lowest || p->Level < lowest->CurrentPlant()->Level) lowest = slot;  // the leftmost of equals
        }
    // The player may merge or remove this plant during the 3 seconds below. The handle then reads
    // as null, and the code after the wait skips the focus image instead of touching a destroyed
    // plant.
    engine::Handle<PlantController> plant(lowest ? lowest->CurrentPlant() : nullptr);
    if (lowest && gpc)
        if (auto* ui = UIController::Instance()) ui->ShowHand(lowest, gpc->TrashGridPlant.Get());
    if (auto* p = plant.Get())
        if (auto* focus = p->focusImg.Get()) focus->SetActive(true);
    co_await engine::WaitGameSeconds(3);
    // The singletons are looked up again after the wait, since pointers taken before it may no
    // longer be good.
    if (auto* can = TrashCan::Instance()) can->TurnOffTrash();
    if (auto* g = GameplayController::Instance()) g->CancelShowHandTrashTut();
    if (auto* ui = UIController::Instance()) ui->CancelShowHand();
    if (auto* p = plant.Get())
        if (auto* focus = p->focusImg.Get()) focus->SetActive(false);
    IsTUTTrash = false;
}

// Cuts the hint short. A stopped routine does not reach the cleanup behind its wait, so the same
// cleanup is repeated here; a change to one belongs in the other too. Without a running hint it
// returns at once and leaves a hand shown for something else alone.
void TutorialController::StopTrashPassiveTUT() {
    if (!IsTUTTrash) return;
    IsTUTTrash = false;
    if (auto* can = TrashCan::Instance()) can->TurnOffTrash();
    if (auto* g = GameplayController::Instance()) g->CancelShowHandTrashTut();
    StopOneCoroutine(trashHint_);
    if (auto* ui = UIController::Instance()) ui->CancelShowHand();
    // The plant that was marked is known only inside the routine, so the focus image is switched
    // off on every plant of the board.
    if (auto* g = GameplayController::Instance())
        for (auto* slot : g->GridPlants)
            if (PlantController* p = slot ? slot->CurrentPlant() : nullptr)
                if (auto* focus = p->focusImg.Get()) focus->SetActive(false);
}

// ---------------------------------------------------------------- feature tutorials

void TutorialController::PlaceLater(double seconds, engine::Object& copy, const engine::Object* target,
                                    engine::Vec3 buttonOffset, engine::Vec3 handOffset) {
    if (!target) {
        engine::Log::Warning(std::string(kTag) + "the step's target is missing: it stays where it was made");
        return;
    }
    // Copy and target may both be destroyed before the delay ends, so the callback holds handles
    // to them and not the references passed in.
    engine::Handle<TutorialItem> step(copy.GetComponent<TutorialItem>());
    engine::Handle<engine::Object> to(const_cast<engine::Object*>(target));
    engine::Engine::Get().DelayCall(
        seconds,
        [this, step, to, buttonOffset, handOffset] {
            TutorialItem* s = step.Get();
            // Besides destroyed objects, this drops a placement whose step has been followed by
            // another; without it the old callback would pull the shared hand away from the new
            // step.
            if (!s || !to || CurrentTut.Get() != s) return;
            // Moves the step's own button if it has one, otherwise the whole copy. With a target
            // at (1, 2, 0) and offsets (0, 0.5, 0) and (1, 0, 0), the button goes to (1, 2.5, 0)
            // and the hand to (2, 2, 0).
            engine::Object& button = s->BtnClick ? s->BtnClick->GetObject() : s->GetObject();
            const engine::Vec3 at = to->Position();
            button.SetPosition(at + buttonOffset);
            if (auto* hand = RTHand.Get()) hand->SetPosition(at + handOffset);
        },
        engine::TimeKind::Real, &copy);
}

// The last step of a chain goes: its copy and the tutorial layer, before the free offer is
// taken, so the popup that the offer closes gives game time back.
void TutorialController::EndFeatureStep() {
    DestroyCurrent();
    CurrentTut.Reset();
    if (TutContent) TutContent->SetActive(false);
}

void TutorialController::ShowAngryTut() {
    engine::Log::Info("ShowAngryTut");
    // The button is switched on before the first step shows, as that step is placed on it.
    if (auto* ui = UIController::Instance(); ui && ui->BtnAngry) ui->BtnAngry->GetObject().SetActive(true);
    SetupNextTut(false, [this] { DestroyCurrent(); },
                 [this] { HardTutSetup(Entry(AngryTuts, 0), [this] { AngryTut1Click(); }); });
}

void TutorialController::AngryTut1Click() {
    SetupNextTut(true, [this] {
        // Gives only the look and sound of the tap. The popup is opened by the AngryTut2 branch of
        // HardTutSetup, after the gap; the other booster chains work the same way.
        Press(btnAngry);
        DestroyCurrent();
    }, [this] { HardTutSetup(Entry(AngryTuts, 1), [this] { AngryTut2Click(); }); });
}

void TutorialController::AngryTut2Click() {
    Press(btnAngryFree);
    EndFeatureStep();
    auto* ui = UIController::Instance();
    // Runs the listeners of the panel's free button, so the offer is taken through the same code
    // as a normal tap on it.
    if (AngryPanel* p = ui ? ui->AngryPanel.Get() : nullptr) RunClick(p->BtnAngryFree.Get());
    if (auto* d = DataManager::Instance()) {
        d->GD().DoneAngryTut = true;
        d->GD().DoneAngryTutStage = d->CurrentStage();
    }
    FunnelSteps(11, "ftue_11_angryboost", 10, "ftue_10_boost_angry");
    engine::Prefs::SetInt("DoneAngryTUT", 1);
    if (ui) {
        ui->CheckBtnFastGen();
        ui->CheckBtnAutoMerge();
    }
}

void TutorialController::ShowFastGenTut() {
    SetupNextTut(false, [this] { DestroyCurrent(); }, [this] {
        // Called ahead of HardTutSetup, which puts the step on BtnFastGen.
        if (auto* ui = UIController::Instance()) ui->ShowBtnFastGift();
        HardTutSetup(Entry(FastGenTuts, 0), [this] { FastGenTut1Click(); });
    });
}

void TutorialController::FastGenTut1Click() {
    SetupNextTut(true, [this] {
        Press(btnFG);
        DestroyCurrent();
    }, [this] { HardTutSetup(Entry(FastGenTuts, 1), [this] { FastGenTut2Click(); }); });
}

void TutorialController::FastGenTut2Click() {
    EndFeatureStep();
    auto* ui = UIController::Instance();
    if (FastGenPanel* p = ui ? ui->FastGenPanel.Get() : nullptr) RunClick(p->BtnFree.Get());
    if (auto* d = DataManager::Instance()) d->GD().DoneFastGenTut = true;
    FunnelSteps(20, "ftue_20_fastgive", 21, "ftue_21_booster_fastGenerate");
}

void TutorialController::ShowAutoMergeTut() {
    SetupNextTut(false, [this] { DestroyCurrent(); }, [this] {
        auto* d = DataManager::Instance();
        // Tested after the gap, not before it, so a tutorial that was finished in the meantime is
        // not shown again.
        if (d && d->GD().DoneAutoMergeTut) return;
        HardTutSetup(Entry(AutoMergeTuts, 0), [this] { AutoMergeTut1Click(); });
    });
}

void TutorialController::AutoMergeTut1Click() {
    SetupNextTut(true, [this] {
        Press(btnAutoM);
        DestroyCurrent();
    }, [this] { HardTutSetup(Entry(AutoMergeTuts, 1), [this] { AutoMergeTut2Click(); }); });
}

void TutorialController::AutoMergeTut2Click() {
    Press(btnAutoMFree);
    EndFeatureStep();
    auto* ui = UIController::Instance();
    if (AutoMergePanel* p = ui ? ui->AutoMergePanel.Get() : nullptr) RunClick(p->BtnAutoMergeFree.Get());
    if (auto* d = DataManager::Instance()) d->GD().DoneAutoMergeTut = true;
    FunnelSteps(21, "ftue_21_automerge", 22, "ftue_22_booster_autoMerge");
}

// HardTutSetup has no placement branch for DoubleRich IDs: such a step stays where LayOutStep puts
// it, though it does stop game time.
void TutorialController::DoubleRichTut1Click() {
    SetupNextTut(true, [this] {
        Press(btnXCoin);
        DestroyCurrent();
    }, [this] { HardTutSetup(Entry(DoubleRichTuts, 1), [this] { DoubleRichTut2Click(); }); });
}

void TutorialController::DoubleRichTut2Click() {
    Press(btnXCoinFree);
    EndFeatureStep();
    if (auto* d = DataManager::Instance()) {
        d->GD().DoneDoubleRichTut = true;
        d->GD().DoneDoubleRichTutStage = d->CurrentStage();
    }
}

void TutorialController::ShowFairyTut() {
    if (auto* ui = UIController::Instance()) ui->StopDrone();
    UpdateTimeScale::canUpdate = false;  // the popup layer must not give game time back meanwhile
    SetupNextTut(false, [this] { DestroyCurrent(); },
                 [this] { HardTutSetup(Entry(FairyTuts, 0), [this] { FairyTut1Click(); }); });
}

void TutorialController::FairyTut1Click() {
    // There is no press to play here: the tap is on the drone, and the FairyTut2 branch opens its
    // popup after the gap.
    SetupNextTut(true, [this] { DestroyCurrent(); },
                 [this] { HardTutSetup(Entry(FairyTuts, 1), [this] { FairyTut2Click(); }); });
}

void TutorialController::FairyTut2Click() {
    EndFeatureStep();
    auto* ui = UIController::Instance();
    if (DronePanel* p = ui ? ui->DronePanel.Get() : nullptr) {
        RunClick(p->btnFree.Get());
        Press(p->btnFree);
    }
    if (auto* d = DataManager::Instance()) d->GD().DoneFairyTut = true;
    // Pairs with the false set in ShowFairyTut. OnDestroy sets it too, for a chain that does not
    // get this far.
    UpdateTimeScale::canUpdate = true;
    FunnelSteps(13, "ftue_13_fairybonus", 16, "ftue_16_fairybonus");
}

void TutorialController::ShowLabTut() {
    SetupNextTut(false, [this] {
        DestroyCurrent();
        // HardTutSetup keeps an open lab panel for lab IDs, so it has to be closed here; otherwise
        // it would still be open when the first step points at the button that leads to it.
        if (auto* ui = UIController::Instance(); ui && ui->LabResearchPanel && ui->LabResearchPanel->IsOpen)
            ui->LabResearchPanel->OnClose();
    }, [this] {
        auto* d = DataManager::Instance();
        // isClickFreeLap stops both lab chains, while each also has a done flag of its own. Both
        // are read after the gap, when they are up to date.
        if (d && (d->GD().isClickFreeLap || d->GD().DoneLabTut)) return;
        HardTutSetup(Entry(LabTuts, 0), [this] { LabTut1Click(); });
    });
}

void TutorialController::LabTut1Click() {
    SetupNextTut(true, [this] {
        Press(btnLab);
        DestroyCurrent();
    }, [this] { HardTutSetup(Entry(LabTuts, 1), [this] { LabTut2Click(); }); });
}

void TutorialController::LabTut2Click() {
    Press(btnLabRS);
    SetupNextTut(true, [this] {
        // The research is started in begin, which gives the card the length of the gap to change
        // before LabTut3 is placed on its btnSkipFree.
        if (LabResearchUIElement* card = LabCard(true)) RunClick(card->btnResearch.Get());
        DestroyCurrent();
    }, [this] { HardTutSetup(Entry(LabTuts, 2), [this] { LabTut3Click(); }); });
}

void TutorialController::LabTut3Click() {
    Press(btnLabFree);
    EndFeatureStep();
    if (LabResearchUIElement* card = LabCard(true)) RunClick(card->btnSkipFree.Get());
    if (auto* d = DataManager::Instance()) d->GD().DoneLabTut = true;
    FunnelSteps(18, "ftue_18_lab", 25, "ftue_25_lab");
}

void TutorialController::ShowLabAutoTut() {
    SetupNextTut(false, [this] { DestroyCurrent(); }, [this] {
        auto* d = DataManager::Instance();
        if (d && (d->GD().isClickFreeLap || d->GD().DoneLabAutoTut)) return;
        HardTutSetup(Entry(LabAutoTuts, 0), [this] { LabAutoTut1Click(); });
    });
}

// Opens the automatic research chain if it is due. The cheap flags are read first, then the water
// and plant level through LabResearchDue; the stage test wants stage 5 or later, since 4 still
// fails.
void TutorialController::CheckShowLabAutotut() {
    auto* d = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    if (!d || !res) return;
    const GameData& gd = d->GD();
    if (gd.isClickFreeLap || gd.DoneLabAutoTut) return;
    if (LabResearchDue(res->LabResearchDatabase.Auto, gd.LabResearch.Auto.Level, d->Water(), d->ShopLevelPlant()) &&
        d->CurrentStage() > 4)
        ShowLabAutoTut();
}

void TutorialController::LabAutoTut1Click() {
    // The LabAutoTut2 branch opens the lab panel itself, so this tap only has to clear the first
    // step.
    SetupNextTut(true, [this] { DestroyCurrent(); },
                 [this] { HardTutSetup(Entry(LabAutoTuts, 1), [this] { LabAutoTut2Click(); }); });
}

void TutorialController::LabAutoTut2Click() {
    SetupNextTut(true, [this] {
        // False selects the automatic card; the click handlers of the LabTut chain pass true.
        // Mixing them up would start research on the other line.
        if (LabResearchUIElement* card = LabCard(false)) RunClick(card->btnResearch.Get());
        DestroyCurrent();
    }, [this] { HardTutSetup(Entry(LabAutoTuts, 2), [this] { LabAutoTut3Click(); }); });
}

void TutorialController::LabAutoTut3Click() {
    EndFeatureStep();
    if (LabResearchUIElement* card = LabCard(false)) RunClick(card->btnSkipFree.Get());
    if (auto* d = DataManager::Instance()) d->GD().DoneLabAutoTut = true;
}
