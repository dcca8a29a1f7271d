/*
 * Counts each check and answers with status_ as it stands at delivery, so it can be changed
 * meanwhile.
 */
#include "services/LocalDependencyCheck.h"

#include "services/ServiceDispatch.h"

namespace services {

void LocalDependencyCheck::CheckAndFixAsync(std::function<void(DependencyStatus)> done) {
    ++checks_;
    if (!answers_ || !done) return;
    ServiceDispatch::Deliver(delay_, [this, done = std::move(done)] { done(status_); }, life_);
}

}  // namespace services
