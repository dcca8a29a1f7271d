#pragma once
#include <functional>
#include <memory>

#include "engine/Routine.h"

namespace engine {
class Component;
}

// Runs a piece of work again and again with a pause between runs, as a routine of the component
// that starts it; runs never overlap (the busy flag is the one slot). The pause is real time and
// is read afresh before every wait. A stop ends a pending wait at once and lets a running cycle
// finish, after which no further cycle starts.
class ScheduledTaskRunnerService {
public:
    using Work = std::function<engine::Routine()>;

    explicit ScheduledTaskRunnerService(int delayMilliseconds);

    // Starts the loop on `owner`; the first run starts at once.
    void StartAsync(engine::Component& owner, Work doWorkAsync);
    void RequestStop();
    // An interval of 0 or less keeps the previous one.
    void SetDelayMiliseconds(int delayMilliseconds);
    int DelayMilliseconds() const { return state_->delayMilliseconds; }
    bool IsBusy() const { return state_->busy; }
    bool IsStopped() const { return state_->stop; }

private:
    struct State {
        int delayMilliseconds = 5000;
        bool busy = false;
        bool stop = false;
    };
    static engine::Routine Loop(engine::Component* owner, std::shared_ptr<State> state, Work work);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};
