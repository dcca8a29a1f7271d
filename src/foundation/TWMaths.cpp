/*
 * Number, vector and angle helpers that keep no state of their own. The random ones draw from
 * engine::Random, so adding, dropping or reordering a draw changes what a seeded run yields
 * afterwards. Angles go in and come out in degrees and are converted to radians just around the
 * trigonometry.
 */
#include "foundation/TWMaths.h"

#include <cmath>
#include <numeric>

namespace Tallwick::Tools {

namespace {
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kDegToRad = 0.017453292519943295f;
}  // namespace

int64_t TWMaths::Sum(std::span<const int> thingsToAdd) {
    // The int64_t start value makes the whole sum run in 64 bits: 2,000,000,000 twice gives
    // 4,000,000,000 instead of overflowing an int.
    return std::accumulate(thingsToAdd.begin(), thingsToAdd.end(), int64_t{0});
}

int TWMaths::RollADice(int numberOfSides) { return engine::Random::Range(1, numberOfSides); }

// The draw stops at 99, so 99 percent and up always wins, and a negative percent never does.
bool TWMaths::Chance(int percent) { return percent >= engine::Random::Range(0, 100); }

// Steps by `amount`, which should not be negative, and stops at the target: from 9 to 10 by 3
// reaches 12 and returns 10.
float TWMaths::Approach(float from, float to, float amount) {
    if (from < to) {
        from += amount;
        return from > to ? to : from;
    }
    from -= amount;
    return from < to ? to : from;
}

// Not clamped: mapping 0..10 onto 0..100 turns 5 into 50 and 15 into 150. A and B must differ.
float TWMaths::Remap(float x, float A, float B, float C, float D) { return (x - A) / (B - A) * (D - C) + C; }

float TWMaths::RoundToClosest(float value, std::span<const float> possibleValues) {
    if (possibleValues.empty()) return 0;
    float best = possibleValues[0];
    for (float v : possibleValues)
        if (std::fabs(v - value) < std::fabs(best - value)) best = v;
    return best;
}

engine::Vec3 TWMaths::RoundVector3(engine::Vec3 v) {
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

engine::Vec3 TWMaths::RandomVector3(engine::Vec3 minimum, engine::Vec3 maximum) {
    // Separate statements fix the draw order as x, y, z.
    float x = engine::Random::Range(minimum.x, maximum.x);
    float y = engine::Random::Range(minimum.y, maximum.y);
    float z = engine::Random::Range(minimum.z, maximum.z);
    return {x, y, z};
}

engine::Vec3 TWMaths::RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, float angle) {
    float a = angle * kDegToRad;
    float c = std::cos(a), s = std::sin(a);
    float dx = point.x - pivot.x, dy = point.y - pivot.y;
    return {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c, 0};
}

engine::Vec3 TWMaths::RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Vec3 eulerAngles) {
    return RotatePointAroundPivot(point, pivot, engine::Quat::Euler(eulerAngles));
}

engine::Vec3 TWMaths::RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Quat rotation) {
    return pivot + rotation * (point - pivot);
}

float TWMaths::AngleBetween(engine::Vec2 a, engine::Vec2 b) {
    float theta = 0;
    float denominator = std::sqrt(a.SqrLength() * b.SqrLength());
    if (!(denominator < 1e-15f)) {
        // Rounding can push the quotient slightly past 1, where acos would return NaN.
        float dot = std::clamp(engine::Vec2::Dot(a, b) / denominator, -1.f, 1.f);
        theta = std::acos(dot) * kRadToDeg;
    }
    float cross = a.x * b.y - a.y * b.x;
    // From (1, 0) to (0, 1) theta is 90 and cross is 1, so the result is 270; swapped, it is 90.
    return cross > 0 ? 360.f - theta : theta;
}

// Up and the zero vector 0; left 90; down 180; right 270; up-left 0..90; down-left 90..180;
// down-right -180..-90; up-right -90..0.
float TWMaths::CalculateAngle(engine::Vec2 v) {
    // Each quadrant has its own formula, which keeps zero out of the divisors: (-1, -1) gives 45 +
    // 90 = 135, and (1, -1) gives -90 - 45 = -135.
    if (v.x < 0) {
        if (v.y > 0) return std::atan(-v.x / v.y) * kRadToDeg;
        if (v.y < 0) return std::atan(v.y / v.x) * kRadToDeg + 90.f;
        return 90.f;
    }
    if (v.x > 0) {
        if (v.y < 0) return -90.f - std::atan(-v.y / v.x) * kRadToDeg;
        if (v.y > 0) return -std::atan(v.x / v.y) * kRadToDeg;
        return 270.f;
    }
    return v.y < 0 ? 180.f : 0.f;
}

}  // namespace Tallwick::Tools
