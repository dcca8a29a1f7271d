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
    struct Slot {
        Routine::Handle h{};
        Component* owner = nullptr;
        uint32_t generation = 1;
        uint64_t lastStepFrame = 0;
        bool active = false;
        bool running = false;
        bool stopRequested = false;
    };
    bool Ready(Slot& s) const;
    void Resume(uint32_t index);
    void Finish(uint32_t index);

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t running_ = 0;
};

}  // namespace engine
