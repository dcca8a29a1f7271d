#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/IRemoteConfig.h"
#include "services/ServiceDelay.h"

namespace services {

// In-process remote configuration. Tests script the server's values, the values already held
// from an earlier run, the outcome of fetch and activation and how long they take.
class LocalRemoteConfig : public IRemoteConfig {
public:
    std::string GetValue(const std::string& key) const override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskOutcome)> done) override;
    void ActivateAsync(std::function<void(TaskOutcome, bool)> done) override;

    // ---- scripting
    // What the server holds; a fetch then an activation bring it into GetValue.
    void SetServerValue(const std::string& key, std::string value) { server_[key] = std::move(value); }
    void RemoveServerValue(const std::string& key) { server_.erase(key); }
    // Values already active, as if left by an earlier run.
    void SetActiveValue(const std::string& key, std::string value) { active_[key] = std::move(value); }
    void RemoveActiveValue(const std::string& key) { active_.erase(key); }
    void SetFetchOutcome(TaskOutcome o) { fetchOutcome_ = o; }
    void SetActivateOutcome(TaskOutcome o) { activateOutcome_ = o; }
    void SetDelay(ServiceDelay d) { delay_ = d; }

    // ---- call log
    int FetchCount() const { return fetchCount_; }
    double LastCacheExpiration() const { return lastCacheExpiration_; }
    int ActivateCount() const { return activateCount_; }
    // Keys asked for through GetValue, in order.
    const std::vector<std::string>& ReadKeys() const { return readKeys_; }
    void ClearReadKeys() { readKeys_.clear(); }

private:
    std::map<std::string, std::string> server_, fetched_, active_;
    TaskOutcome fetchOutcome_ = TaskOutcome::Completed;
    TaskOutcome activateOutcome_ = TaskOutcome::Completed;
    ServiceDelay delay_;
    bool hasFetched_ = false;      // fetched_ holds values not yet activated
    bool everFetched_ = false;
    double lastFetchRealTime_ = 0;
    int fetchCount_ = 0, activateCount_ = 0;
    double lastCacheExpiration_ = -1;
    mutable std::vector<std::string> readKeys_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace services
