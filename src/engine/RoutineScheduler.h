#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;

// Runs the routines of every component; one slot per running routine, reused when it ends.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle h);
    void StopIndex(uint32_t index);
    bool IsRunning(RoutineHandle h) const;
    // Resumes every routine whose wait is over. Called once per frame.
    void Step(uint64_t frame);
    size_t RunningCount() const { return running_; }
    void StopAll();

private:
    // What a suspended routine waits for is copied here when it suspends, so a frame reads the
    // slots, not each routine's own frame; time waits sit in a queue per clock, by deadline.
    struct Slot {
        Routine::Handle h{};
        Component* owner = nullptr;
        uint32_t generation = 1;
        uint32_t waitStamp = 0;  // grows with every wait, so queued deadlines of earlier ones are skipped
        uint32_t dueStamp = 0;   // the wait that was found due this frame
        WaitKind kind = WaitKind::None;
        bool active = false;
        bool running = false;
        bool stopRequested = false;
        uint64_t lastStepFrame = 0;
        double until = 0;
        uint64_t mark = 0;
        RoutineHandle other;
        uint32_t bin = kNone;  // the clock list it is on
        uint32_t prevWait = kNone, nextWait = kNone;
    };
    static constexpr uint32_t kNone = UINT32_MAX;
    // Time waits of one clock by deadline: bins of 1/64 s over the next 16 s and one list beyond,
    // each a list linked through the slots, so filing and taking a wait never allocates.
    struct Clock {
        static constexpr int64_t kBinsPerSecond = 64, kBins = 1024;
        std::vector<uint32_t> heads = std::vector<uint32_t>(size_t(kBins) + 1, kNone);  // last: beyond
        int64_t base = 0;      // the earliest bin not yet emptied
        int64_t nextSweep = 0;  // when the list beyond is next looked through
        static int64_t Key(double t) {
            const double k = t * double(kBinsPerSecond);
            return k < 4e18 ? (k > -4e18 ? int64_t(std::floor(k)) : INT64_MIN / 2) : INT64_MAX / 2;
        }
    };
    bool Ready(Slot& s) const;
    void Resume(uint32_t index, uint64_t frame);
    void Finish(uint32_t index);
    void Park(uint32_t index);  // files the wait the routine just suspended on
    void Queue(Clock& clock, uint32_t index);  // onto the bin of its deadline
    void Link(Clock& clock, uint32_t index, uint32_t bin);
    void Unlink(uint32_t index);
    void TakeDue(Clock& clock, double now);
    void TakeBin(Clock& clock, uint32_t bin, double now, bool all);
    Clock& QueueOf(WaitKind kind) { return kind == WaitKind::GameTime ? gameWaits_ : realWaits_; }
    static bool IsTimeWait(WaitKind k) { return k == WaitKind::GameTime || k == WaitKind::RealTime; }

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    Clock gameWaits_, realWaits_;
    // One bit per slot: waits checked every frame (a frame, a predicate, an operation...), and
    // time waits found due this frame.
    std::vector<uint64_t> polled_, due_;
    size_t running_ = 0;
};

}  // namespace engine
