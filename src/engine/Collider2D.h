#pragma once
#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {

// A touch area in the world: a box or a circle around the object, in its local units (so it
// follows the object's position, rotation and scale). Disable it to let touches through.
class Collider2D : public Component {
public:
    enum class Shape { Box, Circle };

    Shape GetShape() const { return shape_; }
    void SetBox(Vec2 size, Vec2 offset = {}) { shape_ = Shape::Box; size_ = size; offset_ = offset; }
    void SetCircle(float radius, Vec2 offset = {}) { shape_ = Shape::Circle; radius_ = radius; offset_ = offset; }
    Vec2 Size() const { return size_; }
    float Radius() const { return radius_; }
    Vec2 Offset() const { return offset_; }
    // Among colliders under the pointer the highest order is on top (ties: the later in the scene).
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int o) { order_ = o; }

    // Whether a world point (taken on the object's plane) lies inside; edges count as inside.
    bool OverlapPoint(Vec2 world) const;

private:
    Shape shape_ = Shape::Box;
    Vec2 size_{1, 1};
    float radius_ = 0.5f;
    Vec2 offset_{};
    int order_ = 0;
};

}  // namespace engine
