#pragma once
#include "ui/PanelUIController.h"

// The settings popup.
// Members arrive with the work that needs them.
class SettingPanel : public PanelUIController {
public:
};
