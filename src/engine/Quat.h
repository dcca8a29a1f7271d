#pragma once
#include <cmath>

#include "engine/Vec3.h"

namespace engine {

// Unit quaternion; Euler angles in degrees applied z, then x, then y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quat Identity() { return {}; }
    static Quat AxisAngle(Vec3 axis, float degrees) {
        Vec3 a = axis.Normalized();
        float h = degrees * 3.14159265358979f / 360.f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    static Quat Euler(Vec3 deg) {
        return AxisAngle({0, 1, 0}, deg.y) * AxisAngle({1, 0, 0}, deg.x) * AxisAngle({0, 0, 1}, deg.z);
    }
    static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
    Quat operator*(const Quat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vec3 operator*(Vec3 v) const {
        // v' = v + 2w(u x v) + 2u x (u x v)
        Vec3 u{x, y, z};
        auto cross = [](Vec3 a, Vec3 b) {
            return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        };
        Vec3 t = cross(u, v) * 2.f;
        return v + t * w + cross(u, t);
    }
    // Rotation about z only, in degrees (the 2D part of the rotation).
    float ZDegrees() const { return std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (y * y + z * z)) * 180.f / 3.14159265358979f; }
};

}  // namespace engine
