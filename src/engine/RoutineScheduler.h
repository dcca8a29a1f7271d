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
    // slots in order, one cache line each, and touches a routine's own frame only to resume it
    // (or to ask its predicate or operation).
    struct alignas(64) Slot {
        // What a frame reads first, together; a slot fills one cache line.
        Routine::Handle h{};
        uint64_t lastStepFrame = 0;
        double until = 0;
        WaitKind kind = WaitKind::None;
        bool active = false;
        bool running = false;
        bool stopRequested = false;
        uint32_t generation = 1;
        Component* owner = nullptr;
        uint64_t mark = 0;
        RoutineHandle other;
    };
    bool Ready(Slot& s) const;
    void Resume(uint32_t index, uint64_t frame);
    void Finish(uint32_t index);
    void Park(uint32_t index);  // copies the wait the routine just suspended on

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t running_ = 0;
};

}  // namespace engine
