#pragma once
#include <vector>

#include "ui/popups/ClaimRewardPanel.h"

// The offline-earnings popup.
// Members arrive with the work that needs them.
class OfflineRewardPanel : public ClaimRewardPanel {
public:
    // Opens the popup offering `gold`. Placeholder until the popup is built: the offer is recorded.
    void SetupData(double gold) { setupCalls_.push_back(gold); }
    const std::vector<double>& SetupCalls() const { return setupCalls_; }

private:
    std::vector<double> setupCalls_;

public:
};
