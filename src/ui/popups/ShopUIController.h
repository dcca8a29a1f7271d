#pragma once
#include "ui/PanelUIController.h"

// The plant shop popup.
// Members arrive with the work that needs them.
class ShopUIController : public PanelUIController {
public:
};
