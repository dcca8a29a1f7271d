#include "engine/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"

namespace engine {

bool Collider2D::OverlapPoint(Vec2 world) const {
    const Object& o = GetObject();
    Vec3 p{world.x, world.y, o.Position().z};
    if (shape_ == Shape::Box) {
        Vec2 local = o.InverseTransformPoint(p).xy() - offset_;
        Vec3 s = o.LossyScale();
        // A flattened axis has no area to touch.
        if (s.x == 0 || s.y == 0) return false;
        return std::abs(local.x) <= size_.x * 0.5f && std::abs(local.y) <= size_.y * 0.5f;
    }
    Vec3 centre = o.TransformPoint(Vec3{offset_.x, offset_.y, 0});
    Vec3 s = o.LossyScale();
    float r = radius_ * std::max(std::abs(s.x), std::abs(s.y));
    return Vec2::Distance(centre.xy(), world) <= r;
}

}  // namespace engine
