#pragma once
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

private:
    int reOpenCalls_ = 0;
};
