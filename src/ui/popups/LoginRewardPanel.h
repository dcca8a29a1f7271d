#pragma once
#include "ui/PanelUIController.h"

// The daily login calendar popup.
// Members arrive with the work that needs them.
class LoginRewardPanel : public PanelUIController {
public:
};
