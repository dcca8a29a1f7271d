#pragma once
#include "ui/PanelUIController.h"

// Base of every popup that pays a gold amount.
// Members arrive with the work that needs them.
class ClaimRewardPanel : public PanelUIController {
public:
};
