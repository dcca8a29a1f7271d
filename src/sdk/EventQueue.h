#pragma once
#include <cstddef>
#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "sdk/EventItem.h"

namespace Rova::Core {

// The process-wide queue of analytics events waiting for the background loop. Producers may be
// on any thread; the loop, the pause save and the quit save take from it on the main thread.
// Unbounded, first in first out.
class EventQueue {
public:
    void Enqueue(Models::EventItem item);
    // Puts events back at the tail, in order, after any queued meanwhile.
    void EnqueueAll(std::vector<Models::EventItem> items);
    std::optional<Models::EventItem> TryDequeue();
    // Takes at most `count` events from the head.
    std::vector<Models::EventItem> TakeUpTo(size_t count);
    size_t Count() const;
    // A copy of what waits now, head first.
    std::vector<Models::EventItem> Snapshot() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<Models::EventItem> items_;
};

}  // namespace Rova::Core
