#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"

namespace MyLoading {

// A bar whose fill is sized by width against its background.
class ProgressBar : public engine::Component {
public:
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Image> fill;
    float offset = 0;

    // t clamped to 0..1: fill width = offset + t x background width.
    void Evaluate(float t);
    void EvaluateTween(float oldT, float newT, float duration);
    float GetValueNow() const;
    float GetMaxValue() const;
    // Editor reset: its own image as background, the first child's as fill.
    void Reset();
};

}  // namespace MyLoading
