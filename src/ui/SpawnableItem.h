#pragma once
#include <functional>
#include <string>

#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

// One flying reward icon (coin, gem, water drop, booster): bursts out a little from where it
// appears, then curves into its target and reports its landing. Instances come from the object
// pool and go back to it when they land.
//
// Steps are per frame, not per second, so a flight lasts a number of frames: at speed 1.5 the
// curve takes about 34 frames.
class SpawnableItem : public engine::Component {
public:
    static constexpr float BurstSpread = 0.5f;   // burst point: up to this far on x and on y
    static constexpr float BurstReach = 0.2f;    // the burst ends this close to its point
    static constexpr float LandReach = 0.3f;     // the icon lands this close to its target
    static constexpr float FrameStep = 0.02f;    // per-frame factor of the speed
    static constexpr float BurstFactor = 10.0f;  // the burst moves this much faster than the curve
    static constexpr float BowMin = -4.0f, BowMax = -2.0f;  // x offset of the curve's control point

    engine::Handle<engine::Image> Img;       // the icon's picture
    engine::Handle<engine::Object> Particle;  // trail shown instead of the picture

    // The flight of this icon to the world position `pos`; `callback` runs at its landing, after
    // which the icon goes back to the pool. Start it on a component that outlives the icon's use.
    // The flight always ends: the curve is placed at most once per step until it reaches its end,
    // and a flight with a speed that is not above 0 lands at once. An icon that is destroyed or
    // hidden by other code meanwhile still counts as landed (callback run, nothing returned).
    engine::Routine IMove(std::string sprite, engine::Vec2 pos, float speed, std::function<void()> callback);

    // (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
    static engine::Vec3 CalculateQuadraticBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    static engine::Routine Fly(engine::Handle<SpawnableItem> self, std::string sprite, engine::Vec2 target,
                               float speed, std::function<void()> callback);
};
