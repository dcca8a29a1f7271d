#include "engine/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/Object.h"
#include "engine/Screen.h"

namespace engine {

void CanvasScaler::SetMode(ScaleMode m) {
    mode_ = m;
    RefreshCanvas();
}

void CanvasScaler::SetReferenceResolution(Vec2 r) {
    reference_ = {std::max(1.f, r.x), std::max(1.f, r.y)};
    RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
    match_ = std::isnan(m) ? 0 : std::clamp(m, 0.f, 1.f);
    RefreshCanvas();
}

void CanvasScaler::SetConstantScaleFactor(float s) {
    constant_ = s > 1e-4f ? s : 1e-4f;
    RefreshCanvas();
}

float CanvasScaler::ScaleFactor() const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constant_;
    float logW = std::log2(float(Screen::Width()) / reference_.x);
    float logH = std::log2(float(Screen::Height()) / reference_.y);
    return std::exp2(logW + (logH - logW) * match_);
}

void CanvasScaler::RefreshCanvas() {
    if (!ObjectPtr()) return;
    if (auto* c = GetObject().GetComponent<Canvas>()) c->Refresh();
}

}  // namespace engine
