/*
 * Turns a finished touch drag into a swipe: sideways ones change the stored yaw by 45 degrees,
 * vertical ones move the player object by 2 units. Update records the start point, the latest
 * point and the distance along each axis while the touch runs. Swiped reads those fields, so they
 * must be refreshed before it is called when the touch ends.
 */
#include "foundation/TWEasyController.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/Log.h"

namespace Tallwick::Tools {

void TWEasyController::Update() {
    for (const engine::Touch& t : engine::Input::Touches()) {
        switch (t.phase) {
            case engine::TouchPhase::Began:
                firstTouch_ = lastTouch_ = t.position;
                dragDistanceX_ = dragDistanceY_ = 0;
                break;
            case engine::TouchPhase::Moved:
                lastTouch_ = t.position;
                dragDistanceX_ = std::abs(lastTouch_.x - firstTouch_.x);
                dragDistanceY_ = std::abs(lastTouch_.y - firstTouch_.y);
                break;
            case engine::TouchPhase::Ended:
                lastTouch_ = t.position;
                dragDistanceX_ = std::abs(lastTouch_.x - firstTouch_.x);
                dragDistanceY_ = std::abs(lastTouch_.y - firstTouch_.y);
                Swiped();
                break;
            case engine::TouchPhase::Stationary: break;
        }
    }
}

void TWEasyController::Swiped() {
    // With x passed first, the angle is measured from up and grows to the right: a drag of (50, 0)
    // gives 90, a right swipe. A diagonal (50, 50) gives 45, which falls between the bands and
    // does nothing.
    float angle = std::atan2(lastTouch_.x - firstTouch_.x, lastTouch_.y - firstTouch_.y) * 180.f / 3.14159265358979f;
    engine::Object* p = player.Get();
    constexpr float kMin = 40;
    if (angle > 60 && angle < 120 && dragDistanceX_ > kMin) {
        engine::Log::Info("right swipe...");
        yaw_ += 45;
    } else if ((angle > 150 || angle < -150) && dragDistanceY_ > kMin) {
        // The distance rule holds on both sides of the down direction, so a twitch is no swipe.
        engine::Log::Info("down  swipe...");
        if (p) p->Translate({0, -2, 0});
    } else if (angle > -120 && angle < -60 && dragDistanceX_ > kMin) {
        engine::Log::Info("left  swipe...");
        yaw_ -= 45;
    } else if (angle > -30 && angle < 30 && dragDistanceY_ > kMin) {
        engine::Log::Info("up  swipe...");
        if (p) p->Translate({0, 2, 0});
    }
}

}  // namespace Tallwick::Tools
