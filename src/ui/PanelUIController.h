#pragma once
#include "foundation/ComponentCore.h"

// Base of every popup: open, close, the back stack and the pause of game time while open.
// Members arrive with the work that needs them.
class PanelUIController : public ComponentCore {
public:
};
