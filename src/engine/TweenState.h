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
    enum class Kind { Value, Call, Move, MoveLocal, Path, Scale };

    Kind kind = Kind::Value;
    // Bumped each time the manager takes the state back for reuse, so handles to an earlier
    // tween in the same memory see it as gone.
    uint32_t generation = 0;
    double duration = 0;
    double elapsed = 0;     // within the current pass
    int loops = 1;          // passes to play; -1 plays for ever
    int passesDone = 0;
    LoopType loopType = LoopType::Restart;
    bool backwards = false;  // the current pass of a ping-pong runs back

    Ease ease = Ease::OutQuad;
    std::function<float(float)> curve;  // overrides `ease` when set
    bool realTime = false;
    float timeScale = 1;

    bool autoKill = true;
    bool paused = false;
    bool finished = false;  // played to the end and kept (auto-kill off)
    bool killed = false;
    uint64_t createdFrame = 0;

    const void* targetKey = nullptr;  // for killing by target
    Handle<Object> target;            // the object moved or scaled
    bool hasObject = false;
    Handle<Object> link;
    bool linked = false;
    LinkMode linkMode = LinkMode::KillOnDestroy;

    float fromValue = 0, toValue = 0;
    Vec3 from, to;
    std::vector<Vec3> points;      // path: start, then the given points
    std::vector<float> distances;  // path: distance from the start to each of `points`
    int lastWaypoint = -1;
    size_t pathSegment = 1;  // where the last path step was, to search on from

    std::function<void(float)> onValue;
    std::function<void(int)> onWaypoint;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> action;  // a delayed call's own function, run before onComplete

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
};

}  // namespace engine
