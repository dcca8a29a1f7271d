#pragma once
#include <functional>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Vec2.h"

// One step of a list-of-steps tutorial: up to two openings in the dark layer, each with a catcher
// button over it. Points are screen points (the tutorial layer is an overlay).
class TUTElement : public engine::Component {
public:
    engine::Handle<engine::Object> maskTrans, maskTrans2;
    engine::Handle<engine::Button> btn, btn2;

    // One opening and one catcher at `pos`; a given action replaces the catcher's listeners.
    void Init(engine::Vec2 pos, std::function<void()> action = {});
    // Two openings and two catchers.
    void Init2(engine::Vec2 pos, engine::Vec2 pos2, std::function<void()> action = {},
               std::function<void()> action2 = {});
    void RemapReferences(const engine::CloneMap& map) override;
};
