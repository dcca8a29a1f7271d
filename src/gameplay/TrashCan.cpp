/*
 * Drives the can through two pieces of state, the skeleton's visibility and the collider's enabled
 * flag. Opening drops a pending hide and enables the collider; closing disables the collider and
 * plays "end", whose completion schedules the actual hide. Pointer enter and exit report hovering
 * to the match, but move the lid only during a drag.
 */
#include "gameplay/TrashCan.h"

#include "data/DataManager.h"
#include "engine/CloneMap.h"
#include "engine/Engine.h"
#include "gameplay/GameplayController.h"
#include "gameplay/MatchView.h"
#include "localization/Localization.h"
#include "gameplay/TutorialGate.h"

void TrashCan::Start() {
    if (auto* ske = SkeTrash.Get()) {
        complete_.s = ske->complete.Subscribe([this](const std::string& name) { OnAnimationComplete(name); });
        ske->SetVisible(false);
    }
    if (auto* col = Col.Get()) col->SetEnabled(false);
}

void TrashCan::OnDestroy() {
    complete_.s.Reset();
    TDeactive.Kill();
    Base::OnDestroy();
}

bool TrashCan::IsShown() const {
    auto* ske = SkeTrash.Get();
    return ske && ske->Visible();
}

void TrashCan::Play(const char* name) {
    if (auto* ske = SkeTrash.Get()) ske->SetAnimation(0, name, false);
}

void TrashCan::TurnOnTrash(bool onReset) {
    auto* data = DataManager::Instance();
    if (!data || data->CurrentStage() <= 0) return;  // no trash can in the first stage
    if (auto* view = MatchView::Current()) view->HideNativeAd();
    // A hide still pending from an earlier close would take the can away while it is out.
    TDeactive.Kill();
    if (auto* col = Col.Get()) col->SetEnabled(true);
    if (auto* ske = SkeTrash.Get()) ske->SetVisible(true);
    Play("click");
    if (onReset) RunCoroutine();
}

void TrashCan::TurnOffTrash() {
    // A hidden can stops here, so "end" is not played on it. While closing, the skeleton is still
    // visible, so a repeated call plays "end" again.
    if (!IsShown()) return;
    if (auto* g = GameplayController::Instance()) g->CancelShowHandTrashTut();
    // Must be off before "end" completes: OnAnimationComplete takes an enabled collider as a can
    // that stays out.
    if (auto* col = Col.Get()) col->SetEnabled(false);
    Play("end");
}

void TrashCan::PlayDone() { Play("end"); }

void TrashCan::RunCoroutine() {
    if (!IsActiveAndEnabled()) return;
    RestartCoroutine(hideCountdown, IHideCountdown());
}

void TrashCan::StopThisCorotine() { StopOneCoroutine(hideCountdown); }

engine::Routine TrashCan::IHideCountdown() {
    co_await delay();
    TurnOffTrash();
}

void TrashCan::OnAnimationComplete(const std::string& name) {
    if (name != "end") return;
    auto* col = Col.Get();
    // After PlayDone, or when the can was reopened during "end", the collider is on and no hide is
    // scheduled.
    if (col && col->Enabled()) return;
    if (TDeactive.IsActive()) return;
    // The callback runs 0.1 s later, so it looks the can up again through the handle instead of
    // using a captured `this`.
    engine::Handle<TrashCan> self(this);
    TDeactive = engine::Engine::Get().DelayCall(
        AwayAfterEndSeconds,
        [self] {
            TrashCan* can = self.Get();
            if (!can) return;
            if (auto* ske = can->SkeTrash.Get()) ske->SetVisible(false);
            if (auto* view = MatchView::Current()) view->OpenNativeAd();
        },
        engine::TimeKind::Real, &GetObject());
}

void TrashCan::OnPointerEnter(const engine::PointerEventData&) {
    // Set even without a drag; isTouching gates only the animation.
    if (auto* g = GameplayController::Instance()) g->TrashColling = true;
    if (isTouching) Play("start");  // the lid opens
}

void TrashCan::OnPointerExit(const engine::PointerEventData&) {
    if (auto* g = GameplayController::Instance()) g->TrashColling = false;
    if (isTouching) Play("none");
}

void TrashCan::OnPointerClick(const engine::PointerEventData&) {
    auto* view = MatchView::Current();
    if (view && view->IsAnyPopupOpen()) return;
    if (TutorialGate::TrashStepOn()) return;
    Play("click");
    if (view) view->PostNotice(Localization::Translate("DES_TRASH"));
}

void TrashCan::RemapReferences(const engine::CloneMap& map) {
    if (auto* s = SkeTrash.Get()) SkeTrash = map.Remap(s);
    if (auto* c = Col.Get()) Col = map.Remap(c);
}
