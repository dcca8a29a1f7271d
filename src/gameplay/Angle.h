#pragma once
#include "engine/Vec2.h"
#include "foundation/TWMaths.h"

// An angle kept in radians, read in radians or degrees.
class Angle {
public:
    Angle() = default;
    explicit Angle(float radians) : _angle(radians) {}

    float AngleRadian() const { return _angle; }
    float AngleDegrees() const;

    // The direction's angle counter-clockwise from straight up, in degrees: the studio library's
    // one rule, kept under this name too.
    static float CalculateAngle(engine::Vec2 velocity) { return Tallwick::Tools::TWMaths::CalculateAngle(velocity); }

private:
    float _angle = 0;
};
