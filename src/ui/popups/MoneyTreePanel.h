#pragma once
#include "ui/PanelUIController.h"

// The money tree popup.
// Members arrive with the work that needs them.
class MoneyTreePanel : public PanelUIController {
public:
};
