#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vec3.h"

namespace engine {
class Object;
}

// A slot's elliptical attack range: which enemies the slot's plant may shoot. Sized from the
// attack-range configuration when it starts.
class EllipseRange : public engine::Component {
public:
    float width = 1300;   // full width
    float height = 900;   // full height
    engine::Object* center = nullptr;  // editor reference, unused
    bool sizeIsUIUnits = true;         // sizes in the slot's own units, not divided by its scale
    engine::Object* t = nullptr;       // own transform, taken at start
    bool drawGizmos = true, onlyWhenSelected = true;  // editor outline only
    int segments = 64;
    engine::Color gizmoColor{1, 0, 0, 1};

    engine::Vec3 c{};              // work value
    float a = 0, b = 0;            // half axes of the last test
    float dx = 0, dy = 0;          // local offset of the last tested point

    void Start() override;
    // Whether `worldPos` lies inside the ellipse around the object; the boundary counts as inside.
    bool Contains(engine::Vec3 worldPos);
};
