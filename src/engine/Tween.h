#pragma once
#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/TweenState.h"

namespace engine {

class Object;

// Refers to a tween made by the TweenManager. Setters return the handle so they chain; on a tween
// that has ended they do nothing, so stale handles are harmless.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& s) : state_(s), generation_(s ? s->generation : 0) {}

    // ---- options (set them right after creating the tween)
    Tween& SetEase(Ease ease);
    // A curve evaluated at the fraction of the way (0..1), e.g. one set in the scene editor.
    Tween& SetEase(std::function<float(float)> curve);
    // Real time keeps going while game time stands still (time scale 0). Default: game time.
    Tween& SetRealTime(bool realTime = true);
    // This tween's own speed factor on top of its clock; 0 holds it.
    Tween& SetTimeScale(float scale);
    // `loops` passes (-1: for ever). Yoyo runs every second pass back.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Off: the tween stays, finished, after its last pass, so it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // Ties the tween to `obj`: it dies with it and, by mode, pauses or dies while it is inactive.
    Tween& LinkTo(Object* obj, LinkMode mode = LinkMode::KillOnDestroy);
    // What KillTweensOf finds this tween by (object tweens have their object already).
    Tween& SetTarget(const void* key);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);  // after every step
    Tween& OnWaypoint(std::function<void(int)> fn);  // path tweens: index of the point reached

    // ---- control
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    void Restart();

    // ---- state
    bool IsActive() const;   // not killed (a finished tween kept by SetAutoKill(false) is active)
    bool IsPlaying() const;  // active, not paused and not finished
    bool IsComplete() const;
    float TimeScale() const;
    double Duration() const;
    double Elapsed() const;  // within the current pass
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }

private:
    TweenState* Live() const;
    // The state while it still holds this handle's tween (the manager reuses ended ones).
    std::shared_ptr<TweenState> Lock() const;
    std::weak_ptr<TweenState> state_;
    uint32_t generation_ = 0;
};

}  // namespace engine
