#pragma once
#include "engine/Tween.h"
#include "foundation/ComponentCore.h"

// Makes a text pulse between two scales while it is enabled.
class AnimText : public ComponentCore {
public:
    // ---- scene-editor data
    float value1 = 1;
    float value2 = 1.2f;
    bool unScaleTime = false;  // pulse on real time, so it moves while game time is paused

    engine::Tween TAnimText;

    static constexpr double kPulseSeconds = 0.5;

    AnimText() = default;
    // A copy pulses on its own: it must not take the original's tween.
    AnimText(const AnimText& o) : ComponentCore(o), value1(o.value1), value2(o.value2), unScaleTime(o.unScaleTime) {}

    void OnEnable() override { AnimScale(value1, value2); }
    void OnDisable() override { KillTween(TAnimText); }
    void OnDestroy() override { KillTween(TAnimText); }

    // Scales to `value` on all axes, then on to `valueNext`, and so on back and forth.
    void AnimScale(float value, float valueNext);
    static void KillTween(engine::Tween& tween);
};
