/*
 * Guards a deque with one mutex, held for the whole of each method. Single calls are therefore
 * atomic, but a sequence is not: a Count can be out of date by the time TakeUpTo runs.
 */
#include "sdk/EventQueue.h"

namespace Rova::Core {

void EventQueue::Enqueue(Models::EventItem item) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
}

// One lock covers the whole batch, so no other producer's event lands between its items.
void EventQueue::EnqueueAll(std::vector<Models::EventItem> items) {
    std::lock_guard lock(mutex_);
    for (auto& e : items) items_.push_back(std::move(e));
}

std::optional<Models::EventItem> EventQueue::TryDequeue() {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return std::nullopt;
    Models::EventItem e = std::move(items_.front());
    items_.pop_front();
    return e;
}

std::vector<Models::EventItem> EventQueue::TakeUpTo(size_t count) {
    std::lock_guard lock(mutex_);
    std::vector<Models::EventItem> out;
    out.reserve(std::min(count, items_.size()));
    // Stops at whichever runs out first; a count of zero takes nothing.
    while (count-- > 0 && !items_.empty()) {
        out.push_back(std::move(items_.front()));
        items_.pop_front();
    }
    return out;
}

size_t EventQueue::Count() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

std::vector<Models::EventItem> EventQueue::Snapshot() const {
    std::lock_guard lock(mutex_);
    return {items_.begin(), items_.end()};
}

void EventQueue::Clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
}

}  // namespace Rova::Core
