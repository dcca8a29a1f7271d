#pragma once
#include "ui/PanelUIController.h"

// The lab research popup.
// Members arrive with the work that needs them.
class LabResearchPanel : public PanelUIController {
public:
    // Refreshes the header and both cards; the cards return a finished line to idle.
    // Placeholder until the popup is built: only counted.
    void OnUpdate() { ++onUpdateCalls_; }
    int OnUpdateCalls() const { return onUpdateCalls_; }

private:
    int onUpdateCalls_ = 0;

public:
};
