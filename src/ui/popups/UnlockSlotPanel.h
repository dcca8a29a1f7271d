#pragma once
#include "ui/PanelUIController.h"

// The board-slot unlock popup.
// Members arrive with the work that needs them.
class UnlockSlotPanel : public PanelUIController {
public:
};
