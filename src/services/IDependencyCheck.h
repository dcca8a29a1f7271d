#pragma once
#include <functional>

#include "services/DependencyStatus.h"

namespace services {

// Checks (and where it can, fixes) what the outside analytics service needs on the device.
// The answer comes back on a later frame, on the main thread.
class IDependencyCheck {
public:
    virtual ~IDependencyCheck() = default;
    virtual void CheckAndFixAsync(std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace services
