/*
 * Lets a handle configure, control and query a tween state that it does not own. Each call
 * resolves the weak reference afresh, through Live when the tween must not be killed, or through
 * Lock when a killed one will still do. When neither finds a state, setters and controls do
 * nothing and queries return false or zero.
 */
#include "engine/Tween.h"

namespace engine {

std::shared_ptr<TweenState> Tween::Lock() const {
    auto s = state_.lock();
    // States are reused, so a live pointer is not enough: a handle made at generation 3 must not
    // touch a state now at 4.
    if (s && s->generation != generation_) s.reset();
    return s;
}

TweenState* Tween::Live() const {
    auto s = Lock();
    return s && !s->killed ? s.get() : nullptr;  // the manager keeps it alive
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* s = Live()) {
        s->ease = ease;
        // Drops a curve set earlier, so that choosing a named ease replaces it.
        s->curve = nullptr;
    }
    return *this;
}
Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (auto* s = Live()) s->curve = std::move(curve);
    return *this;
}
Tween& Tween::SetRealTime(bool realTime) {
    if (auto* s = Live()) s->realTime = realTime;
    return *this;
}
Tween& Tween::SetTimeScale(float scale) {
    // A negative factor becomes 0, so it holds the tween and cannot run it backwards.
    if (auto* s = Live()) s->timeScale = scale < 0 ? 0 : scale;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* s = Live()) {
        // Any negative count is stored as -1 (for ever) and 0 as a single pass: -5 gives -1, 0
        // gives 1, 3 stays 3.
        s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        s->loopType = type;
    }
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* s = Live()) s->autoKill = autoKill;
    return *this;
}
Tween& Tween::LinkTo(Object* obj, LinkMode mode) {
    if (auto* s = Live()) {
        // A null object removes the link.
        s->linked = obj != nullptr;
        s->link = obj;
        s->aliveSeen = UINT64_MAX;  // a new link is looked at on the next step
        s->linkMode = mode;
    }
    return *this;
}
Tween& Tween::SetTarget(const void* key) {
    if (auto* s = Live()) s->targetKey = key;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* s = Live()) s->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* s = Live()) s->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnWaypoint(std::function<void(int)> fn) {
    if (auto* s = Live()) s->onWaypoint = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    auto s = Lock();  // hold it: the completion may drop the manager's reference
    if (!s || s->killed) return;
    // Completion comes before the killed mark, and is skipped for a tween already finished, so it
    // is not completed twice.
    if (complete && !s->finished) s->Complete();
    s->MarkKilled();
}
void Tween::Pause() {
    if (auto* s = Live()) s->paused = true;
}
void Tween::Play() {
    if (auto* s = Live()) s->paused = false;
}
void Tween::Restart() {
    if (auto* s = Live()) s->Restart();
}

bool Tween::IsActive() const { return Live() != nullptr; }
bool Tween::IsPlaying() const {
    auto* s = Live();
    return s && s->Playing();
}
bool Tween::IsComplete() const {
    // Uses Lock, not Live: a killed tween still answers here until its state is let go or reused.
    // CompletedLoops works the same way.
    auto s = Lock();
    return s && s->finished;
}
float Tween::TimeScale() const {
    auto* s = Live();
    return s ? s->timeScale : 0.f;
}
double Tween::Duration() const {
    auto* s = Live();
    return s ? s->duration : 0.0;
}
double Tween::Elapsed() const {
    auto* s = Live();
    return s ? s->elapsed : 0.0;
}
int Tween::CompletedLoops() const {
    auto s = Lock();
    return s ? s->passesDone : 0;
}

}  // namespace engine
