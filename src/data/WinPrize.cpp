/*
 * Accepts a prize card only when both its kind and its quantity are usable.
 */
#include "data/WinPrize.h"

#include <cmath>

bool WinPrize::Validate(std::string& why) const {
    const int t = int(type);
    // Relies on Water and Gold staying the lowest and highest enumerators.
    if (t < int(WinPrizeType::Water) || t > int(WinPrizeType::Gold)) {
        why = "type " + std::to_string(t) + " is unknown";
        return false;
    }
    if (!std::isfinite(qty) || qty < 0) {
        why = "qty is negative or not finite";
        return false;
    }
    return true;
}
