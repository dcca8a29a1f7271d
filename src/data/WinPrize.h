#pragma once
#include <string>

#include "data/WinPrizeType.h"

// One prize card of the stage-won popup.
struct WinPrize {
    WinPrizeType type = WinPrizeType::Water;
    double qty = 0;

    // A known type and a finite quantity not negative.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("qty", qty);
    }
};
