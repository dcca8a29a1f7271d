#pragma once
#include <functional>
#include <string>

#include "services/TaskOutcome.h"

namespace services {

// Remote configuration of the outside analytics service: text values by key. A fetch brings
// the server's values down, an activation makes the fetched values the ones GetValue reads.
// Answers come back on a later frame, on the main thread.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // The active value of `key` as text; "" when the service holds none.
    virtual std::string GetValue(const std::string& key) const = 0;
    // Fetches unless the last fetch is younger than `cacheExpirationSeconds` (0: always fetch).
    virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskOutcome)> done) = 0;
    // Makes the fetched values active; `activated` is false when there was nothing new.
    virtual void ActivateAsync(std::function<void(TaskOutcome outcome, bool activated)> done) = 0;
};

}  // namespace services
