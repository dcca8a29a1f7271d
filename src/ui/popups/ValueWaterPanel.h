#pragma once
#include "ui/PanelUIController.h"

// The popup that sells water for gems.
// Members arrive with the work that needs them.
class ValueWaterPanel : public PanelUIController {
public:
};
