#pragma once
#include <vector>

#include "ui/PanelUIController.h"

// The stage-won popup.
// Members arrive with the work that needs them.
class ClaimWinPanel : public PanelUIController {
public:
    // Re-opens the popup when it is the top of the back stack again. Placeholder until the popup
    // is built: the base open, counted.
    virtual void OnReOpen() {
        ++reOpenCalls_;
        OnOpen();
    }
    int ReOpenCalls() const { return reOpenCalls_; }

    // Opens the popup for a won stage (0-based) offering `reward` gold. Placeholder until the
    // popup is built: the calls are kept.
    struct SetupCall {
        double reward = 0;
        int stage = 0;
    };
    virtual void SetupData(double reward, int stage) { setupCalls_.push_back({reward, stage}); }
    const std::vector<SetupCall>& SetupCalls() const { return setupCalls_; }
    // Goes on with the won-stage sequence (achievements, rate, next popups). Placeholder: counted.
    virtual void CheckAchie() { ++checkAchieCalls_; }
    int CheckAchieCalls() const { return checkAchieCalls_; }

private:
    int reOpenCalls_ = 0;
    std::vector<SetupCall> setupCalls_;
    int checkAchieCalls_ = 0;
};
