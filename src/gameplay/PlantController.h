#pragma once
#include "foundation/ComponentCore.h"

// A pooled plant or pot on the board.
// Members arrive with the work that needs them.
class PlantController : public ComponentCore {
public:
    int Level = 0;  // 0-based plant level; -1 for a golden pot
};
