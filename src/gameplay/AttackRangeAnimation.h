#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Tween.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

// The held plant's range ring: its shader angle "_Angle" turns 0 to 360 every `duration`
// seconds, without end, starting from 0 each time the ring is shown.
class AttackRangeAnimation : public engine::Component {
public:
    AttackRangeAnimation() = default;
    // A copy makes its own material copy when it is first shown.
    AttackRangeAnimation(const AttackRangeAnimation& o) : engine::Component(o), img(o.img), duration(o.duration) {}

    engine::Handle<engine::Image> img;
    std::shared_ptr<engine::Material> mat;  // the image's private material, made on first use
    float duration = 5;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Tween spin_;
};
