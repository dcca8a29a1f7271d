#pragma once
#include "ui/PanelUIController.h"

// The chapter map popup.
// Members arrive with the work that needs them.
class MapSelectPanel : public PanelUIController {
public:
};
