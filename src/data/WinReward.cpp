/*
 * Checks the water amount, then the prizes in order; an empty prize list passes.
 */
#include "data/WinReward.h"

bool WinReward::Validate(std::string& why) const {
    if (WaterReward < 0) {
        why = "WaterReward is negative";
        return false;
    }
    for (size_t i = 0; i < WinPrizes.size(); ++i) {
        if (!WinPrizes[i].Validate(why)) {
            // A bad second card reads "WinPrizes[1]: " and then its own reason.
            why = "WinPrizes[" + std::to_string(i) + "]: " + why;
            return false;
        }
    }
    return true;
}
