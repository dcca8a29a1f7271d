/*
 * Rejects a record when either gem amount is negative; zero passes.
 */
#include "data/GemReward.h"

bool GemReward::Validate(std::string& why) const {
    if (GemFairy < 0 || GemWatch5TimeAds < 0) {
        why = "negative gem reward";
        return false;
    }
    return true;
}
