/*
 * Hands out copies of a template from a stack of idle handles and makes a new one when the stack
 * yields none. New copies are tagged with a weak link to this pool.
 */
#include "foundation/Pool.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "foundation/PoolIdentify.h"

namespace Tallwick::Tools {

Pool::Pool(engine::Object* templateObject_, int initQuantify) : templateObject(templateObject_) {
    inactive.reserve(size_t(std::max(0, initQuantify)));
}

engine::Object* Pool::Spawn(engine::Vec3 position, float rotation) {
    engine::Object* obj = nullptr;
    // Handles whose object is already active are dropped. A dead handle ends the search, and a new
    // copy is made.
    while (!inactive.empty()) {
        engine::Handle<engine::Object> top = inactive.back();
        inactive.pop_back();
        engine::Object* o = top.Get();
        if (o && !o->IsDestroying() && o->ActiveSelf()) continue;  // shown again elsewhere: not idle
        obj = (o && !o->IsDestroying()) ? o : nullptr;
        break;
    }
    if (!obj) {
        engine::Object* tmpl = templateObject.Get();
        if (!tmpl) return nullptr;
        obj = engine::Engine::Get().Instantiate(*tmpl, position, rotation);
        // Numbers below 10 are padded: "_00" to "_09", then "_10".
        obj->SetName(tmpl->Name() + (nextId < 10 ? "_0" : "_") + std::to_string(nextId));
        ++nextId;
        auto* id = obj->GetComponent<PoolIdentify>();
        if (!id) id = obj->AddComponent<PoolIdentify>();
        id->pool = weak_from_this();
    }
    obj->SetParent(nullptr, true);
    obj->SetPosition(position);
    obj->SetRotation(rotation);
    obj->SetActive(true);
    return obj;
}

void Pool::Despawn(engine::Object* obj) {
    if (!obj) return;
    // Without this check, an object returned twice would sit on the stack twice.
    bool held = std::any_of(inactive.begin(), inactive.end(), [obj](auto& h) { return h.Get() == obj; });
    if (!held) inactive.emplace_back(obj);
    obj->SetActive(false);
}

}  // namespace Tallwick::Tools
