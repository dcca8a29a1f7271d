#pragma once
#include <string>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

namespace uitest {

// An overlay canvas over the current screen (one canvas unit per pixel unless a scaler is added).
inline engine::Canvas* MakeOverlayCanvas(engine::Engine& eng, const std::string& name = "Canvas") {
    engine::Object* o = eng.CreateObject(name);
    o->AddComponent<engine::RectTransform>();
    auto* c = o->AddComponent<engine::Canvas>();
    c->Refresh();
    return c;
}

// A widget centred at `pos` (from its parent's centre) of `size`, with a raycast-target image.
inline engine::Object* MakeWidget(engine::Engine& eng, engine::Object* parent, const std::string& name,
                                  engine::Vec2 pos, engine::Vec2 size, bool image = true) {
    engine::Object* o = eng.CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    if (image) o->AddComponent<engine::Image>();
    return o;
}

}  // namespace uitest
