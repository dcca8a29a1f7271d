#pragma once
#include <algorithm>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// Base of the drawn interface widgets: a colour and whether the widget catches the pointer.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = std::clamp(a, 0.f, 1.f); }
    // Off: the pointer passes through to whatever lies below.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
