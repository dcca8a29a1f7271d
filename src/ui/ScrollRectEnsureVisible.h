#pragma once
#include <functional>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "foundation/ComponentCore.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

// Beside a scroll view: brings a chosen item to the centre of the visible window, by a short eased
// tween or step by step. Every step runs on real time, so it also moves under an open popup.
class ScrollRectEnsureVisible : public ComponentCore {
public:
    static constexpr double CenterSeconds = 0.5;
    static constexpr float ScrollArrive = 0.1f;     // ScrollToItem stops this near (normalised units)
    static constexpr float CenterArrive = 0.00001f;  // MoveToCenter stops this near

    engine::Handle<engine::RectTransform> maskTransform;  // the visible window; the view's own when unset
    engine::Handle<engine::ScrollRect> mScrollRect;
    engine::Handle<engine::RectTransform> mScrollTransform, mContent;
    float speed = 1;                             // growth of the step length per second
    std::function<float(float)> animationCurve;  // easing of CenterOnItem; straight when unset

    float GetDistanceToCenter(engine::RectTransform* target) const;
    // Whichever centre lies nearer the window's centre; t2 on a tie.
    engine::RectTransform* GetDistanceBetween(engine::RectTransform* t1, engine::RectTransform* t2) const;
    engine::Vec3 GetWorldPointInWidget(engine::RectTransform* target, engine::Vec3 worldPoint) const;
    // The normalised position that centres `target`.
    engine::Vec2 CenteringPosition(engine::RectTransform* target) const;
    void CenterOnItem(engine::RectTransform* target, std::function<void()> completeCallBack = nullptr);
    // Steps along x only; a new scroll replaces a running one, whose callback then never runs.
    void ScrollToItem(engine::RectTransform* target, std::function<void()> completeCallBack = nullptr);
    void MoveToCenter(engine::RectTransform* target, std::function<void()> completeCallBack = nullptr);

    void Awake() override;

private:
    bool Ready() const;
    engine::Vec2 CentreInScroll(engine::RectTransform* r) const;
    engine::Vec2 MaskCentre() const;
    void StopScrolls();
    engine::Routine IStep(engine::Handle<engine::RectTransform> target, bool xOnly, std::function<void()> callBack);

    engine::RoutineHandle scrollRoutine, centerRoutine;
    engine::Tween center_;
};
