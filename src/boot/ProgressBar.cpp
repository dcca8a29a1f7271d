/*
 * Sizes a progress bar by setting the fill image's width from the background's current width,
 * either at once or through a tween. Both images are looked up again on each use, so a missing one
 * gives width 0 or a skipped update.
 */
#include "boot/ProgressBar.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/TweenManager.h"

namespace MyLoading {

namespace {
engine::RectTransform* RectOf(const engine::Handle<engine::Image>& img) {
    return img ? img->GetObject().GetComponent<engine::RectTransform>() : nullptr;
}
float WidthOf(const engine::Handle<engine::Image>& img) {
    auto* rt = RectOf(img);
    return rt ? rt->Size().x : 0.f;
}
}  // namespace

// With offset 20 and a background 400 wide, t = 0.5 gives 20 + 200 = 220.
void ProgressBar::Evaluate(float t) {
    t = std::clamp(t, 0.f, 1.f);
    if (auto* rt = RectOf(fill)) rt->SetWidth(offset + t * WidthOf(background));
}

void ProgressBar::EvaluateTween(float oldT, float newT, float duration) {
    oldT = std::clamp(oldT, 0.f, 1.f);
    newT = std::clamp(newT, 0.f, 1.f);
    float w = WidthOf(background);
    // The callback captures a copy of the handle, not this component, and checks it on each step.
    // The background is measured once, so resizing it mid-tween leaves the end width unchanged.
    engine::Handle<engine::Image> f = fill;
    engine::TweenManager::Current()
        .Value(offset + oldT * w, offset + newT * w, duration,
               [f](float width) {
                   if (auto* rt = RectOf(f)) rt->SetWidth(width);
               })
        .LinkTo(&GetObject());
}

float ProgressBar::GetValueNow() const { return WidthOf(fill) + offset; }
float ProgressBar::GetMaxValue() const { return WidthOf(background) + offset; }

void ProgressBar::Reset() {
    background = GetObject().GetComponent<engine::Image>();
    engine::Object* child = GetObject().Child(0);
    fill = child ? child->GetComponent<engine::Image>() : nullptr;
}

}  // namespace MyLoading
