#pragma once
#include "ui/PanelUIController.h"

// The fast-generation booster popup.
// Members arrive with the work that needs them.
class FastGenPanel : public PanelUIController {
public:
    // Recomputes the seconds per use and the time cap (skills change them). Placeholder until
    // the popup is built: counted.
    void CreateValue() { ++createValueCalls_; }
    int CreateValueCalls() const { return createValueCalls_; }

private:
    int createValueCalls_ = 0;

public:
};
