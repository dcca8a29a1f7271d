/*
 * Works out a widget's rectangle on demand from its anchors, pivot, size delta and the parent's
 * rectangle, which recurses up through the parents; nothing is cached. Anchored positions are not
 * stored either but derived from the object's local position. Changing the geometry would
 * therefore alter them, so the setters go through ChangeGeometry, which notes the positions,
 * applies the change and writes them back.
 */
#include "engine/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

namespace {
// Anchored positions of every widget nested inside `o` through widgets, parents first.
void Collect(const Object& o, std::vector<std::pair<RectTransform*, Vec2>>& out) {
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        const Object* c = o.Child(i);
        // A child without a rectangle ends the descent: widgets below it see an empty parent
        // rectangle, so the change cannot reach them.
        if (auto* rt = c->GetComponent<RectTransform>()) {
            out.emplace_back(rt, rt->AnchoredPosition());
            Collect(*c, out);
        }
    }
}
}  // namespace

template <class Fn>
void RectTransform::ChangeGeometry(Fn&& change) {
    // Without an object there is no position to preserve, so only the fields change.
    if (!ObjectPtr()) {
        change();
        return;
    }
    // All positions must be read before change(), since afterwards they would be measured from the
    // new anchor points.
    Vec2 own = AnchoredPosition();
    std::vector<std::pair<RectTransform*, Vec2>> inner;
    Collect(GetObject(), inner);
    change();
    SetAnchoredPosition(own);
    for (auto& [rt, pos] : inner) rt->SetAnchoredPosition(pos);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    ChangeGeometry([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vec2 p) {
    ChangeGeometry([&] { pivot_ = p; });
}

void RectTransform::SetSizeDelta(Vec2 d) {
    ChangeGeometry([&] { sizeDelta_ = d; });
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 parent = ParentRect().Size();
    // Inverse of GetRect: with a parent 400 wide and anchors at 0.25 and 0.75, the anchors span
    // 200, so a width of 300 needs a delta of 100.
    SetSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * parent.x, size.y - (anchorMax_.y - anchorMin_.y) * parent.y});
}

RectTransform* RectTransform::ParentRectTransform() const {
    if (!ObjectPtr() || !GetObject().Parent()) return nullptr;
    return GetObject().Parent()->GetComponent<RectTransform>();
}

Rect RectTransform::ParentRect() const {
    auto* p = ParentRectTransform();
    return p ? p->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    Vec2 parent = ParentRect().Size();
    float w = (anchorMax_.x - anchorMin_.x) * parent.x + sizeDelta_.x;
    float h = (anchorMax_.y - anchorMin_.y) * parent.y + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vec2 RectTransform::AnchorReference() const {
    Rect p = ParentRect();
    // The pivot picks the point between the anchors: for a parent from -200 to 200 and anchors at
    // 0.25 and 0.75, pivot 0 gives -100 and pivot 0.5 gives 0.
    return {p.x + p.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            p.y + p.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Vec2 RectTransform::AnchoredPosition() const {
    if (!ObjectPtr()) return {};
    return GetObject().LocalPosition().xy() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    if (!ObjectPtr()) return;
    Vec2 at = AnchorReference() + p;
    GetObject().SetLocalPosition({at.x, at.y, GetObject().LocalPosition().z});
}

Vec3 RectTransform::LocalToWorld(Vec2 local) const { return GetObject().TransformPoint(Vec3{local.x, local.y, 0}); }

Vec2 RectTransform::WorldToLocal(Vec3 world) const { return GetObject().InverseTransformPoint(world).xy(); }

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    Rect r = GetRect();
    return {LocalToWorld({r.x, r.y}), LocalToWorld({r.x, r.y + r.height}), LocalToWorld({r.x + r.width, r.y + r.height}),
            LocalToWorld({r.x + r.width, r.y})};
}

}  // namespace engine
