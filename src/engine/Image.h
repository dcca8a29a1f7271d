#pragma once
#include <memory>
#include <string>

#include "engine/Graphic.h"
#include "engine/Material.h"
#include "engine/Vec2.h"

namespace engine {

// A picture: a sprite by name with its native pixel size, a fill amount for bars and radial
// timers, and an optional material (the grey look of locked widgets).
class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::string& Sprite() const { return sprite_; }
    // An empty name clears the sprite.
    void SetSprite(std::string name, Vec2 nativeSize = {});
    bool HasSprite() const { return !sprite_.empty(); }
    Vec2 NativeSize() const { return nativeSize_; }
    // Sizes the object's rectangle to the sprite's native size; nothing without a sprite or a rectangle.
    void SetNativeSize();

    float FillAmount() const { return fill_; }
    // Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float v);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }

    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
    void ClearMaterial() { material_.reset(); }
    // "" without a material.
    std::string MaterialName() const { return material_ ? material_->Name() : std::string(); }
    bool IsGrey() const { return material_ && material_->IsGrey(); }

private:
    std::string sprite_;
    Vec2 nativeSize_{};
    float fill_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
