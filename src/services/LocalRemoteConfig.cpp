/*
 * Values pass through three maps: a fetch copies server_ to fetched_, an activation copies
 * fetched_ to active_, and GetValue reads active_ alone. Fetch and activation answer on a later
 * frame, so activate after the fetch has reported.
 */
#include "services/LocalRemoteConfig.h"

#include "engine/Engine.h"
#include "services/ServiceDispatch.h"

namespace services {

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
    // Logged even when the key is missing, which returns an empty string.
    readKeys_.push_back(key);
    auto it = active_.find(key);
    return it == active_.end() ? std::string() : it->second;
}

void LocalRemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(TaskOutcome)> done) {
    ++fetchCount_;
    lastCacheExpiration_ = cacheExpirationSeconds;
    ServiceDispatch::Deliver(
        delay_,
        [this, cacheExpirationSeconds, done = std::move(done)] {
            // The server is read when the answer arrives, so a test may change it meanwhile.
            if (fetchOutcome_ == TaskOutcome::Completed) {
                double now = engine::Engine::Get().RealTime();
                // With an expiration of 3600, a fetch 100 s after the last real one copies nothing
                // yet still reports Completed. An expiration of 0 skips the cache.
                bool cached = everFetched_ && cacheExpirationSeconds > 0 &&
                              now - lastFetchRealTime_ < cacheExpirationSeconds;
                if (!cached) {
                    fetched_ = server_;
                    hasFetched_ = true;
                    everFetched_ = true;
                    lastFetchRealTime_ = now;
                }
            }
            if (done) done(fetchOutcome_);
        },
        life_);
}

void LocalRemoteConfig::ActivateAsync(std::function<void(TaskOutcome, bool)> done) {
    ++activateCount_;
    ServiceDispatch::Deliver(
        delay_,
        [this, done = std::move(done)] {
            bool activated = false;
            // A second activation without a new fetch between them reports Completed with false.
            if (activateOutcome_ == TaskOutcome::Completed && hasFetched_) {
                active_ = fetched_;  // activation replaces the active set whole
                hasFetched_ = false;
                activated = true;
            }
            if (done) done(activateOutcome_, activated);
        },
        life_);
}

}  // namespace services
