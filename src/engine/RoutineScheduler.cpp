/*
 * Drives coroutines through slots in parallel arrays: Start takes a frame over and runs its first
 * step at once, Step resumes the slots whose wait is over, and Finish frees a slot and destroys
 * its frame. After a resume, the routine either ends or has its new wait copied into the arrays by
 * Park, so the scan can test frame and clock waits without touching the coroutine frame. A handle
 * pairs a slot with a generation that Finish raises, so an old handle doesn't match a later
 * routine in the same slot.
 */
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
// Turns a duration into a deadline on the chosen clock, so later checks only compare: at GameTime
// 12.0, a wait of 0.5 gives 12.5. Without an engine the clock counts as 0.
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
        // A new slot grows all four arrays together, so one index fits them all.
        index = uint32_t(tags_.size());
        tags_.push_back(0);
        until_.push_back(0);
        handles_.emplace_back();
        links_.emplace_back();
    }
    handles_[index] = h;
    links_[index].owner = owner;
    tags_[index] = ActiveTag(WaitKind::None);
    ++running_;
    if (owner) owner->routines_.push_back(index);
    // Taken before the first step: if the routine ends inside it, this handle already reads as not
    // running.
    RoutineHandle handle{index, links_[index].generation};
    const uint64_t frame = detail::CurrentFrame();
    Resume(index);  // the first step runs inside the start call
    // Its step for this frame is done: the frame's scan, if still to come, passes it by.
    if ((tags_[index] & kActive) && links_[index].generation == handle.generation) {
        // The slot may have been freed during Resume and taken by another routine, hence the
        // generation check before marking it.
        tags_[index] |= kFresh;
        links_[index].startFrame = frame;
    }
    return handle;
}

// A routine asked to stop counts as ended even while it is still on the stack, so routines waiting
// on it may go on.
bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    return h.generation != 0 && h.slot < tags_.size() &&
           (tags_[h.slot] & (kActive | kStopRequested)) == kActive && links_[h.slot].generation == h.generation;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (IsRunning(h)) StopIndex(h.slot);
}

void RoutineScheduler::StopIndex(uint32_t index) {
    uint8_t& tag = tags_[index];
    if (!(tag & kActive)) return;
    if (tag & kRunning) {
        // It is on the stack right now: end it when it next waits, and let go of its owner,
        // which may be on its way out.
        tag |= kStopRequested;
        // With the owner cleared here, the later Finish doesn't touch a component that may be gone
        // by then.
        Component*& owner = links_[index].owner;
        if (owner) std::erase(owner->routines_, index);
        owner = nullptr;
        return;
    }
    Finish(index);
}

void RoutineScheduler::StopAll() {
    for (uint32_t i = 0; i < tags_.size(); ++i) StopIndex(i);
}

bool RoutineScheduler::Ready(uint32_t index) const {
    const Engine& e = Engine::Get();
    switch (WaitKind(tags_[index] & kKindMask)) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        // The slack absorbs rounding in the clock sums: a deadline of 2.0 passes at 1.9999995.
        case WaitKind::GameTime: return e.GameTime() + 1e-6 >= until_[index];
        case WaitKind::RealTime: return e.RealTime() + 1e-6 >= until_[index];
        case WaitKind::Until: {
            const WaitExtras* x = handles_[index].promise().wait.extras;
            // A wait without a predicate is over at once, for While as well as Until, so the
            // routine can't hang on it.
            return !x || !x->predicate || x->predicate();
        }
        case WaitKind::While: {
            const WaitExtras* x = handles_[index].promise().wait.extras;
            return !x || !x->predicate || !x->predicate();
        }
        case WaitKind::FixedStep: return e.FixedStepCount() > links_[index].mark;
        case WaitKind::Routine: return !IsRunning(links_[index].other);
        case WaitKind::Operation: {
            const WaitExtras* x = handles_[index].promise().wait.extras;
            return !x || !x->operation || x->operation->IsDone();
        }
    }
    return true;
}

// Replaces the whole tag, which also drops the flags of the last step. Predicates and operations
// aren't copied; Ready reads those from the coroutine frame.
void RoutineScheduler::Park(uint32_t index) {
    const WaitState& w = handles_[index].promise().wait;
    const WaitKind kind = w.kind;
    tags_[index] = ActiveTag(kind);
    if (kind == WaitKind::GameTime || kind == WaitKind::RealTime) until_[index] = w.until;
    else if (kind == WaitKind::FixedStep) links_[index].mark = w.mark;
    else if (kind == WaitKind::Routine) links_[index].other = w.Other();
}

void RoutineScheduler::Step(uint64_t frame) {
    const Engine& e = Engine::Get();
    const double game = e.GameTime() + 1e-6, real = e.RealTime() + 1e-6;
    // Slots appended during the scan lie past n; their routines have already had their first step
    // in Start.
    const uint32_t n = uint32_t(tags_.size());
    for (uint32_t i = 0; i < n; ++i) {
        uint8_t tag = tags_[i];
        if (tag & kFresh) [[unlikely]] {
            // With startFrame 8 the slot is passed by in frame 8 and scanned in 9, where the flag
            // is dropped so that the exact tag comparisons below can match.
            if (links_[i].startFrame >= frame) continue;
            tag &= uint8_t(~kFresh);
            tags_[i] = tag;
        }
        bool ready;
        // Comparing the whole byte means a free, running or stopping slot fails these clock and
        // frame tests without a separate check.
        if (tag == ActiveTag(WaitKind::NextFrame)) ready = true;
        else if (tag == ActiveTag(WaitKind::GameTime)) ready = game >= until_[i];
        else if (tag == ActiveTag(WaitKind::RealTime)) ready = real >= until_[i];
        else if ((tag & (kActive | kRunning)) != kActive) continue;
        else if (tag == ActiveTag(WaitKind::None)) ready = true;
        else {
            try {
                // A predicate is foreign code; if it throws a std::exception, only its own routine
                // ends and the scan goes on.
                ready = Ready(i);
            } catch (const std::exception& ex) {
                Log::Exception(std::string("Routine wait failed: ") + ex.what());
                Finish(i);
                continue;
            }
        }
        if (!ready) continue;
        if (WaitKind(tag & kKindMask) == WaitKind::None || WaitKind(tag & kKindMask) > WaitKind::RealTime) {
            Resume(i);
            continue;
        }
        // The common case, kept inline: a routine back from a frame or clock wait that has
        // nothing of its wait to let go of.
        const Routine::Handle h = handles_[i];
        WaitState& w = h.promise().wait;
        tags_[i] = uint8_t(tag | kRunning);
        // Cleared first, so a routine that ends or throws doesn't leave its old kind behind to be
        // taken for a new wait.
        w.kind = WaitKind::None;
        h.resume();
        uint8_t& after = tags_[i];  // the arrays may have grown meanwhile
        const WaitKind kind = w.kind;
        // Waiting again on a frame or a clock means it neither ended nor failed.
        if (uint8_t(uint8_t(kind) - uint8_t(WaitKind::NextFrame)) <= 2 && !(after & kStopRequested)) [[likely]] {
            after = ActiveTag(kind);
            if (kind != WaitKind::NextFrame) until_[i] = w.until;
        } else {
            AfterResume(i);
        }
    }
}

void RoutineScheduler::Resume(uint32_t index) {
    // Copied by value: the routine may start others, which can grow the arrays and move their
    // elements.
    auto h = handles_[index];
    const uint8_t tag = tags_[index];
    const WaitKind before = WaitKind(tag & kKindMask);
    tags_[index] = uint8_t(tag | kRunning);
    auto& w = h.promise().wait;
    if (before > WaitKind::RealTime && w.extras) {
        // Let go of the finished wait's predicate or operation before resuming, so what it holds
        // doesn't live on until the next wait. The extras object itself stays with the frame.
        if (before == WaitKind::Until || before == WaitKind::While) w.extras->predicate = nullptr;
        else if (before == WaitKind::Operation) w.extras->operation.reset();
    }
    w.kind = WaitKind::None;
    h.resume();
    AfterResume(index);
}

void RoutineScheduler::AfterResume(uint32_t index) {
    const auto h = handles_[index];
    uint8_t& tag = tags_[index];
    tag &= uint8_t(~kRunning);
    if (h.promise().Failed()) [[unlikely]] {
        // Kept as the message when what was thrown isn't a std::exception.
        std::string what = "unknown error";
        try {
            std::rethrow_exception(h.promise().wait.extras->error);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
        Component* o = links_[index].owner;
        // The owner is also null after a stop requested during this step, so the log then shows
        // "?".
        std::string owner = o && o->ObjectPtr() ? o->Name() : std::string("?");
        Log::Exception("Exception in routine on '" + owner + "': " + what);
        Finish(index);
        return;
    }
    // A requested stop takes effect here, at the first suspension after it, whatever the routine
    // meant to wait for.
    if (h.done() || (tag & kStopRequested)) Finish(index);
    else Park(index);
}

void RoutineScheduler::Finish(uint32_t index) {
    // Makes a second call for the same slot harmless; otherwise its index would enter free_ twice.
    if (!(tags_[index] & kActive)) return;
    auto h = handles_[index];
    SlotLinks& l = links_[index];
    Component* owner = l.owner;
    tags_[index] = 0;
    handles_[index] = {};
    l.owner = nullptr;
    // Generation 0 stands for no routine in IsRunning, so the count skips it when it wraps.
    if (++l.generation == 0) l.generation = 1;
    --running_;
    free_.push_back(index);
    if (owner) std::erase(owner->routines_, index);
    if (h) h.destroy();  // last: the frame's destructors may start or stop other routines
}

}  // namespace engine
