#pragma once
#include "ui/PanelUIController.h"

// The rating popup.
// Members arrive with the work that needs them.
class RatePanel : public PanelUIController {
public:
};
