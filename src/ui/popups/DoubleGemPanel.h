#pragma once
#include <vector>

#include "ui/PanelUIController.h"

// The free-gems popup (its amount can be doubled by one more video).
// Members arrive with the work that needs them.
class DoubleGemPanel : public PanelUIController {
public:
    // Opens the popup for `gem` gems. Placeholder until the popup is built: the amount is recorded.
    void SetupData(int gem) { setupCalls_.push_back(gem); }
    const std::vector<int>& SetupCalls() const { return setupCalls_; }

private:
    std::vector<int> setupCalls_;

public:
};
