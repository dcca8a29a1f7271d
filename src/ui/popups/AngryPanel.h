#pragma once
#include "ui/PanelUIController.h"

// The angry-plants booster popup.
// Members arrive with the work that needs them.
class AngryPanel : public PanelUIController {
public:
    static constexpr int SkillId = 100008;  // adds seconds to the time and the cap
    int sec = 0;       // seconds added by one purchase; 0 until first computed
    int totalsec = 0;  // cap of the booster time
    // Recomputes `sec` and `totalsec` from the booster table and the skill (counted).
    void CreateValue();
    // Refreshes the heads-up booster time text. Placeholder: counted.
    void OnTextChange() { ++onTextChangeCalls_; }
    int CreateValueCalls() const { return createValueCalls_; }
    int OnTextChangeCalls() const { return onTextChangeCalls_; }

private:
    int createValueCalls_ = 0, onTextChangeCalls_ = 0;

public:
};
