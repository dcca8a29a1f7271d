#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/IBeginDragHandler.h"
#include "engine/IDragHandler.h"
#include "engine/IEndDragHandler.h"
#include "engine/Rect.h"
#include "engine/Vec3.h"

namespace engine {

class RectTransform;

// A scroll view: the player drags `content` inside `viewport` (the view's own rectangle when none
// is set) along the allowed axes. Normalized positions run 0..1: 0 shows the left / bottom end of
// the content, 1 the right / top end. Movement after a drag (inertia, elastic return) runs on real
// time, so it also works under a popup that stops game time. OnValueChanged gets the normalized
// position whenever the content has moved.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& o);

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* c);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* v) { viewport_ = v; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType Movement() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Fraction of the speed kept after one second.
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float r) { deceleration_ = r < 0 ? 0 : (r > 1 ? 1 : r); }
    // Seconds of the elastic return, roughly.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float s) { elasticity_ = s > 0.01f ? s : 0.01f; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }

    // Content units per second, in the viewport's space.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // The content's bounds and the view's, in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    Event<Vec2>& OnValueChanged() { return onValueChanged_; }
    Event<const PointerEventData&>& OnBeginDragEvent() { return onBeginDrag_; }
    Event<const PointerEventData&>& OnEndDragEvent() { return onEndDrag_; }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void SetNormalizedAxis(int axis, float v);
    // Moves the content by `d` viewport units.
    void MoveContent(Vec2 d);
    // How far the content must move to sit inside its bounds (0 where it does).
    Vec2 Overshoot() const;
    bool ViewportPoint(Vec2 screen, Vec2& local) const;
    void NotifyIfMoved();

    Handle<RectTransform> content_, viewport_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float elasticity_ = 0.1f;
    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 lastPointer_{};
    Vec2 dragMoved_{};  // viewport units moved since the last frame, for the release speed
    Vec3 lastContentPos_{};
    Event<Vec2> onValueChanged_;
    Event<const PointerEventData&> onBeginDrag_, onEndDrag_;
};

}  // namespace engine
