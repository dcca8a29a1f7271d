/*
 * Each finished scale tween starts the next with its two targets swapped, so the pulse goes on
 * until killed.
 */
#include "foundation/AnimText.h"

#include "engine/TweenManager.h"

void AnimText::AnimScale(float value, float valueNext) {
    // Keeps a repeated call from leaving two tweens running.
    KillTween(TAnimText);
    TAnimText = engine::TweenManager::Current()
                    .Scale(ObjectPtr(), value, kPulseSeconds)
                    .SetRealTime(unScaleTime)
                    .OnComplete([this, value, valueNext] { AnimScale(valueNext, value); });
}

void AnimText::KillTween(engine::Tween& tween) {
    if (tween.IsActive()) tween.Kill();
}
