#pragma once
#include "ui/popups/ClaimRewardPanel.h"

// The stage-lost popup.
// Members arrive with the work that needs them.
class ClaimLosePanel : public ClaimRewardPanel {
public:
};
