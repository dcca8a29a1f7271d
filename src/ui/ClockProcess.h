#pragma once
#include <functional>
#include <utility>

#include "engine/CloneMap.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "foundation/ComponentCore.h"
#include "gameplay/CountdownClock.h"

// The countdown clock over a plant (a golden pot's opening): whole seconds of game time, a
// draining fill and the seconds left. One countdown at a time; hiding the clock stops it.
class ClockProcess : public ComponentCore, public CountdownClock {
public:
    ClockProcess() = default;
    // A copy (a pooled clock) starts idle.
    ClockProcess(const ClockProcess& o) : ComponentCore(o), CountdownClock(o), Prg(o.Prg), Txt(o.Txt) {}

    engine::Handle<engine::Image> Prg;
    engine::Handle<engine::Text> Txt;
    int Time = 0;       // seconds left
    int TimeStart = 0;  // seconds at the start
    std::function<void()> Callback;
    engine::RoutineHandle runTimerClock;

    // Starts `seconds` afresh, replacing a running countdown. The first second is taken at once,
    // so 7 shows 6 now and `callback` runs 7 s of game time later; 0 or less runs it at once.
    void SetupData(int seconds, std::function<void()> callback);
    void StartCountdown(int seconds, std::function<void()> done) override { SetupData(seconds, std::move(done)); }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine IUpdateTimer();
};
