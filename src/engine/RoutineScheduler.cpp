#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <bit>
#include <exception>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
void SetBit(std::vector<uint64_t>& bits, uint32_t i) { bits[i >> 6] |= uint64_t(1) << (i & 63); }
void ClearBit(std::vector<uint64_t>& bits, uint32_t i) { bits[i >> 6] &= ~(uint64_t(1) << (i & 63)); }
bool TestBit(const std::vector<uint64_t>& bits, uint32_t i) { return (bits[i >> 6] >> (i & 63)) & 1; }
}  // namespace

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
    w.mark = CurrentFrame();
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
        polled_.resize((slots_.size() + 63) / 64);
        due_.resize(polled_.size());
    }
    Slot& s = slots_[index];
    s.h = h;
    s.owner = owner;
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
        if (s.owner) std::erase(s.owner->routines_, index);
        s.owner = nullptr;
        return;
    }
    Finish(index);
}

void RoutineScheduler::StopAll() {
    for (uint32_t i = 0; i < slots_.size(); ++i) StopIndex(i);
}

bool RoutineScheduler::Ready(Slot& s) const {
    const Engine& e = Engine::Get();
    switch (s.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::GameTime: return e.GameTime() + 1e-6 >= s.until;
        case WaitKind::RealTime: return e.RealTime() + 1e-6 >= s.until;
        case WaitKind::Until: {
            auto& w = s.h.promise().wait;
            return !w.predicate || w.predicate();
        }
        case WaitKind::While: {
            auto& w = s.h.promise().wait;
            return !w.predicate || !w.predicate();
        }
        case WaitKind::FixedStep: return e.FixedStepCount() > s.mark;
        case WaitKind::Routine: return !IsRunning(s.other);
        case WaitKind::Operation: {
            auto& w = s.h.promise().wait;
            return !w.operation || w.operation->IsDone();
        }
    }
    return true;
}

void RoutineScheduler::Link(Clock& c, uint32_t index, uint32_t bin) {
    Slot& s = slots_[index];
    s.bin = bin;
    s.prevWait = kNone;
    s.nextWait = c.heads[bin];
    if (s.nextWait != kNone) slots_[s.nextWait].prevWait = index;
    c.heads[bin] = index;
}

void RoutineScheduler::Unlink(uint32_t index) {
    Slot& s = slots_[index];
    if (s.bin == kNone) return;
    Clock& c = QueueOf(s.kind);
    if (s.prevWait != kNone) slots_[s.prevWait].nextWait = s.nextWait;
    else c.heads[s.bin] = s.nextWait;
    if (s.nextWait != kNone) slots_[s.nextWait].prevWait = s.prevWait;
    s.bin = s.prevWait = s.nextWait = kNone;
}

void RoutineScheduler::Queue(Clock& c, uint32_t index) {
    const int64_t key = std::max(Clock::Key(slots_[index].until), c.base);
    Link(c, index, key - c.base < Clock::kBins ? uint32_t(key & (Clock::kBins - 1)) : uint32_t(Clock::kBins));
}

void RoutineScheduler::TakeBin(Clock& c, uint32_t bin, double now, bool all) {
    for (uint32_t i = c.heads[bin]; i != kNone;) {
        Slot& s = slots_[i];
        const uint32_t next = s.nextWait;
        if (all || now >= s.until) {
            Unlink(i);
            s.dueStamp = s.waitStamp;
            SetBit(due_, i);
        }
        i = next;
    }
}

void RoutineScheduler::TakeDue(Clock& c, double now) {
    const int64_t key = Clock::Key(now);
    while (c.base < key) {
        // Every bin before the one `now` falls in holds only deadlines that have come.
        if (key - c.base >= Clock::kBins) {
            for (uint32_t b = 0; b < uint32_t(Clock::kBins); ++b) TakeBin(c, b, now, true);
            c.base = key;
        } else {
            TakeBin(c, uint32_t(c.base & (Clock::kBins - 1)), now, true);
            ++c.base;
        }
        if (c.base >= c.nextSweep) {
            // Half a window on, bring in what now falls inside it (or is due already).
            c.nextSweep = c.base + Clock::kBins / 2;
            for (uint32_t i = c.heads[Clock::kBins]; i != kNone;) {
                const uint32_t next = slots_[i].nextWait;
                if (Clock::Key(slots_[i].until) - c.base < Clock::kBins) {
                    Unlink(i);
                    Queue(c, i);
                }
                i = next;
            }
        }
    }
    TakeBin(c, uint32_t(c.base & (Clock::kBins - 1)), now, false);
}

void RoutineScheduler::Park(uint32_t index) {
    Unlink(index);
    Slot& s = slots_[index];
    const WaitState& w = s.h.promise().wait;
    s.kind = w.kind;
    ++s.waitStamp;
    if (IsTimeWait(s.kind)) {
        s.until = w.until;
        ClearBit(polled_, index);
        Queue(QueueOf(s.kind), index);
        return;
    }
    if (s.kind == WaitKind::FixedStep) s.mark = w.mark;
    else if (s.kind == WaitKind::Routine) s.other = w.other;
    SetBit(polled_, index);
}

void RoutineScheduler::Step(uint64_t frame) {
    const uint32_t n = uint32_t(slots_.size());
    {
        const Engine& e = Engine::Get();
        TakeDue(gameWaits_, e.GameTime() + 1e-6);
        TakeDue(realWaits_, e.RealTime() + 1e-6);
    }
    // Slots in order, as if each were asked; only the polled and the due are.
    for (uint32_t i = 0; i < n;) {
        const uint32_t word = i >> 6;
        const uint64_t bits = (polled_[word] | due_[word]) & (~uint64_t(0) << (i & 63));
        if (!bits) {
            i = (word + 1) << 6;
            continue;
        }
        i = (word << 6) + uint32_t(std::countr_zero(bits));
        if (i >= n) break;
        const uint32_t index = i++;
        Slot& s = slots_[index];
        const bool due = TestBit(due_, index) && s.dueStamp == s.waitStamp;
        ClearBit(due_, index);
        if (!s.active || s.running || s.lastStepFrame >= frame) {
            if (due && s.active) Queue(QueueOf(s.kind), index);  // still due next frame
            continue;
        }
        bool ready;
        if (IsTimeWait(s.kind)) {
            ready = due;
        } else {
            try {
                ready = Ready(s);
            } catch (const std::exception& ex) {
                Log::Exception(std::string("Routine wait failed: ") + ex.what());
                Finish(index);
                continue;
            }
        }
        if (ready) Resume(index, frame);
    }
}

void RoutineScheduler::Resume(uint32_t index, uint64_t frame) {
    auto h = slots_[index].h;
    slots_[index].running = true;
    slots_[index].lastStepFrame = frame;
    auto& w = h.promise().wait;
    w.kind = WaitKind::None;
    if (w.predicate) w.predicate = nullptr;
    if (w.operation) w.operation.reset();
    h.resume();
    Slot& s = slots_[index];  // the vector may have grown meanwhile
    s.running = false;
    if (h.promise().error) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
        std::string owner = s.owner && s.owner->ObjectPtr() ? s.owner->Name() : std::string("?");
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
    Component* owner = s.owner;
    s.active = false;
    s.h = {};
    s.owner = nullptr;
    s.stopRequested = false;
    Unlink(index);
    s.kind = WaitKind::None;
    ++s.waitStamp;
    ClearBit(polled_, index);
    ClearBit(due_, index);
    if (++s.generation == 0) s.generation = 1;
    --running_;
    free_.push_back(index);
    if (owner) std::erase(owner->routines_, index);
    if (h) h.destroy();  // last: the frame's destructors may start or stop other routines
}

}  // namespace engine
