#pragma once
#include <functional>
#include <vector>

#include "engine/CallHandle.h"
#include "engine/Routine.h"
#include "engine/Vec2.h"
#include "foundation/ComponentCore.h"

namespace engine {
class Animator;
class Object;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

// Base of every popup: open, close, the back stack and the pause of game time while open.
//
// The back stack lives on the hub (UIController::Panels, listPanelsForBack, LastPanelOpen):
// opening a popup over an open one closes the lower one, and closing the top one re-opens the
// one beneath it. Game time stands at 0 while any popup is open. Close animations and the
// auto-close countdown run on real time, so they go on while game time stands still.
//
// Each popup object sits under a popup layer object, shown on open and hidden when the last
// popup closes.
//
// A subclass that replaces OnClose() or OnOpen() should add `using PanelUIController::OnClose;`
// (and OnOpen) so the other overload stays visible.
class PanelUIController : public ComponentCore {
public:
    bool IsOpen = false;  // from OnOpen() until closing starts
    bool IsVideoContainPanel = false;
    bool CloseWithAction = false;  // set by a popup that hands over to another; cleared at every open
    engine::SkeletonGraphic* Ske = nullptr;  // optional; plays "end" on close
    bool SkeShowEnd = true;
    engine::Animator* Anim = nullptr;  // optional; plays "Panel Popdown" on close
    bool AutoCloseBase = false;
    bool StartCloseFromStart = false;
    int TimeClose = 0;                           // countdown length in seconds
    engine::Text* TxtTimeLeftClose = nullptr;    // optional; shows the seconds left
    std::function<void()> CloseCallback;         // run first when a close completes
    bool canShowMRECPopup = false;
    bool mammualShowMREC = false;                // the ad is placed by the popup itself
    engine::RectTransform* rectPointDisplayMREC = nullptr;
    engine::Vec2 scenePoint{};                   // screen point of that anchor, computed on creation
    engine::Object* adsParentObj = nullptr;      // frame of the ad slot
    bool changePanelPos = false;
    float originPanelPosY = 0;
    float modifiedPanelPosY = 0;
    engine::Object* boxPanel = nullptr;
    bool needHideBanner = false;

    // ---- replaceable steps
    virtual bool ignoreDisplayCollapsibleBanner() const { return false; }
    virtual bool canShowMREC() const;
    virtual void OnClose() { OnClose(false); }
    virtual void OnOpen(bool /*value*/) {}
    virtual void OnOpen();
    virtual void OnMrecShow();
    virtual void OnMrecHiden();
    // Runs whenever the popup's object is hidden; an override calls the base.
    void OnDisable() override;
    virtual void OnDisplayMREC(std::function<void()> showMrec, std::function<void()> hiddenMrec,
                               bool canShowOnPopup);

    // Starts closing; returns the seconds until the close completes (0: completed already).
    // While a close is already under way this does nothing and returns the time still to go,
    // so a second tap on a close button cannot close twice.
    float OnClose(bool value);
    void AutoClose();
    void StopAutoClose();
    // A close animation is playing and the close has not completed yet.
    bool IsClosing() const;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void HiddenMREC();

private:
    void Close();
    void DisplayMREC();
    void ScheduleClose(double seconds);
    engine::Routine IAutoClose();
    bool HideBannerWithMrec() const;

    bool AnyOtherOpen(const std::vector<PanelUIController*>& popups) const;

    // Running state; a copy made by Instantiate starts without any.
    struct Pending {
        engine::RoutineHandle CAutoClose;  // the running countdown
        engine::CallHandle close;         // the scheduled end of closing
        double closeDue = 0;              // real time at which it runs
        Pending() = default;
        Pending(const Pending&) {}
        Pending& operator=(const Pending&) = delete;
    };
    Pending pending_;
};
