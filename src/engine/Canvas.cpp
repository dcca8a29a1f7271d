/*
 * Fits root canvases to the screen and converts points between screen, world and widget space.
 * Refresh does the fitting: it divides the screen size by the scale factor, gives the rectangle
 * that size, and scales the object back up, so widgets are laid out in canvas units. It runs on
 * Awake, on each Update, after a change of mode, camera or plane distance, and through
 * ForceUpdateCanvases. Nested canvases are left alone by Refresh and take their event camera from
 * the root.
 */
#include "engine/Canvas.h"

#include <vector>

#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/CloneMap.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/SceneMembership.h"
#include "engine/Screen.h"

namespace engine {

namespace {
std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> all;
    return all;
}
}  // namespace

Canvas::Canvas() { Canvases().push_back(this); }
Canvas::Canvas(const Canvas& other)
    : Component(other), mode_(other.mode_), camera_(other.camera_), planeDistance_(other.planeDistance_),
      sortOrder_(other.sortOrder_), scalerLookup_(other.scalerLookup_) {
    Canvases().push_back(this);
}
Canvas::~Canvas() { std::erase(Canvases(), this); }

void Canvas::Awake() {
    // Must come before Refresh, which does nothing without a RectTransform.
    if (!GetObject().GetComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
    Refresh();
}

void Canvas::RemapReferences(const CloneMap& map) {
    if (Camera* c = camera_.Get()) camera_ = dynamic_cast<Camera*>(map.Remap(static_cast<Component*>(c)));
}

void Canvas::SetRenderMode(RenderMode m) {
    mode_ = m;
    Refresh();
}

void Canvas::SetWorldCamera(Camera* c) {
    camera_ = c;
    Refresh();
}

void Canvas::SetPlaneDistance(float d) {
    // Keeps the plane in front of the camera. Written as a greater-than test, it also turns NaN
    // into 0.01.
    planeDistance_ = d > 0.01f ? d : 0.01f;
    Refresh();
}

bool Canvas::IsRootCanvas() const {
    if (!ObjectPtr()) return true;
    const Object* p = GetObject().Parent();
    // The search starts at the parent because FindParentCanvas also looks at the object it is
    // given. Disabled canvases are skipped, so a canvas below only disabled ones counts as a root.
    return !p || !FindParentCanvas(*p);
}

Canvas* Canvas::RootCanvas() {
    Canvas* c = this;
    while (c->ObjectPtr() && c->GetObject().Parent()) {
        Canvas* up = FindParentCanvas(*c->GetObject().Parent());
        if (!up) break;
        c = up;
    }
    return c;
}

CanvasScaler* Canvas::Scaler() const {
    const Object& o = GetObject();
    ScalerLookup& l = scalerLookup_;
    CanvasScaler* s = l.scaler.Get();
    // A missing scaler is remembered as well, so a canvas without one does not search on each
    // call. Comparing found with the handle catches a scaler that has died since the last lookup.
    if (!l.done || l.componentsVersion != o.ComponentsVersion() || l.found != (s != nullptr) ||
        (s && s->IsDestroying())) {
        s = o.GetComponent<CanvasScaler>();
        l.scaler = s;
        l.componentsVersion = o.ComponentsVersion();
        l.found = s != nullptr;
        l.done = true;
    }
    return s;
}

float Canvas::ScaleFactor() const {
    if (!ObjectPtr()) return 1;
    auto* s = Scaler();
    return s && s->Enabled() ? s->ScaleFactor() : 1.f;
}

Camera* Canvas::EventCamera() const {
    // The cast only allows the call; RootCanvas changes nothing.
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    switch (root->mode_) {
        case RenderMode::Overlay: return nullptr;
        case RenderMode::Camera: return root->camera_.Get();
        case RenderMode::World: return root->camera_ ? root->camera_.Get() : Camera::Main();
    }
    return nullptr;
}

void Canvas::Refresh() {
    // A world canvas keeps its own size, and a nested one is placed by its parents.
    if (!ObjectPtr() || !IsRootCanvas() || mode_ == RenderMode::World) return;
    Object& o = GetObject();
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return;
    float scale = ScaleFactor();
    const int width = Screen::Width(), height = Screen::Height();
    // On a 1920 by 1080 screen with scale 2 this is 960 by 540 units, which the object's scale of
    // 2 brings back to full size.
    Vec2 size{float(width) / scale, float(height) / scale};
    if (rt->Pivot() != Vec2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->AnchorMin() != rt->AnchorMax()) rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (rt->SizeDelta() != size) rt->SetSizeDelta(size);  // only on change: it re-anchors the whole tree
    Camera* cam = mode_ == RenderMode::Camera ? camera_.Get() : nullptr;
    if (!cam) {
        // Without a camera, world units are pixels, so the centre is half the screen. A camera
        // canvas that has no camera is treated as an overlay.
        o.SetPosition({width * 0.5f, height * 0.5f, 0});
        o.SetRotation(0);
        o.SetLocalScale({scale, scale, 1});
        return;
    }
    const Object& co = cam->GetObject();
    // The distance can be added straight along z, since cameras look along +z and turn only about
    // that axis.
    o.SetPosition(co.Position() + Vec3{0, 0, planeDistance_});
    o.SetRotation(co.Rotation());
    // World units per pixel times pixels per canvas unit. With 0.01 and a scale of 2, one canvas
    // unit is 0.02 world units, so a screen of 1000 pixels, 500 units high, spans 10 world units.
    float s = cam->UnitsPerPixel(planeDistance_) * scale;
    o.SetLocalScale({s, s, 1});
}

void Canvas::ForceUpdateCanvases() {
    Engine* e = Engine::TryGet();
    if (!e) return;
    // Root canvases hold apart subtrees, so the order of their refreshes does not matter. A refresh
    // adds or removes no canvas.
    auto& all = Canvases();
    for (size_t i = 0; i < all.size(); ++i) {
        Canvas* c = all[i];
        if (!c->IsDestroying() && c->IsActiveAndEnabled() && c->ObjectPtr() &&
            SceneMembership::InRunningScene(*e, *c->ObjectPtr()))
            c->Refresh();
    }
}

Canvas* Canvas::FindParentCanvas(const Object& o) {
    for (const Object* p = &o; p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

Vec2 Canvas::WorldToScreenPoint(const Camera* cam, Vec3 world) {
    return cam ? cam->WorldToScreenPoint(world).xy() : world.xy();
}

bool Canvas::ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vec2 screen, const Camera* cam, Vec3& world) {
    float z = rt.GetObject().Position().z;
    if (!cam) {
        world = {screen.x, screen.y, z};
        return true;
    }
    float depth = z - cam->GetObject().Position().z;
    // A plane at depth 0 still works in orthographic view, where pixel size ignores depth; in
    // perspective the view shrinks to a point there.
    if (depth < 0 || (!cam->Orthographic() && depth == 0)) return false;
    world = cam->ScreenToWorldPoint({screen.x, screen.y, depth});
    return true;
}

bool Canvas::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen, const Camera* cam, Vec2& local) {
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rt, screen, cam, world)) return false;
    local = rt.WorldToLocal(world);
    return true;
}

bool Canvas::RectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen, const Camera* cam) {
    Vec2 local;
    // The order matters: local is set only when the conversion succeeds.
    return ScreenPointToLocalPointInRectangle(rt, screen, cam, local) && rt.GetRect().Contains(local);
}

}  // namespace engine
