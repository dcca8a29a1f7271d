#include "ui/ClockProcess.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Object.h"

void ClockProcess::SetupData(int seconds, std::function<void()> callback) {
    Time = TimeStart = seconds;
    Callback = std::move(callback);
    if (!IsActiveAndEnabled()) {
        // A routine cannot start on a hidden clock; the callback would never come.
        engine::Log::Warning("[ClockProcess] " + GetObject().Name() + " is hidden; countdown not started");
        StopOneCoroutine(runTimerClock);
        return;
    }
    RestartCoroutine(runTimerClock, IUpdateTimer());
}

engine::Routine ClockProcess::IUpdateTimer() {
    while (Time > 0) {
        --Time;
        if (auto* prg = Prg.Get()) prg->SetFillAmount(TimeStart > 0 ? float(Time) / float(TimeStart) : 0.f);
        if (auto* txt = Txt.Get()) txt->SetText(std::to_string(Time));
        co_await engine::WaitGameSeconds(1);
    }
    // Last thing the routine does: the callback may restart the clock or give it back to its pool.
    if (auto done = Callback) done();
}

void ClockProcess::RemapReferences(const engine::CloneMap& map) {
    if (auto* p = Prg.Get()) Prg = map.Remap(p);
    if (auto* t = Txt.Get()) Txt = map.Remap(t);
}
