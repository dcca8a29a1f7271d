#include "services/LocalAttribution.h"

#include "services/ServiceDispatch.h"

namespace services {

void LocalAttribution::GetAdidAsync(std::function<void(const std::string&)> done) {
    ++adidRequests_;
    if (!done) return;
    ServiceDispatch::Deliver(
        delay_, [this, done = std::move(done)] { done(starts_ > 0 ? adid_ : std::string()); }, life_);
}

}  // namespace services
