#include "foundation/ActionQueue.h"

void ActionQueue::Enqueue(Action action) {
    if (action) actions_.push_back(std::move(action));
}

void ActionQueue::EnqueueFirst(Action action) {
    if (action) actions_.push_front(std::move(action));
}

void ActionQueue::RunAll() {
    if (isRunning_ || actions_.empty()) return;
    isRunning_ = true;
    RunNext();
}

void ActionQueue::RunNext() {
    if (actions_.empty()) {
        isRunning_ = false;
        return;
    }
    // Off the list before the call: the callback may clear the queue or run the next one.
    Action next = std::move(actions_.front());
    actions_.pop_front();
    next();
}

void ActionQueue::Clear() {
    actions_.clear();
    isRunning_ = false;
}
