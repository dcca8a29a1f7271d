/*
 * Centres an item in a scroll view's window by moving the view's normalised position. Item and
 * window centres are both brought into the scroll view's local space, and their offset becomes a
 * goal, held between 0 and 1 unless the view is unrestricted. CenterOnItem tweens to that goal,
 * while ScrollToItem and MoveToCenter share one coroutine that takes growing steps. The goal is
 * worked out once at the start, so content that changes during the movement is not followed.
 */
#include "ui/ScrollRectEnsureVisible.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/TweenManager.h"

using engine::Log;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

namespace {

// Centre of a rectangle in world space: its local position moved to the middle of its rectangle,
// through its parent (the item's own scale does not shift it).
Vec3 WorldCentre(const RectTransform& r) {
    const engine::Object& o = r.GetObject();
    const Vec2 size = r.Size(), pivot = r.Pivot();
    const Vec3 p = o.LocalPosition();
    // Example: with pivot.x 0, width 100 and p.x 20, the centre lies at 20 + 0.5 * 100 = 70.
    const Vec3 local{p.x + (0.5f - pivot.x) * size.x, p.y + (0.5f - pivot.y) * size.y, p.z};
    const engine::Object* parent = o.Parent();
    return parent ? parent->TransformPoint(local) : local;
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

void ScrollRectEnsureVisible::Awake() {
    if (!mScrollRect) mScrollRect = GetObject().GetComponent<engine::ScrollRect>();
    if (!mScrollTransform) mScrollTransform = GetObject().GetComponent<RectTransform>();
    if (!mContent && mScrollRect) mContent = mScrollRect->Content();
    if (!maskTransform && mScrollRect) maskTransform = mScrollRect->Viewport();
}

bool ScrollRectEnsureVisible::Ready() const {
    if (mScrollRect && mScrollTransform && mContent && maskTransform) return true;
    Log::Warning("[ScrollRectEnsureVisible] no scroll view, content or window on '" + GetObject().Name() +
                 "'; nothing scrolls");
    return false;
}

Vec2 ScrollRectEnsureVisible::CentreInScroll(RectTransform* r) const {
    const Vec3 local = mScrollTransform->GetObject().InverseTransformPoint(WorldCentre(*r));
    return {local.x, local.y};
}

Vec2 ScrollRectEnsureVisible::MaskCentre() const { return CentreInScroll(maskTransform.Get()); }

float ScrollRectEnsureVisible::GetDistanceToCenter(RectTransform* target) const {
    if (!target || !Ready()) return 0;
    return Length(MaskCentre() - CentreInScroll(target));
}

RectTransform* ScrollRectEnsureVisible::GetDistanceBetween(RectTransform* t1, RectTransform* t2) const {
    if (!t1) return t2;
    if (!t2) return t1;
    return GetDistanceToCenter(t1) < GetDistanceToCenter(t2) ? t1 : t2;
}

Vec3 ScrollRectEnsureVisible::GetWorldPointInWidget(RectTransform* target, Vec3 worldPoint) const {
    return target ? target->GetObject().InverseTransformPoint(worldPoint) : worldPoint;
}

Vec2 ScrollRectEnsureVisible::CenteringPosition(RectTransform* target) const {
    if (!target || !Ready()) return {};
    const engine::ScrollRect& sr = *mScrollRect;
    const Vec2 T = CentreInScroll(target), M = MaskCentre();
    Vec2 g = sr.NormalizedPosition();
    const engine::Rect content = sr.ContentBounds(), view = sr.ViewBounds();
    const float spanX = content.width - view.width, spanY = content.height - view.height;
    // The span is the distance the content can travel, so dividing by it turns an offset into
    // normalised units. Example: content 1000 wide, window 200, item 80 right of the centre: span
    // 800, and g.x rises by 0.1. An axis whose content fits the window has no span and is left
    // alone.
    if (sr.Horizontal() && spanX > 0) g.x -= (M.x - T.x) / spanX;
    if (sr.Vertical() && spanY > 0) g.y -= (M.y - T.y) / spanY;
    if (sr.Movement() != engine::ScrollRect::MovementType::Unrestricted) {
        // Items near an end cannot reach the centre; the view then stops at its edge.
        g.x = std::clamp(g.x, 0.f, 1.f);
        g.y = std::clamp(g.y, 0.f, 1.f);
    }
    return g;
}

void ScrollRectEnsureVisible::StopScrolls() {
    StopAllCoroutines();
    center_.Kill();
}

void ScrollRectEnsureVisible::CenterOnItem(RectTransform* target, std::function<void()> completeCallBack) {
    if (!target || !Ready()) return;
    center_.Kill();
    const Vec2 from = mScrollRect->NormalizedPosition(), to = CenteringPosition(target);
    engine::Handle<engine::ScrollRect> sr = mScrollRect;
    engine::Tween t = engine::TweenManager::Current().Value(0, 1, CenterSeconds, [sr, from, to](float k) {
        if (sr) sr->SetNormalizedPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
    });
    t.SetRealTime().LinkTo(&GetObject());
    if (animationCurve) t.SetEase(animationCurve);
    else t.SetEase(engine::Ease::Linear);
    if (completeCallBack) t.OnComplete(std::move(completeCallBack));
    center_ = t;
}

void ScrollRectEnsureVisible::ScrollToItem(RectTransform* target, std::function<void()> completeCallBack) {
    // Stopping comes before the checks, so a call with no target still ends the running scroll,
    // and its own callback is dropped.
    StopScrolls();
    if (!target || !Ready() || !GetObject().ActiveInHierarchy()) return;
    Log::Info("IScrollToItem");
    scrollRoutine = StartCoroutine(IStep(target, true, std::move(completeCallBack)));
}

void ScrollRectEnsureVisible::MoveToCenter(RectTransform* target, std::function<void()> completeCallBack) {
    StopScrolls();
    if (!target || !Ready() || !GetObject().ActiveInHierarchy()) return;
    centerRoutine = StartCoroutine(IStep(target, false, std::move(completeCallBack)));
}

engine::Routine ScrollRectEnsureVisible::IStep(engine::Handle<RectTransform> target, bool xOnly,
                                               std::function<void()> callBack) {
    if (!target) co_return;
    Vec2 goal = CenteringPosition(target.Get());
    // Keeping the present y makes the distance below purely horizontal.
    if (xOnly) goal.y = mScrollRect->NormalizedPosition().y;
    const float arrive = xOnly ? ScrollArrive : CenterArrive;
    const float growth = xOnly ? speed : speed * 0.2f;
    float s = 0;
    while (mScrollRect) {
        const Vec2 p = mScrollRect->NormalizedPosition();
        const Vec2 d = goal - p;
        const float dist = Length(d);
        // Tested before a step is taken, so a view already near enough calls back at once. In the
        // x mode a goal of 0.5 counts as reached from 0.45.
        if (dist < arrive) {
            if (xOnly) Log::Info("CallBack is realdy");
            if (callBack) callBack();
            co_return;
        }
        // s is never reset, so the movement speeds up: at growth 1 and frames of 0.1 s the steps
        // are 0.1, 0.2, 0.3, covering 0.6 in three frames.
        s += engine::Engine::Get().UnscaledDeltaTime() * growth;
        // A step that would pass the goal lands on it exactly. dist is at least arrive here, so
        // the division never meets zero.
        const Vec2 next = dist <= s ? goal : Vec2{p.x + d.x / dist * s, p.y + d.y / dist * s};
        mScrollRect->SetNormalizedPosition(next);
        co_await engine::NextFrame{};
    }
}
