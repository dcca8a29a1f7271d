#pragma once
#include <functional>

// A clock the board shows over a plant and that calls back when its seconds have run out.
class CountdownClock {
public:
    virtual ~CountdownClock() = default;
    // Starts `seconds` afresh, replacing a running countdown; `done` runs when it ends.
    virtual void StartCountdown(int seconds, std::function<void()> done) = 0;

protected:
    CountdownClock() = default;
    CountdownClock(const CountdownClock&) = default;
    CountdownClock& operator=(const CountdownClock&) = default;
};
