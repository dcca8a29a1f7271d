#pragma once
#include "engine/Vec2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen, as seen in the current frame.
struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
