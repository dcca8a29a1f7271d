#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Vec2.h"

namespace Tallwick::Tools {

// Developer tool: reads swipes from the touches and steers `player` with them, logging each swipe.
// Our transforms turn only about z, so the turns about the vertical axis are kept in Yaw().
class TWEasyController : public engine::Component {
public:
    engine::Handle<engine::Object> player;

    float Yaw() const { return yaw_; }
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override {
        if (engine::Object* p = player.Get()) player = map.Remap(p);
    }

private:
    void Swiped();

    engine::Vec2 firstTouch_{}, lastTouch_{};
    float dragDistanceX_ = 0, dragDistanceY_ = 0;
    float yaw_ = 0;
};

}  // namespace Tallwick::Tools
