#pragma once
#include <string>

#include "data/WinPrizeType.h"

// One prize card of the stage-won popup.
struct WinPrize {
    WinPrizeType type = WinPrizeType::Water;
    double qty = 0;
    WinPrize() = default;
    WinPrize(WinPrizeType t, double q) : type(t), qty(q) {}
    // The quantity truncated toward zero; 0 when it does not fit an int.
    int qtyInt() const { return qty > -2147483648.0 && qty < 2147483648.0 ? int(qty) : 0; }

    // A known type and a finite quantity not negative.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("qty", qty);
    }
};
