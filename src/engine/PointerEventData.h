#pragma once
#include "engine/Vec2.h"

namespace engine {

class Object;

// What a pointer handler is told: where the pointer is, where it went down, and what it touches.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{};       // screen pixels, bottom-left origin
    Vec2 pressPosition{};  // where the pointer went down
    Vec2 delta{};          // movement since the last event of this pointer
    Object* hit = nullptr;    // topmost object under the pointer now (may be null)
    Object* press = nullptr;  // the object that took the press (may be null)
    bool dragging = false;
};

}  // namespace engine
