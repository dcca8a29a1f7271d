/*
 * Repeats a piece of work on a component, with a pause after each run. The loop and the service
 * object share one state block, through which stop requests and new delays reach a loop already
 * running.
 */
#include "sdk/ScheduledTaskRunnerService.h"

#include "engine/Component.h"
#include "engine/Time.h"

ScheduledTaskRunnerService::ScheduledTaskRunnerService(int delayMilliseconds) {
    if (delayMilliseconds > 0) state_->delayMilliseconds = delayMilliseconds;
}

void ScheduledTaskRunnerService::SetDelayMiliseconds(int delayMilliseconds) {
    if (delayMilliseconds > 0) state_->delayMilliseconds = delayMilliseconds;
}

void ScheduledTaskRunnerService::StartAsync(engine::Component& owner, Work doWorkAsync) {
    state_->stop = false;
    owner.StartCoroutine(Loop(&owner, state_, std::move(doWorkAsync)));
}

void ScheduledTaskRunnerService::RequestStop() { state_->stop = true; }

// Holds the state by shared pointer, so the loop can outlive the service object that started it.
engine::Routine ScheduledTaskRunnerService::Loop(engine::Component* owner, std::shared_ptr<State> state, Work work) {
    while (!state->stop) {
        if (!state->busy && work) {
            state->busy = true;
            engine::RoutineHandle run = owner->StartCoroutine(work());
            co_await engine::WaitRoutine(run);
            state->busy = false;
        }
        if (state->stop) break;
        // Dividing by 1000.0 keeps fractions: 2500 ms gives 2.5 s. The deadline is fixed here, so
        // a delay changed during the wait counts from the next one.
        const double until = engine::Time::RealTime() + state->delayMilliseconds / 1000.0;
        auto waited = [state, until] { return state->stop || engine::Time::RealTime() >= until; };
        co_await engine::WaitUntil(waited);
    }
}
