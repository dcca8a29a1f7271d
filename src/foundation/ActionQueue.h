#pragma once
#include <cstddef>
#include <functional>
#include <list>

// A queue of callbacks run one after another: each callback calls RunNext() when its work is done.
class ActionQueue {
public:
    using Action = std::function<void()>;

    void Enqueue(Action action);       // an empty callback is ignored
    void EnqueueFirst(Action action);  // an empty callback is ignored
    // Starts the queue unless it already runs or is empty.
    void RunAll();
    // Takes the first callback off and calls it; an empty queue stops running.
    void RunNext();
    void Clear();

    size_t Count() const { return actions_.size(); }
    bool IsRunning() const { return isRunning_; }

private:
    std::list<Action> actions_;
    bool isRunning_ = false;
};
