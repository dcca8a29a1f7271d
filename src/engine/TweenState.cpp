#include "engine/TweenState.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"

namespace engine {

namespace {
// A throwing callback must not leave the tween half-stepped or stop the other tweens.
template <class Fn, class... Args>
void Run(const Fn& fn, Args... args) {
    if (!fn) return;
    Fn copy = fn;  // the callback may replace itself
    try {
        copy(args...);
    } catch (const std::exception& ex) {
        Log::Exception(std::string("Tween callback failed: ") + ex.what());
    }
}
}  // namespace

bool TweenState::CheckAlive(bool& holdForLink) {
    holdForLink = false;
    if (killed) return false;
    // Target and link go only with some object going, so they need a look only after one has.
    const bool seenAlive = aliveSeen == Object::GoneCount();
    if (hasObject && !seenAlive && (!target || target->IsDestroying())) {
        MarkKilled();  // nothing left to move
        return false;
    }
    if (linked) {
        if (!seenAlive && (!link || link->IsDestroying())) {
            MarkKilled();
            return false;
        }
        if (!link->ActiveInHierarchy()) {
            if (linkMode == LinkMode::KillOnDisable) {
                MarkKilled();
                return false;
            }
            if (linkMode == LinkMode::PauseOnDisable) holdForLink = true;
        }
    }
    aliveSeen = Object::GoneCount();
    return true;
}

void TweenState::Advance(double dt) {
    if (!Playing()) return;
    elapsed += dt;
    while (elapsed >= duration) {
        elapsed = duration > 0 ? elapsed - duration : 0;
        Apply(1);
        if (killed) return;
        ++passesDone;
        if (loops >= 0 && passesDone >= loops) {
            EndAll();
            return;
        }
        if (loopType == LoopType::Yoyo) backwards = !backwards;
        if (!backwards) lastWaypoint = -1;
        if (duration <= 0) return;  // a zero-length loop plays one pass per frame
    }
    Apply(float(elapsed / duration));
    if (!killed) Run(onUpdate);
}

void TweenState::Complete() {
    if (killed || finished) return;
    if (loops > 0 && loopType == LoopType::Yoyo) backwards = (loops - 1) % 2 == 1;
    Apply(1);
    if (killed) return;
    passesDone = loops > 0 ? loops : passesDone + 1;
    EndAll();
}

void TweenState::Restart() {
    if (killed) return;
    elapsed = 0;
    passesDone = 0;
    backwards = false;
    finished = false;
    paused = false;
    lastWaypoint = -1;
}

void TweenState::Recycle() {
    const uint32_t next = generation + 1;
    std::vector<Vec3> keepPoints = std::move(points);
    std::vector<float> keepDistances = std::move(distances);
    keepPoints.clear();
    keepDistances.clear();
    *this = TweenState{};
    generation = next;
    points = std::move(keepPoints);
    distances = std::move(keepDistances);
}

void TweenState::EndAll() {
    finished = true;
    if (autoKill) MarkKilled();
    Run(action);
    Run(onComplete);
}

void TweenState::Apply(float t) {
    float frac = backwards ? 1 - t : t;
    float e = curve ? curve(frac) : EaseValue(ease, frac);
    switch (kind) {
        case Kind::Value: Run(onValue, fromValue + (toValue - fromValue) * e); break;
        case Kind::Call: break;
        case Kind::Move:
            if (auto* o = target.Get()) o->SetPosition(Vec3::Lerp(from, to, e));
            break;
        case Kind::MoveLocal:
            if (auto* o = target.Get()) o->SetLocalPosition(Vec3::Lerp(from, to, e));
            break;
        case Kind::Scale:
            if (auto* o = target.Get()) o->SetLocalScale(Vec3::Lerp(from, to, e));
            break;
        case Kind::Path: ApplyPath(e); break;
    }
}

void TweenState::ApplyPath(float eased) {
    auto* o = target.Get();
    if (!o || points.empty()) return;
    const float total = distances.back();
    const float d = std::clamp(eased, 0.f, 1.f) * total;
    // The first segment that reaches d; the last one found is a safe start when d has not gone back
    // before it (the distances only grow).
    size_t seg = pathSegment < points.size() && distances[pathSegment - 1] < d ? pathSegment : 1;
    while (seg + 1 < points.size() && distances[seg] < d) ++seg;
    pathSegment = seg;
    if (points.size() == 1) {
        o->SetLocalPosition(points[0]);
    } else {
        float a = distances[seg - 1], b = distances[seg];
        float f = b - a > 1e-9f ? (d - a) / (b - a) : 1.f;
        o->SetLocalPosition(Vec3::Lerp(points[seg - 1], points[seg], std::clamp(f, 0.f, 1.f)));
    }
    if (backwards) return;  // waypoints are reported on the way out only
    const float eps = total * 1e-5f + 1e-6f;
    // points[0] is where the path began; points[i + 1] is waypoint i.
    while (size_t(lastWaypoint + 2) < points.size() && distances[size_t(lastWaypoint + 2)] <= d + eps) {
        ++lastWaypoint;
        Run(onWaypoint, lastWaypoint);
        if (killed || backwards) return;
    }
}

}  // namespace engine
