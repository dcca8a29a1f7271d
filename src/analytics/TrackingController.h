#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// Game-side tracking of player actions.
// Members arrive with the work that needs them.
class TrackingController : public engine::SceneSingleton<TrackingController, ComponentCore> {
public:
    // Event "spend_gem". Placeholder until tracking is built: the call is recorded.
    void LogSpendGem(const std::string& source, int amount) { spendGem.push_back({source, amount}); }
    std::vector<std::pair<std::string, int>> spendGem;

    // Event "earn_gem". Placeholder until tracking is built: the call is recorded.
    void LogEarnGem(const std::string& source, int amount) { earnGem.push_back({source, amount}); }
    std::vector<std::pair<std::string, int>> earnGem;
};
