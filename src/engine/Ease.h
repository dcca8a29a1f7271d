#pragma once

namespace engine {

// Easing curves of our tweens. OutQuad is what a tween uses unless told otherwise.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
};

// The eased fraction for a fraction `t` of the way; `t` is clamped to [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine
