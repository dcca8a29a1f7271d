#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "ui/popups/ClaimRewardPanel.h"

// The new-plant popup.
// Members arrive with the work that needs them.
class ClaimUnlockPlantPanel : public ClaimRewardPanel {
public:
    // Shows the new plant `level`; `action` runs when the popup closes. Placeholder until the
    // popup is built: the call is recorded.
    void SetupData(int level, std::function<void()> action) { setupCalls_.push_back({level, std::move(action)}); }
    struct SetupCall {
        int level;
        std::function<void()> action;
    };
    const std::vector<SetupCall>& SetupCalls() const { return setupCalls_; }

private:
    std::vector<SetupCall> setupCalls_;

public:
};
