/*
 * Scrolls a content rectangle by moving its object: drags move it with the pointer, and Update
 * adds inertia and brings it back within bounds. Content and view bounds are both measured in the
 * viewport's local space, so positions, overshoot and moves share the same units. Moves go through
 * MoveContent, after which NotifyIfMoved compares the content's local position with the last one
 * seen and fires onValueChanged.
 */
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/CloneMap.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {
RectTransform* RemapRect(const CloneMap& map, RectTransform* p) {
    return p ? dynamic_cast<RectTransform*>(map.Remap(static_cast<Component*>(p))) : nullptr;
}
}  // namespace

// Copies settings only; drag state, velocity and event listeners start fresh. The two references
// still name the source's rectangles until RemapReferences runs.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Component(o),
      content_(o.content_),
      viewport_(o.viewport_),
      horizontal_(o.horizontal_),
      vertical_(o.vertical_),
      movement_(o.movement_),
      inertia_(o.inertia_),
      deceleration_(o.deceleration_),
      elasticity_(o.elasticity_) {}

void ScrollRect::RemapReferences(const CloneMap& map) {
    content_ = RemapRect(map, content_.Get());
    viewport_ = RemapRect(map, viewport_.Get());
}

void ScrollRect::SetContent(RectTransform* c) {
    content_ = c;
    // Taking the new content's position as the last one seen keeps the swap itself from being
    // reported as a scroll.
    if (c) lastContentPos_ = c->GetObject().LocalPosition();
}

RectTransform* ScrollRect::Viewport() const {
    if (auto* v = viewport_.Get()) return v;
    return ObjectPtr() ? GetObject().GetComponent<RectTransform>() : nullptr;
}

Rect ScrollRect::ViewBounds() const {
    auto* v = Viewport();
    return v ? v->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    auto* c = content_.Get();
    auto* v = Viewport();
    if (!c || !v) return {};
    auto corners = c->WorldCorners();
    // Taking the extremes of all corners gives an upright box even when the content is rotated or
    // flipped against the viewport.
    Vec2 lo = v->WorldToLocal(corners[0]), hi = lo;
    for (auto& w : corners) {
        Vec2 p = v->WorldToLocal(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 ScrollRect::NormalizedPosition() const {
    Rect c = ContentBounds(), v = ViewBounds();
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        float hidden = cSize - vSize;
        // Content as large as the view would divide by nearly zero, so the result is just 0 or 1.
        // Otherwise, content 1000 wide starting at -300 in a view of 400 at 0 hides 600 and gives
        // 300 / 600 = 0.5.
        if (std::abs(hidden) < 1e-4f) return vMin > cMin + 1e-4f ? 1.f : 0.f;
        return (vMin - cMin) / hidden;
    };
    return {axis(c.x, c.width, v.x, v.width), axis(c.y, c.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

// Solves NormalizedPosition for the content's start: 0.5 with 600 hidden and the view at 0 wants
// -300. Values outside 0 to 1 aren't clamped, and NaN is dropped before it can reach the position.
void ScrollRect::SetNormalizedAxis(int axis, float value) {
    if (!content_ || !Viewport() || std::isnan(value)) return;
    Rect c = ContentBounds(), v = ViewBounds();
    float cMin = axis == 0 ? c.x : c.y;
    float hidden = axis == 0 ? c.width - v.width : c.height - v.height;
    float vMin = axis == 0 ? v.x : v.y;
    float wanted = vMin - value * hidden;
    Vec2 d = axis == 0 ? Vec2{wanted - cMin, 0} : Vec2{0, wanted - cMin};
    MoveContent(d);
    NotifyIfMoved();
}

void ScrollRect::MoveContent(Vec2 d) {
    auto* c = content_.Get();
    auto* v = Viewport();
    if (!c || !v || (d.x == 0 && d.y == 0)) return;
    // Subtracting the mapped origin leaves a pure offset, with the viewport's rotation and scale
    // but not its position.
    Vec3 world = v->LocalToWorld(d) - v->LocalToWorld({0, 0});
    c->GetObject().SetPosition(c->GetObject().Position() + world);
}

// Returns the move that would bring the content back, or zero where it covers the view. Content
// from 20 to 1020 in a view from 0 to 400 gives -20 on x. An axis that doesn't scroll gives 0, so
// it is not pulled.
Vec2 ScrollRect::Overshoot() const {
    Rect c = ContentBounds(), v = ViewBounds();
    // Content smaller than the view rests at the view's start: the left, the top.
    auto axis = [](float cMin, float cMax, float vMin, float vMax, bool startAtMax) {
        if (cMax - cMin <= vMax - vMin) return startAtMax ? vMax - cMax : vMin - cMin;
        if (cMin > vMin) return vMin - cMin;
        if (cMax < vMax) return vMax - cMax;
        return 0.f;
    };
    Vec2 o{axis(c.x, c.x + c.width, v.x, v.x + v.width, false), axis(c.y, c.y + c.height, v.y, v.y + v.height, true)};
    if (!horizontal_) o.x = 0;
    if (!vertical_) o.y = 0;
    return o;
}

bool ScrollRect::ViewportPoint(Vec2 screen, Vec2& local) const {
    auto* v = Viewport();
    if (!v) return false;
    Canvas* canvas = Canvas::FindParentCanvas(v->GetObject());
    Camera* cam = canvas ? canvas->EventCamera() : nullptr;
    return Canvas::ScreenPointToLocalPointInRectangle(*v, screen, cam, local);
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content_) return;
    // From the press point, so the content follows the finger from where it went down.
    if (!ViewportPoint(e.pressPosition, lastPointer_)) return;
    dragging_ = true;
    velocity_ = {};
    dragMoved_ = {};
    onBeginDrag_.Invoke(e);
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_) return;
    Vec2 now;
    if (!ViewportPoint(e.position, now)) return;
    Vec2 d = now - lastPointer_;
    lastPointer_ = now;
    if (!horizontal_) d.x = 0;
    if (!vertical_) d.y = 0;
    if (movement_ == MovementType::Elastic) {
        // Past the end, the content follows the finger less and less.
        Vec2 over = Overshoot();
        Rect v = ViewBounds();
        // At 100 past the end of a view 300 wide, the factor is 1 / (1 + 1), so the content moves
        // half as far as the finger.
        if (over.x != 0 && v.width > 0) d.x *= 1.f / (1.f + std::abs(over.x) / v.width * 3.f);
        if (over.y != 0 && v.height > 0) d.y *= 1.f / (1.f + std::abs(over.y) / v.height * 3.f);
    }
    MoveContent(d);
    if (movement_ == MovementType::Clamped) MoveContent(Overshoot());
    // Summed because several drag events can arrive between two updates; Update turns the sum into
    // a velocity.
    dragMoved_ = dragMoved_ + d;
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag_.Invoke(e);
}

void ScrollRect::OnDisable() {
    // Ends the drag without firing onEndDrag_; an OnEndDrag that follows is ignored.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::Update() {
    if (!content_) return;
    float dt = Engine::Get().UnscaledDeltaTime();
    if (dragging_) {
        // Only the latest frame's movement counts, so holding still before letting go leaves no
        // speed.
        if (dt > 0 && inertia_) velocity_ = dragMoved_ / dt;
        dragMoved_ = {};
    } else if (dt > 0) {
        Vec2 over = Overshoot();
        if (movement_ == MovementType::Clamped) {
            MoveContent(over);
            over = {};
        } else if (movement_ == MovementType::Elastic && (over.x != 0 || over.y != 0)) {
            // The exponential makes the pull independent of frame rate: two frames of half the
            // length leave the same distance as one whole frame.
            float k = 1.f - std::exp(-dt * 3.f / elasticity_);
            Vec2 step = over * k;
            // The pull alone would only approach the edge, so the last hundredth is closed in one
            // step.
            if (std::abs(over.x) < 0.01f) step.x = over.x;
            if (std::abs(over.y) < 0.01f) step.y = over.y;
            MoveContent(step);
            // Speed on an axis past its end is dropped, or inertia would work against the pull.
            if (over.x != 0) velocity_.x = 0;
            if (over.y != 0) velocity_.y = 0;
        }
        if (inertia_ && (velocity_.x != 0 || velocity_.y != 0)) {
            MoveContent(velocity_ * dt);
            if (movement_ == MovementType::Clamped) MoveContent(Overshoot());
            // deceleration_ is the share of speed kept per second: at 0.25, half is left after 0.5
            // seconds.
            velocity_ = velocity_ * std::pow(deceleration_, dt);
            if (velocity_.Length() < 1) velocity_ = {};
        } else if (!inertia_) {
            velocity_ = {};
        }
    }
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    auto* c = content_.Get();
    if (!c) return;
    Vec3 p = c->GetObject().LocalPosition();
    if (p == lastContentPos_) return;
    // Stored before the event fires, so a listener that scrolls again doesn't get this same move
    // reported twice.
    lastContentPos_ = p;
    onValueChanged_.Invoke(NormalizedPosition());
}

}  // namespace engine
