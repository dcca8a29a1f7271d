#include "ui/SpawnableItem.h"

#include <cmath>
#include <utility>

#include "engine/Random.h"
#include "foundation/SmartPool.h"

namespace {
engine::Vec3 Flat(engine::Vec3 p) { return {p.x, p.y, 0}; }
}  // namespace

engine::Vec3 SpawnableItem::CalculateQuadraticBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1,
                                                          engine::Vec3 p2) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

void SpawnableItem::RemapReferences(const engine::CloneMap& map) {
    if (auto* i = Img.Get()) Img = map.Remap(i);
    if (auto* p = Particle.Get()) Particle = map.Remap(p);
}

engine::Routine SpawnableItem::IMove(std::string sprite, engine::Vec2 pos, float speed,
                                     std::function<void()> callback) {
    return Fly(engine::Handle<SpawnableItem>(this), std::move(sprite), pos, speed, std::move(callback));
}

engine::Routine SpawnableItem::Fly(engine::Handle<SpawnableItem> self, std::string sprite, engine::Vec2 target2,
                                   float speed, std::function<void()> callback) {
    engine::Handle<engine::Object> icon(self ? self->ObjectPtr() : nullptr);
    // Someone else took the icon away (hid or destroyed it): the flight is over for us.
    auto lost = [&icon] { return !icon || !icon->ActiveSelf(); };
    const engine::Vec3 target{target2.x, target2.y, 0};

    if (self && self->Img) self->Img->SetSprite(sprite);
    const bool moves = std::isfinite(speed) && speed > 0;

    if (moves && !lost()) {
        // Burst: straight toward a point near the start, never past it.
        const engine::Vec3 from = icon->Position();
        const engine::Vec3 burst{engine::Random::Range(from.x - BurstSpread, from.x + BurstSpread),
                                 engine::Random::Range(from.y - BurstSpread, from.y + BurstSpread), 0};
        const float step = speed * BurstFactor * FrameStep;
        // MoveTowards gets there in this many steps; the count also guards against float rounding.
        const double most = std::ceil(engine::Vec3::Distance(Flat(from), burst) / step) + 1;
        for (double n = 0; n < most && !lost() &&
                           engine::Vec3::Distance(Flat(icon->Position()), burst) > BurstReach;
             ++n) {
            icon->SetPosition(Flat(engine::Vec3::MoveTowards(Flat(icon->Position()), burst, step)));
            co_await engine::NextFrame{};
        }
    }

    if (moves && !lost()) {
        // Curve: bows to the left of the straight line. t is clamped at 1, where the curve is
        // exactly on the target, so the loop ends even when a large step jumps past the landing
        // distance.
        const engine::Vec3 start = Flat(icon->Position());
        const float bow = engine::Random::Range(BowMin, BowMax);
        const engine::Vec3 control{bow + (start.x + target.x) * 0.5f, (start.y + target.y) / 3, 0};
        // t is counted in whole steps so that a tiny speed still advances it.
        const double dt = double(speed) * FrameStep;
        for (double k = 0; !lost() && engine::Vec3::Distance(Flat(icon->Position()), target) > LandReach; ++k) {
            const float t = float(std::fmin(k * dt, 1.0));
            icon->SetPosition(CalculateQuadraticBezierPoint(t, start, control, target));
            co_await engine::NextFrame{};
        }
    } else if (!lost()) {
        icon->SetPosition(target);
    }

    const bool returnIcon = !lost();
    if (callback) callback();
    if (returnIcon && icon) Tallwick::Tools::SmartPool::Instance()->Despawn(icon.Get());
}
