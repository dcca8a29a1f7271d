#pragma once
#include <functional>
#include <memory>

#include "services/ServiceDelay.h"

namespace services {

// Hands a stand-in's answer back on a later frame of the current engine, the way an outside
// service's continuation comes back to the main thread.
class ServiceDispatch {
public:
    // Runs `fn` after `delay`, unless `alive` has expired by then (the service was replaced or
    // destroyed). Without a running engine the answer is dropped with a log line.
    static void Deliver(const ServiceDelay& delay, std::function<void()> fn, std::weak_ptr<const void> alive);
};

}  // namespace services
