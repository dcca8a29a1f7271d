/*
 * Keeps the sprite and its size in step and bounds the fill amount.
 */
#include "engine/Image.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {

void Image::SetSprite(std::string name, Vec2 nativeSize) {
    sprite_ = std::move(name);
    // Clearing the sprite drops any size passed with it.
    nativeSize_ = sprite_.empty() ? Vec2{} : nativeSize;
}

void Image::SetNativeSize() {
    if (sprite_.empty()) return;
    if (auto* rt = GetObject().GetComponent<RectTransform>()) rt->SetSize(nativeSize_);
}

void Image::SetFillAmount(float v) {
    // NaN fails both comparisons below and would pass through the clamp.
    if (std::isnan(v)) v = 0;
    fill_ = v < 0 ? 0 : (v > 1 ? 1 : v);
}

}  // namespace engine
