#pragma once
#include "ui/PanelUIController.h"

// The chapter-unlocked popup.
// Members arrive with the work that needs them.
class UnlockChapterPanel : public PanelUIController {
public:
};
