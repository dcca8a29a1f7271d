#pragma once
#include <vector>

#include "engine/Touch.h"
#include "engine/Vec2.h"

namespace engine {

class Object;

enum class KeyCode { Escape, Backspace, Return, S, E, C };

// The player's pointers and keys. Tests and the platform feed it through PointerDown / PointerMove /
// PointerUp and PressKey; it routes pointer events at once to the topmost object under the pointer:
//  - interface widgets first: inside a root canvas, an object with a rectangle and an enabled
//    raycast-target graphic (image, text) or an enabled button or toggle, not under a canvas group
//    that blocks raycasts; higher canvas sort order, then later in the tree, is on top;
//  - else enabled 2D colliders, by sorting order, then later in the tree; screen points become
//    world points through the main camera (or 1:1 without one).
// Each event goes to the first object, from the hit upwards, with an active component implementing
// its handler interface, and there to every such component. When a press turns into a drag, the
// release handler, if it is not the dragged object, gets its release at once, and only the dragged
// object itself can still be clicked (when released over it). Enter and exit
// are sent to every collider under the pointer (none while a widget covers it), and exit to all
// of them when the finger lifts. Per-frame state (pressed this frame, touch phases, keys) lasts
// until the end of the next engine frame.
class Input {
public:
    static void PointerDown(Vec2 screen, int pointerId = 0);
    static void PointerMove(Vec2 screen, int pointerId = 0);
    // Moves to `screen` first when the pointer is elsewhere, then releases.
    static void PointerUp(Vec2 screen, int pointerId = 0);
    // Down and up at one point: a tap.
    static void Tap(Vec2 screen, int pointerId = 0);

    // The primary pointer (id 0).
    static bool GetPointerDownThisFrame();
    static bool GetPointerUpThisFrame();
    static bool IsPointerPressed();
    static Vec2 PointerPosition();

    static int TouchCount();
    static Touch GetTouch(int index);  // a default touch when out of range
    static std::vector<Touch> Touches();
    // Off: a second finger is ignored while one is down.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
    // Screen pixels a pointer must move from its press before a drag begins.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    static void PressKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);

    // The topmost object that would take a pointer at `screen` (nullptr: nothing there).
    static Object* ObjectUnderPointer(Vec2 screen);
    // Whether an interface widget lies under `screen`.
    static bool IsOverInterface(Vec2 screen);
};

}  // namespace engine
