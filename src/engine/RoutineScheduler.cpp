#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace detail {
uint64_t CurrentFrame() {
    auto* e = Engine::TryGet();
    return e ? e->FrameCount() : 0;
}
uint64_t CurrentFixedCount() {
    auto* e = Engine::TryGet();
    return e ? e->FixedStepCount() : 0;
}
void FillTimeWait(WaitState& w, WaitKind kind, double seconds) {
    auto* e = Engine::TryGet();
    double now = !e ? 0 : kind == WaitKind::GameTime ? e->GameTime() : e->RealTime();
    w.kind = kind;
    w.until = now + seconds;
}
}  // namespace detail

bool RoutineHandle::IsRunning() const {
    auto* e = Engine::TryGet();
    return e && e->Routines().IsRunning(*this);
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    auto h = routine.Release();
    if (!h) return {};
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        slots_.emplace_back();
        links_.emplace_back();
    }
    Slot& s = slots_[index];
    s.h = h;
    links_[index].owner = owner;
    s.active = true;
    s.running = false;
    s.stopRequested = false;
    ++running_;
    if (owner) owner->routines_.push_back(index);
    RoutineHandle handle{index, s.generation};
    Resume(index, detail::CurrentFrame());  // the first step runs inside the start call
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    return h.generation != 0 && h.slot < slots_.size() && slots_[h.slot].active &&
           slots_[h.slot].generation == h.generation && !slots_[h.slot].stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (IsRunning(h)) StopIndex(h.slot);
}

void RoutineScheduler::StopIndex(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.active) return;
    if (s.running) {
        // It is on the stack right now: end it when it next waits, and let go of its owner,
        // which may be on its way out.
        s.stopRequested = true;
        Component*& owner = links_[index].owner;
        if (owner) std::erase(owner->routines_, index);
        owner = nullptr;
        return;
    }
    Finish(index);
}

void RoutineScheduler::StopAll() {
    for (uint32_t i = 0; i < slots_.size(); ++i) StopIndex(i);
}

bool RoutineScheduler::Ready(uint32_t index) const {
    const Slot& s = slots_[index];
    const Engine& e = Engine::Get();
    switch (s.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::GameTime: return e.GameTime() + 1e-6 >= s.until;
        case WaitKind::RealTime: return e.RealTime() + 1e-6 >= s.until;
        case WaitKind::Until: {
            const WaitExtras* x = s.h.promise().wait.extras;
            return !x || !x->predicate || x->predicate();
        }
        case WaitKind::While: {
            const WaitExtras* x = s.h.promise().wait.extras;
            return !x || !x->predicate || !x->predicate();
        }
        case WaitKind::FixedStep: return e.FixedStepCount() > links_[index].mark;
        case WaitKind::Routine: return !IsRunning(links_[index].other);
        case WaitKind::Operation: {
            const WaitExtras* x = s.h.promise().wait.extras;
            return !x || !x->operation || x->operation->IsDone();
        }
    }
    return true;
}

void RoutineScheduler::Park(uint32_t index) {
    Slot& s = slots_[index];
    const WaitState& w = s.h.promise().wait;
    s.kind = w.kind;
    if (s.kind == WaitKind::GameTime || s.kind == WaitKind::RealTime) s.until = w.until;
    else if (s.kind == WaitKind::FixedStep) links_[index].mark = w.mark;
    else if (s.kind == WaitKind::Routine) links_[index].other = w.Other();
}

void RoutineScheduler::Step(uint64_t frame) {
    const Engine& e = Engine::Get();
    const double game = e.GameTime() + 1e-6, real = e.RealTime() + 1e-6;
    const uint32_t n = uint32_t(slots_.size());
    for (uint32_t i = 0; i < n; ++i) {
        Slot& s = slots_[i];
        if (!s.active || s.running || s.lastStepFrame >= frame) continue;
        bool ready;
        switch (s.kind) {
            case WaitKind::None:
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::GameTime: ready = game >= s.until; break;
            case WaitKind::RealTime: ready = real >= s.until; break;
            default:
                try {
                    ready = Ready(i);
                } catch (const std::exception& ex) {
                    Log::Exception(std::string("Routine wait failed: ") + ex.what());
                    Finish(i);
                    continue;
                }
        }
        if (ready) Resume(i, frame);
    }
}

void RoutineScheduler::Resume(uint32_t index, uint64_t frame) {
    Slot& before = slots_[index];
    auto h = before.h;
    before.running = true;
    before.lastStepFrame = frame;
    auto& w = h.promise().wait;
    if (before.kind > WaitKind::RealTime && w.extras) {
        if (before.kind == WaitKind::Until || before.kind == WaitKind::While) w.extras->predicate = nullptr;
        else if (before.kind == WaitKind::Operation) w.extras->operation.reset();
    }
    w.kind = WaitKind::None;
    h.resume();
    Slot& s = slots_[index];  // the vector may have grown meanwhile
    s.running = false;
    if (h.promise().Failed()) [[unlikely]] {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(h.promise().wait.extras->error);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
        Component* o = links_[index].owner;
        std::string owner = o && o->ObjectPtr() ? o->Name() : std::string("?");
        Log::Exception("Exception in routine on '" + owner + "': " + what);
        Finish(index);
        return;
    }
    if (h.done() || s.stopRequested) Finish(index);
    else Park(index);
}

void RoutineScheduler::Finish(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.active) return;
    auto h = s.h;
    Component* owner = links_[index].owner;
    s.active = false;
    s.h = {};
    links_[index].owner = nullptr;
    s.stopRequested = false;
    s.kind = WaitKind::None;
    if (++s.generation == 0) s.generation = 1;
    --running_;
    free_.push_back(index);
    if (owner) std::erase(owner->routines_, index);
    if (h) h.destroy();  // last: the frame's destructors may start or stop other routines
}

}  // namespace engine
