#pragma once
#include "engine/Vec2.h"

// An angle kept in radians, read in radians or degrees; turns a direction into degrees.
class Angle {
public:
    Angle() = default;
    explicit Angle(float radians) : _angle(radians) {}

    float AngleRadian() const { return _angle; }
    float AngleDegrees() const;

    // The direction's angle counter-clockwise from straight up, in degrees: (0, 1) is 0,
    // (-1, 0) is 90, (0, -1) is 180, (1, 0) is 270 and (1, 1) is -45. (0, 0) gives 0.
    static float CalculateAngle(engine::Vec2 velocity);

private:
    float _angle = 0;
};
