#pragma once
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// The streak behind a moving object. Only its settings are kept; Clear is counted so callers
// can check that a reused object starts without an old streak.
class TrailRenderer : public Component {
public:
    Color startColor = Color::White();
    Color endColor = Color::White();
    float startWidth = 1;
    float endWidth = 0;
    float time = 0.5f;  // seconds a point of the streak stays
    bool emitting = true;

    void Clear() { ++clears_; }
    int ClearCount() const { return clears_; }

private:
    int clears_ = 0;
};

}  // namespace engine
