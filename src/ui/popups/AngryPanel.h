#pragma once
#include "ui/PanelUIController.h"

// The angry-plants booster popup.
// Members arrive with the work that needs them.
class AngryPanel : public PanelUIController {
public:
    // Recomputes the seconds per use and the time cap (skills change them). Placeholder until
    // the popup is built: counted.
    void CreateValue() { ++createValueCalls_; }
    // Refreshes the heads-up booster time text. Placeholder: counted.
    void OnTextChange() { ++onTextChangeCalls_; }
    int CreateValueCalls() const { return createValueCalls_; }
    int OnTextChangeCalls() const { return onTextChangeCalls_; }

private:
    int createValueCalls_ = 0, onTextChangeCalls_ = 0;

public:
};
