#pragma once
#include "ui/PanelUIController.h"

// The drone prize popup.
// Members arrive with the work that needs them.
class DronePanel : public PanelUIController {
public:
    bool onGemReward = true;  // the prize is gems; false: plants
};
