#include "gameplay/Angle.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float ToDegrees = 180.f / Pi;
}  // namespace

float Angle::AngleDegrees() const { return _angle * ToDegrees; }

float Angle::CalculateAngle(engine::Vec2 v) {
    float rad = 0;
    if (v.y > 0) {
        if (v.x > 0) rad = -std::atan(v.x / v.y);
        else if (v.x < 0) rad = std::atan(-v.x / v.y);
    } else if (v.y < 0) {
        if (v.x > 0) rad = -Pi / 2 - std::atan(-v.y / v.x);
        else if (v.x < 0) rad = std::atan(v.y / v.x) + Pi / 2;
        else rad = Pi;
    } else {
        if (v.x > 0) rad = 4.712389f;  // 3 pi / 2, as the turn of the bullets was tuned
        else if (v.x < 0) rad = Pi / 2;
    }
    return Angle(rad).AngleDegrees();
}
