#pragma once
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {

// Sets how many screen pixels one unit of its object's canvas takes. With screen-size scaling the
// canvas keeps the reference resolution's width (match 0), its height (match 1) or a blend,
// measured in the logarithm of the screen-to-reference ratios.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode Mode() const { return mode_; }
    void SetMode(ScaleMode m);
    Vec2 ReferenceResolution() const { return reference_; }
    // Components below one pixel are raised to one.
    void SetReferenceResolution(Vec2 r);
    float MatchWidthOrHeight() const { return match_; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float m);
    // The factor of constant-pixel-size mode.
    float ConstantScaleFactor() const { return constant_; }
    void SetConstantScaleFactor(float s);

    // Screen pixels per canvas unit on the current screen.
    float ScaleFactor() const;

private:
    void RefreshCanvas();

    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 reference_{1080, 1920};
    float match_ = 0;
    float constant_ = 1;
};

}  // namespace engine
