#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Ease.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Vec3.h"

namespace engine {

enum class LoopType { Restart, Yoyo };
// What a tween linked to an object does when that object goes away or is switched off.
enum class LinkMode { KillOnDestroy, PauseOnDisable, KillOnDisable };

// The running data of one tween. Owned by the TweenManager; Tween handles only look at it.
struct TweenState {
    enum class Kind : uint8_t { Value, Call, Move, MoveLocal, Path, Scale };

    // What every step reads comes first, in as few cache lines as it takes.
    bool killed = false;
    bool paused = false;
    bool finished = false;  // played to the end and kept (auto-kill off)
    bool hasObject = false;
    bool linked = false;
    bool backwards = false;  // the current pass of a ping-pong runs back
    bool realTime = false;
    bool autoKill = true;
    Kind kind = Kind::Value;
    LoopType loopType = LoopType::Restart;
    LinkMode linkMode = LinkMode::KillOnDestroy;
    Ease ease = Ease::OutQuad;
    float timeScale = 1;
    uint64_t createdFrame = 0;
    double duration = 0;
    double elapsed = 0;  // within the current pass
    int loops = 1;       // passes to play; -1 plays for ever
    int passesDone = 0;
    int lastWaypoint = -1;
    // Bumped each time the manager takes the state back for reuse, so handles to an earlier
    // tween in the same memory see it as gone.
    uint32_t generation = 0;
    size_t pathSegment = 1;  // where the last path step was, to search on from
    // Object::GoneCount when the target and link were last seen alive and not being destroyed.
    uint64_t aliveSeen = UINT64_MAX;
    Handle<Object> target;  // the object moved or scaled
    Handle<Object> link;
    std::vector<Vec3> points;      // path: start, then the given points
    std::vector<float> distances;  // path: distance from the start to each of `points`
    std::function<float(float)> curve;  // overrides `ease` when set
    std::function<void()> onUpdate;
    std::function<void(int)> onWaypoint;

    const void* targetKey = nullptr;  // for killing by target
    float fromValue = 0, toValue = 0;
    Vec3 from, to;
    std::function<void(float)> onValue;
    std::function<void()> onComplete;
    std::function<void()> action;  // a delayed call's own function, run before onComplete

    // Every kill goes through here, so the manager can tell when there is nothing to sweep.
    void MarkKilled() {
        killed = true;
        ++killCount_;
    }
    static uint64_t KillCount() { return killCount_; }

    bool Playing() const { return !killed && !finished && !paused; }
    // Moves the tween by `dt` seconds of its clock: applies the value and runs the callbacks.
    void Advance(double dt);
    // Jumps to the end of the last pass and runs the completion.
    void Complete();
    // Starts again from the first pass.
    void Restart();
    // Whether an object target or link has gone; kills the tween when it has.
    bool CheckAlive(bool& holdForLink);
    // Back to a fresh tween of the next generation, keeping the path buffers' memory; drops the
    // callbacks (and what they hold) now.
    void Recycle();

private:
    void Apply(float t);  // fraction of the current pass, before easing and direction
    void ApplyPath(float eased);
    void FinishPass();
    void EndAll();
    static inline uint64_t killCount_ = 0;
};

}  // namespace engine
