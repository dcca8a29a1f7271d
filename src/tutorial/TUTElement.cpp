/*
 * Places a step's openings and catcher buttons at the given points and wires the catchers,
 * skipping handles that are empty.
 */
#include "tutorial/TUTElement.h"

#include "engine/CloneMap.h"

namespace {

void Put(engine::Object* o, engine::Vec2 at, bool show) {
    if (!o) return;
    o->SetActive(show);
    if (show) o->SetPosition({at.x, at.y, 0});
}

void Wire(engine::Button* b, std::function<void()> action) {
    // An empty action returns before Clear, so the listeners the button already has stay in place.
    if (!b || !action) return;
    b->OnClick().Clear();
    b->OnClick().Add(std::move(action));
}

}  // namespace

void TUTElement::Init(engine::Vec2 pos, std::function<void()> action) {
    Put(maskTrans.Get(), pos, true);
    Put(btn ? &btn->GetObject() : nullptr, pos, true);
    // The second pair is hidden without being moved, so an element last laid out by Init2 can be
    // used again with one opening.
    Put(btn2 ? &btn2->GetObject() : nullptr, pos, false);
    Put(maskTrans2.Get(), pos, false);
    Wire(btn.Get(), std::move(action));
}

void TUTElement::Init2(engine::Vec2 pos, engine::Vec2 pos2, std::function<void()> action,
                       std::function<void()> action2) {
    Put(maskTrans.Get(), pos, true);
    Put(btn ? &btn->GetObject() : nullptr, pos, true);
    Put(maskTrans2.Get(), pos2, true);
    Put(btn2 ? &btn2->GetObject() : nullptr, pos2, true);
    Wire(btn.Get(), std::move(action));
    Wire(btn2.Get(), std::move(action2));
}

void TUTElement::RemapReferences(const engine::CloneMap& map) {
    if (auto* o = maskTrans.Get()) maskTrans = map.Remap(o);
    if (auto* o = maskTrans2.Get()) maskTrans2 = map.Remap(o);
    if (auto* b = btn.Get()) btn = map.Remap(b);
    if (auto* b = btn2.Get()) btn2 = map.Remap(b);
}
