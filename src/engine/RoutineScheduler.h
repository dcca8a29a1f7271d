#pragma once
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
    // slots in order, two to a cache line, and touches a routine's own frame only to resume it
    // (or to ask its predicate or operation). Walking them all in order beats keeping the time
    // waits in a deadline queue: with many routines waking each frame the queue's bookkeeping
    // and the jumps between slots cost more than the slots it skips.
    struct alignas(32) Slot {
        Routine::Handle h{};
        uint64_t lastStepFrame = 0;
        double until = 0;
        uint32_t generation = 1;
        WaitKind kind = WaitKind::None;
        bool active = false;
        bool running = false;
        bool stopRequested = false;
    };
    // The rest of a slot, read only by starts and stops and by the rarer waits.
    struct SlotLinks {
        Component* owner = nullptr;
        uint64_t mark = 0;
        RoutineHandle other;
    };
    bool Ready(uint32_t index) const;
    void Resume(uint32_t index, uint64_t frame);
    void Finish(uint32_t index);
    void Park(uint32_t index);  // copies the wait the routine just suspended on

    std::vector<Slot> slots_;
    std::vector<SlotLinks> links_;
    std::vector<uint32_t> free_;
    size_t running_ = 0;
};

}  // namespace engine
