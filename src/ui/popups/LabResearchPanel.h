#pragma once
#include "ui/PanelUIController.h"

// The lab research popup.
// Members arrive with the work that needs them.
class LabResearchPanel : public PanelUIController {
public:
};
