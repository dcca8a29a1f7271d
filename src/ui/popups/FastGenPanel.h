#pragma once
#include "ui/PanelUIController.h"

// The fast-generation booster popup.
// Members arrive with the work that needs them.
class FastGenPanel : public PanelUIController {
public:
    static constexpr int SkillId = 100007;  // adds seconds to the time and the cap
    int sec = 0;       // seconds added by one purchase; 0 until first computed
    int totalsec = 0;  // cap of the booster time
    // Recomputes `sec` and `totalsec` from the booster table and the skill (counted).
    void CreateValue();
    // One more purchase while the booster runs: the saved time grows by `sec`.
    void AddFastGenTime();
    // Refreshes the popup's time text and bar. Placeholder until the popup is built: counted.
    void OnTextChange() { ++onTextChangeCalls_; }
    int CreateValueCalls() const { return createValueCalls_; }
    int OnTextChangeCalls() const { return onTextChangeCalls_; }

private:
    int createValueCalls_ = 0, onTextChangeCalls_ = 0;

public:
};
