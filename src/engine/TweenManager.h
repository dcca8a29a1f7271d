#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Tween.h"
#include "engine/Vec3.h"

namespace engine {

class Engine;
class Object;

// Runs the tweens of one engine, once per frame after routines and delayed calls. Made on first use
// and gone with its engine. A tween made during a frame takes its first step on the next frame.
class TweenManager {
public:
    // The manager of `engine`, made (and hooked into its frame loop) on first use.
    static TweenManager& For(Engine& engine);
    // The manager of the current engine.
    static TweenManager& Current();
    // The manager of `engine` if one was made; never makes one (safe during teardown).
    static TweenManager* Find(const Engine& engine);
    // Pool sizes of other tween libraries; ours grows as needed, so this only exists for callers.
    static void SetCapacity(int /*tweens*/, int /*sequences*/) {}

    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A float from `from` to `to`; `onValue` gets every new value (fades, fill amounts, widths, counters).
    Tween Value(float from, float to, double duration, std::function<void(float)> onValue);
    // Like Value, starting from what `get` reads now.
    Tween To(const std::function<float()>& get, std::function<void(float)> set, float to, double duration);
    // Runs `fn` after `delay` seconds, as a tween (kill, time scale, real time and links apply).
    Tween Call(double delay, std::function<void()> fn);
    Tween Move(Object* obj, Vec3 worldTo, double duration);
    Tween MoveLocal(Object* obj, Vec3 localTo, double duration);
    // From the current local position through `localPoints`, at even speed along the whole path.
    // OnWaypoint gets i as point i is reached (right away when the object already sits on it).
    Tween MovePath(Object* obj, const std::vector<Vec3>& localPoints, double duration);
    Tween Scale(Object* obj, Vec3 to, double duration);
    Tween Scale(Object* obj, float to, double duration) { return Scale(obj, Vec3{to, to, to}, duration); }

    // Kills every tween of `target` (an object or a key given to SetTarget); returns how many.
    int KillTweensOf(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    size_t ActiveCount() const;

    void Step();  // the frame hook

private:
    Tween Add(std::shared_ptr<TweenState> s);
    // A move, local move or scale from what the object has now to `to`.
    Tween FromTo(TweenState::Kind kind, const char* what, Object* obj, Vec3 to, double duration);
    std::shared_ptr<TweenState> Make(TweenState::Kind kind, double duration, Object* obj);
    // Drops killed tweens; the ones nobody else holds are kept for reuse.
    void Sweep();

    Engine& engine_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    // Ended states kept for reuse, so tweens started every few frames (walks, hit flashes, number
    // pops) cost no heap once the game is running.
    std::vector<std::shared_ptr<TweenState>> free_;
    std::vector<std::shared_ptr<TweenState>> freePaths_;  // those with path buffers
    std::vector<std::shared_ptr<TweenState>> ended_;  // Sweep's scratch list
    bool stepping_ = false;
    uint64_t sweptKills_ = UINT64_MAX;  // TweenState::KillCount at the last sweep
};

}  // namespace engine
