/*
 * Tests world points against an ellipse around the object, after Start has taken its size from the
 * configuration.
 */
#include "gameplay/EllipseRange.h"

#include <cmath>

#include "data/GamePlayResource.h"
#include "engine/Object.h"

void EllipseRange::Start() {
    t = &GetObject();
    if (auto* res = GamePlayResource::Instance()) {
        const AttackRange& cfg = res->attackRangeConfig;
        // A zero in the configuration keeps the built-in size. The factor scales both axes: 1300
        // by 900 with 1.5 gives 1950 by 1350.
        if (cfg.baseVertical != 0) height = cfg.baseVertical;
        if (cfg.baseHorizontal != 0) width = cfg.baseHorizontal;
        if (cfg.multiflyer != 0) {
            width *= cfg.multiflyer;
            height *= cfg.multiflyer;
        }
    }
}

bool EllipseRange::Contains(engine::Vec3 worldPos) {
    engine::Object& self = t ? *t : GetObject();
    const engine::Vec3 local = self.InverseTransformPoint(worldPos);
    dx = local.x;
    dy = local.y;
    a = width / 2;
    b = height / 2;
    if (!sizeIsUIUnits) {
        const engine::Vec3 s = self.LossyScale();
        // World sizes become local ones: a half width of 650 under scale 2 is 325.
        if (s.x != 0) a /= std::fabs(s.x);
        if (s.y != 0) b /= std::fabs(s.y);
    }
    if (!(a > 0) || !(b > 0)) return false;  // a flat ellipse holds nothing
    return (dx * dx) / (a * a) + (dy * dy) / (b * b) <= 1;
}
