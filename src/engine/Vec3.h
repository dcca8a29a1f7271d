/*
 * Three-float vector math by value, where += and -= change the vector in place and the other
 * operators return a new one. A Vec2 converts implicitly with z at 0, and xy() drops z again.
 */
#pragma once
#include <cmath>

#include "engine/Vec2.h"

namespace engine {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const {
        float l = Length();
        // A length of 1e-6 or less yields the zero vector instead of a unit one, which avoids
        // dividing by zero.
        return l > 1e-6f ? *this / l : Vec3{};
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // `t` is not clamped, so an easing that overshoots carries through: from 0 to 10, 1.2 gives
    // 12.
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
        Vec3 d = to - from;
        float l = d.Length();
        // Returning `to` itself makes repeated steps land exactly: from 0 to 10 with maxStep 3
        // goes 3, 6, 9, 10.
        if (l <= maxStep || l < 1e-9f) return to;
        return from + d / l * maxStep;
    }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

}  // namespace engine
