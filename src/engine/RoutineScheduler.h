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
    // Slots are kept as parallel arrays. A frame walks only the one-byte tags (and the deadline
    // of a slot waiting on a clock), so the part it scans for 10,000 routines stays in the near
    // cache; a routine's handle and frame are read only to resume it or to ask its predicate or
    // operation. Walking them all in order beats keeping the time waits in a deadline queue:
    // with many routines waking each frame the queue's bookkeeping and the jumps between slots
    // cost more than the slots it skips.
    enum Tag : uint8_t {
        kKindMask = 0x0f,
        kActive = 0x10,
        kRunning = 0x20,  // on the stack right now
        kStopRequested = 0x40,
        kFresh = 0x80,  // started this frame (links' startFrame): no second step in its frame
    };
    // The rest of a slot, read only by starts and stops and by the rarer waits.
    struct SlotLinks {
        Component* owner = nullptr;
        uint64_t mark = 0;
        RoutineHandle other;
        uint32_t generation = 1;
        uint64_t startFrame = 0;
    };
    static uint8_t ActiveTag(WaitKind k) { return uint8_t(kActive | uint8_t(k)); }
    bool Ready(uint32_t index) const;
    void Resume(uint32_t index);
    void AfterResume(uint32_t index);  // ends the routine, or notes what it now waits for
    void Finish(uint32_t index);
    void Park(uint32_t index);  // copies the wait the routine just suspended on

    std::vector<uint8_t> tags_;
    std::vector<double> until_;  // GameTime / RealTime deadlines
    std::vector<Routine::Handle> handles_;
    std::vector<SlotLinks> links_;
    std::vector<uint32_t> free_;
    size_t running_ = 0;
};

}  // namespace engine
