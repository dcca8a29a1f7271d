#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vec3.h"

namespace engine {

// The rectangle of an interface widget, laid out inside its parent's rectangle. The object's own
// transform stays the truth: the anchored position is the object's local position measured from the
// anchor point in the parent's rectangle, so moving the object moves the widget and the reverse.
// A parent without a rectangle counts as an empty one at its origin.
//
// Changing a rectangle's size, anchors or pivot keeps the anchored positions of its own widget and
// of the widgets inside it, so stretched children follow their parent.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
    void SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 p);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 d);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    // The rectangle in the object's local space; the pivot sits at the origin.
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    // Sets the size delta so that the rectangle has this size with the current anchors.
    void SetSize(Vec2 size);
    void SetWidth(float w) { SetSize({w, Size().y}); }
    void SetHeight(float h) { SetSize({Size().x, h}); }

    // The parent's rectangle (in the parent's local space), empty when the parent has none.
    Rect ParentRect() const;
    RectTransform* ParentRectTransform() const;

    Vec3 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec3 world) const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vec3, 4> WorldCorners() const;
    // Whether a world point (projected on the widget's plane) lies inside, half-open.
    bool ContainsWorldPoint(Vec3 world) const { return GetRect().Contains(WorldToLocal(world)); }

private:
    Vec2 AnchorReference() const;  // the anchor point in the parent's local space
    template <class Fn>
    void ChangeGeometry(Fn&& change);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
