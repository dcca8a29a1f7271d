#pragma once
#include <vector>

#include "ui/popups/ClaimRewardPanel.h"

// The stage-lost popup.
// Members arrive with the work that needs them.
class ClaimLosePanel : public ClaimRewardPanel {
public:
    // Opens the popup for a lost last wave, offering `gold` (the highest plant's price).
    // Placeholder until the popup is built: the offers are kept.
    virtual void SetupData(double gold) { setupCalls_.push_back(gold); }
    const std::vector<double>& SetupCalls() const { return setupCalls_; }

private:
    std::vector<double> setupCalls_;

public:
};
