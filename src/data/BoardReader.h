#pragma once
#include <vector>

#include "foundation/RegisteredPort.h"

// What the game state reads off the board to save it. The match's controller registers itself
// while it lives; without one the saved board is kept as it is.
class BoardReader : public RegisteredPort<BoardReader> {
public:
    virtual ~BoardReader() { Unregister(this); }

    // The twelve slots' plant levels (-1 empty); `levels` is left as it is while the board is
    // not fully built.
    virtual void ReadPlantLevels(std::vector<int>& levels) const = 0;
};
