/*
 * Opens popups one at a time over a back stack kept in the hub's lists. OnOpen pauses the game,
 * registers the popup and closes the others; OnClose plays the end animation and leaves the rest
 * to Close, which hides the object and reopens the popup beneath. Hiding triggers OnDisable, which
 * turns the native ad's collider back on and takes the medium rectangle down. IsOpen goes false
 * when closing begins, so a popup still animating out no longer holds the screen. Delays run on
 * real time because game time is stopped meanwhile.
 */
#include "ui/PanelUIController.h"

#include <algorithm>
#include <string>

#include "ads/AdsController.h"
#include "ads/NativeAdsController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CloneMap.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "foundation/Constants.h"
#include "gameplay/GameplayController.h"
#include "gameplay/TutorialGate.h"
#include "ui/Progressbar.h"
#include "ui/UIController.h"
#include "ui/popups/ClaimWinPanel.h"

namespace {

constexpr double kSkeletonCloseSeconds = 0.2;
constexpr double kAnimatorCloseSeconds = 0.3;

bool Contains(const std::vector<PanelUIController*>& list, const PanelUIController* p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

void ShowIfHidden(engine::Object* o) {
    if (o && !o->ActiveSelf()) o->SetActive(true);
}

}  // namespace

void PanelUIController::Awake() {
    // An animator on the popup's own object replaces an assigned one; without it the assigned one
    // stays.
    if (auto* own = GetObject().GetComponent<engine::Animator>()) Anim = own;
    if (rectPointDisplayMREC) {
        const engine::Object& anchor = rectPointDisplayMREC->GetObject();
        const engine::Canvas* canvas = engine::Canvas::FindParentCanvas(anchor);
        const engine::Camera* cam = nullptr;
        // An overlay canvas is drawn without a camera, so the conversion gets null for it. The
        // point is taken once here and later tells ShowMREC where to place the ad.
        if (canvas && canvas->Mode() != engine::Canvas::RenderMode::Overlay) cam = canvas->WorldCamera();
        scenePoint = engine::Canvas::WorldToScreenPoint(cam, anchor.Position());
    }
}

void PanelUIController::OnDestroy() {
    // The hub's lists hold plain pointers: a popup that goes away takes itself out.
    if (auto* hub = UIController::Instance()) {
        std::erase(hub->Panels, this);
        std::erase(hub->listPanelsForBack, this);
        if (hub->LastPanelOpen == this) hub->LastPanelOpen = nullptr;
    }
    pending_.close.Kill();
}

void PanelUIController::RemapReferences(const engine::CloneMap& map) {
    Ske = map.Remap(Ske);
    Anim = map.Remap(Anim);
    TxtTimeLeftClose = map.Remap(TxtTimeLeftClose);
    rectPointDisplayMREC = map.Remap(rectPointDisplayMREC);
    adsParentObj = map.Remap(adsParentObj);
    boxPanel = map.Remap(boxPanel);
}

// Without the resource object the answer is no; without player data the stage counts as 0.
bool PanelUIController::canShowMREC() const {
    auto* res = GamePlayResource::Instance();
    auto* data = DataManager::Instance();
    return res && res->canShowMREC(data ? data->CurrentStage() : 0);
}

bool PanelUIController::AnyOtherOpen(const std::vector<PanelUIController*>& popups) const {
    return std::any_of(popups.begin(), popups.end(), [this](PanelUIController* p) { return p && p != this && p->IsOpen; });
}

// ---------------------------------------------------------------- open

void PanelUIController::OnOpen() {
    // Opening again during the close animation keeps the popup: the pending hide is dropped.
    pending_.close.Kill();

    UIController* hub = uic();
    if (hub) hub->SetIsShowUI(true);
    SetTimeScale(0);

    if (auto* gate = TutorialGate::Current()) gate->OnPopupOpened();

    if (hub) {
        // A popup reopened from the back stack is still in the lists; a second entry would bring
        // it back twice.
        if (!Contains(hub->Panels, this)) hub->Panels.push_back(this);
        if (!Contains(hub->listPanelsForBack, this)) hub->listPanelsForBack.push_back(this);
    }
    CloseWithAction = false;

    // Open before the others close: a popup that closes at once then sees this one holding the
    // screen, so it neither resumes game time nor hides the popup layer under it.
    IsOpen = true;

    if (hub) {
        // Collected before closing: a popup without an animation runs Close inside OnClose, and
        // that can change listPanelsForBack during the loop.
        std::vector<PanelUIController*> stacked;
        for (auto* p : hub->listPanelsForBack)
            if (p && p != this && p->IsOpen) stacked.push_back(p);
        // With others open, LastPanelOpen still names the older popup; that popup's Close moves it
        // on to this one.
        if (stacked.empty())
            hub->LastPanelOpen = this;
        else
            for (auto* p : stacked) p->OnClose();

        // Popups that are open but no longer on the back stack are closed as well.
        std::vector<PanelUIController*> loose;
        for (auto* p : hub->Panels)
            if (p && p != this && p->IsOpen && !Contains(hub->listPanelsForBack, p)) loose.push_back(p);
        for (auto* p : loose) p->OnClose();
    }

    // Close may have hidden the parent layer, and the popup cannot appear under an inactive
    // parent.
    if (auto* layer = GetObject().Parent()) layer->SetActive(true);
    GetObject().SetActive(true);

    if (StartCloseFromStart) AutoClose();
    // A countdown of 0 closes the popup right away; then it must not lock the native ad or
    // place an ad on a popup that is already going.
    if (!IsOpen) return;

    if (hub && hub->nativeAd) hub->nativeAd->SetCollider(false);
    if (canShowMRECPopup && !mammualShowMREC) DisplayMREC();
}

// ---------------------------------------------------------------- close

bool PanelUIController::IsClosing() const { return pending_.close.IsActive(); }

float PanelUIController::OnClose(bool /*value*/) {
    // A repeated call neither restarts the animation nor delays the hide; it returns the time
    // left. Asked again 0.1 s into a 0.3 s close, it gives about 0.2.
    if (IsClosing()) {
        double left = pending_.closeDue - engine::Engine::Get().RealTime();
        return float(std::max(0.0, left));
    }
    Progressbar::CloseProgressBar.Invoke();
    // Cleared before any Close can run, so the checks for other open popups ignore this one.
    IsOpen = false;
    if (!Anim) Anim = GetObject().GetComponent<engine::Animator>();

    if (Ske && SkeShowEnd) {
        Ske->SetAnimation(0, "end", false);  // a missing "end" is logged; the close goes on
        ScheduleClose(kSkeletonCloseSeconds);
        return float(kSkeletonCloseSeconds);
    }
    // With nothing to animate, the popup is hidden before this call returns.
    if (!Anim) {
        Close();
        return 0;
    }
    Anim->Play("Panel Popdown");
    ScheduleClose(kAnimatorCloseSeconds);
    return float(kAnimatorCloseSeconds);
}

void PanelUIController::ScheduleClose(double seconds) {
    engine::Engine& eng = engine::Engine::Get();
    // The handle lets the delayed call do nothing if the popup has been destroyed by then.
    engine::Handle<PanelUIController> self(this);
    pending_.closeDue = eng.RealTime() + seconds;
    pending_.close = eng.DelayCall(
        seconds,
        [self] {
            if (self) self->Close();
        },
        engine::TimeKind::Real, &GetObject());
}

void PanelUIController::Close() {
    // Dropped first, so that IsClosing is already false if the callback opens or closes this
    // popup.
    pending_.close = {};
    if (CloseCallback) {
        auto callback = CloseCallback;  // it may replace itself
        callback();
    }
    GetObject().SetActive(false);  // the hide handler runs here

    UIController* hub = UIController::Instance();
    if (!hub) return;
    if (hub->TxtGem) ShowIfHidden(hub->TxtGem->GetObject().Parent());

    auto* match = GameplayController::Instance();
    // A pending chapter unlock keeps the popup layer and the interface flag as they are.
    const bool unlockPending = match && match->unlockNewChap;
    if (!AnyOtherOpen(hub->listPanelsForBack) && !unlockPending) {
        if (auto* layer = GetObject().Parent()) layer->SetActive(false);
        if (hub->TxtGold) ShowIfHidden(hub->TxtGold->GetObject().Parent());
        const bool tutShown = TutorialGate::LayerActive();
        // A visible tutorial keeps the interface flag set, except in steps whose id contains
        // "Hard".
        if (!tutShown || TutorialGate::StepIdContains("Hard")) {
            hub->SetIsShowUI(false);
            SetTimeScale(1);
        }
    }

    // Back stack.
    if (!hub->LastPanelOpen) return;
    // Say B opened over A: the stack is [A, B] and LastPanelOpen is A. When A finishes closing, it
    // is second from the top, so LastPanelOpen becomes B. When B closes, it is on top, is popped,
    // and A opens again.
    auto& stack = hub->listPanelsForBack;
    const size_t n = stack.size();
    if (n > 0 && hub->LastPanelOpen == stack.back()) {
        stack.pop_back();
        hub->LastPanelOpen = nullptr;
        if (stack.empty()) return;
        PanelUIController* top = stack.back();
        // The win popup comes back through its own OnReOpen instead of the full OnOpen.
        if (hub->ClaimWinPanel && top == hub->ClaimWinPanel.Get())
            hub->ClaimWinPanel->OnReOpen();
        else if (top)
            top->OnOpen();
    } else if (n >= 2 && hub->LastPanelOpen == stack[n - 2]) {
        hub->LastPanelOpen = stack.back();
    }
}

void PanelUIController::OnDisable() {
    Progressbar::CloseProgressBar.Invoke();
    UIController* hub = UIController::Instance();
    if (hub && hub->nativeAd) hub->nativeAd->SetCollider(true);
    // Game time resumes only when no other popup holds the screen.
    if (!hub || !AnyOtherOpen(hub->Panels)) SetTimeScale(1);
    HiddenMREC();
}

// ---------------------------------------------------------------- auto-close

void PanelUIController::AutoClose() {
    if (!AutoCloseBase) return;
    // One countdown at a time: a re-open starts it over instead of adding a second one.
    RestartCoroutine(pending_.CAutoClose, IAutoClose());
}

void PanelUIController::StopAutoClose() { StopOneCoroutine(pending_.CAutoClose); }

engine::Routine PanelUIController::IAutoClose() {
    const engine::RealSecondsWait second{1};
    // A TimeClose of 3 shows 3, 2, 1 for a second each and then closes; 0 or less closes before
    // any wait.
    for (int i = TimeClose;; --i) {
        if (i <= 0) {
            OnClose();
            co_return;
        }
        if (TxtTimeLeftClose) TxtTimeLeftClose->SetText(Constants::FormatNum(i));
        co_await second();
    }
}

// ---------------------------------------------------------------- medium rectangle

bool PanelUIController::HideBannerWithMrec() const {
    auto* res = GamePlayResource::Instance();
    return needHideBanner || (res && res->AdsConfig.HideBannerWhenShowMREC);
}

void PanelUIController::DisplayMREC() {
    auto* data = DataManager::Instance();
    // Players who removed ads for good get neither the rectangle nor the space reserved for it.
    if (data && data->PermRemoveAds()) {
        HiddenMREC();
        if (adsParentObj) adsParentObj->SetActive(false);
        return;
    }
    if (adsParentObj) adsParentObj->SetActive(true);
    // The ad may answer after the popup is destroyed, so both callbacks check a handle.
    engine::Handle<PanelUIController> self(this);
    OnDisplayMREC(
        [self] {
            if (!self) return;
            self->OnMrecShow();
            if (self->HideBannerWithMrec())
                if (auto* ads = AdsController::Instance()) ads->HideBanner();
        },
        [self] {
            if (self && self->adsParentObj) self->adsParentObj->SetActive(false);
        },
        canShowMRECPopup);
}

void PanelUIController::OnDisplayMREC(std::function<void()> showMrec, std::function<void()> hiddenMrec,
                                      bool canShowOnPopup) {
    auto* ads = AdsController::Instance();
    if (canShowMREC() && canShowOnPopup && ads) {
        engine::Handle<PanelUIController> self(this);
        ads->ShowMREC(
            scenePoint, [showMrec] { if (showMrec) showMrec(); },
            [self, hiddenMrec] {
                if (self) self->HiddenMREC();
                if (hiddenMrec) hiddenMrec();
            });
        return;
    }
    engine::Log::Info("Display MREC - not allowed");
    // A refusal takes the same path as a hidden ad, so the box returns to its place and the
    // caller's hide callback still runs.
    HiddenMREC();
    if (hiddenMrec) hiddenMrec();
}

void PanelUIController::HiddenMREC() {
    engine::Log::Info("Hidden Mrec " + GetObject().Name());
    auto* ads = AdsController::Instance();
    if (ads) {
        // The banner is brought back only under the same condition that hides it when the
        // rectangle shows.
        if (HideBannerWithMrec()) ads->ShowBanner();
        ads->HideMREC();
    }
    OnMrecHiden();
}

void PanelUIController::OnMrecShow() {
    if (!changePanelPos) return;
    engine::Log::Info("OnMrecShow " + GetObject().Name());
    // Only the height changes to make room for the ad: x is set to 0 and the depth is kept.
    // OnMrecHiden puts back originPanelPosY.
    if (boxPanel) boxPanel->SetLocalPosition({0, modifiedPanelPosY, boxPanel->LocalPosition().z});
}

void PanelUIController::OnMrecHiden() {
    if (!changePanelPos) return;
    engine::Log::Info("OnMrecHide " + GetObject().Name());
    if (boxPanel) boxPanel->SetLocalPosition({0, originPanelPosY, boxPanel->LocalPosition().z});
}
