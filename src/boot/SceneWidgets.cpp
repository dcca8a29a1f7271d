/*
 * Builds scene objects in code, each helper creating a named object under a parent and adding the
 * components that kind of widget needs. Everything goes through Obj, directly or by way of Widget,
 * so creation stays in one place. Most helpers return the component the caller goes on to
 * configure, not the object itself.
 */
#include "boot/SceneWidgets.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonGraphic.h"
#include "engine/SkeletonPlayer.h"
#include "engine/Text.h"
#include "ui/ScaleButton.h"

using engine::Object;

Object* SceneWidgets::Obj(const std::string& name, Object* parent, bool active) {
    Object* o = engine::Engine::Get().CreateObject(name, parent);
    // The object is created first and switched off afterwards, so callers add components to an
    // already inactive object.
    if (!active) o->SetActive(false);
    return o;
}

Object* SceneWidgets::Widget(const std::string& name, Object* parent, engine::Vec2 pos, engine::Vec2 size) {
    Object* o = Obj(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return o;
}

Object* SceneWidgets::Stretch(const std::string& name, Object* parent) {
    Object* o = Obj(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    // Anchors on the parent's opposite corners with a zero size delta make the rect match its
    // parent and follow its resizing.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return o;
}

engine::Text* SceneWidgets::Label(const std::string& name, Object* parent, const std::string& text) {
    auto* t = Obj(name, parent)->AddComponent<engine::Text>();
    // Raycasts are turned off so that a label lying over a button doesn't take its taps.
    t->SetRaycastTarget(false);
    if (!text.empty()) t->SetText(text);
    return t;
}

engine::Image* SceneWidgets::Picture(const std::string& name, Object* parent, const std::string& sprite) {
    auto* img = Obj(name, parent)->AddComponent<engine::Image>();
    img->SetRaycastTarget(false);
    if (!sprite.empty()) img->SetSprite(sprite);
    return img;
}

engine::SkeletonPlayer* SceneWidgets::Skeleton(const std::string& name, Object* parent, std::string_view data) {
    auto* ske = Obj(name, parent)->AddComponent<engine::SkeletonPlayer>();
    ske->SetSkeletonData(std::string(data));
    return ske;
}

engine::SkeletonGraphic* SceneWidgets::SkeletonUi(const std::string& name, Object* parent, std::string_view data) {
    auto* ske = Obj(name, parent)->AddComponent<engine::SkeletonGraphic>();
    ske->SetSkeletonData(std::string(data));
    return ske;
}

ScaleButton* SceneWidgets::Button(const std::string& name, Object* parent, engine::Vec2 pos, engine::Vec2 size) {
    Object* o = Widget(name, parent, pos, size);
    // Unlike Picture, this image keeps its raycast setting and gets no sprite; the caller supplies
    // the look.
    o->AddComponent<engine::Image>();
    o->AddComponent<engine::Button>();
    return o->AddComponent<ScaleButton>();
}

engine::Vec2 SceneWidgets::ScreenCentre(const Object& widget) {
    engine::Vec3 c = widget.Position();
    if (auto* rt = widget.GetComponent<engine::RectTransform>()) {
        // Corners 0 and 2 are diagonal, so their midpoint is the visual centre whatever the pivot:
        // (100, 50) and (300, 150) give (200, 100). Without a RectTransform the object's position
        // is used.
        const auto corners = rt->WorldCorners();
        c = (corners[0] + corners[2]) * 0.5f;
    }
    return engine::Canvas::WorldToScreenPoint(nullptr, c);
}
