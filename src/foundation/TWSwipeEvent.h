#pragma once
#include "engine/Vec2.h"
#include "foundation/TWPossibleSwipeDirections.h"

namespace Tallwick::Tools {

// A finished swipe: its main direction, angle (degrees), length and screen end points.
struct TWSwipeEvent {
    TWPossibleSwipeDirections SwipeDirection = TWPossibleSwipeDirections::Up;
    float SwipeAngle = 0;
    float SwipeLength = 0;
    engine::Vec2 SwipeOrigin;
    engine::Vec2 SwipeDestination;

    TWSwipeEvent(TWPossibleSwipeDirections direction, float angle, float length, engine::Vec2 origin,
                 engine::Vec2 destination)
        : SwipeDirection(direction), SwipeAngle(angle), SwipeLength(length), SwipeOrigin(origin),
          SwipeDestination(destination) {}
};

}  // namespace Tallwick::Tools
