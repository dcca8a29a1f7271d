/*
 * Checks one key box and stops at the first fault; an empty reward list passes.
 */
#include "data/KeyRewardData.h"

bool KeyRewardData::Validate(std::string& why) const {
    if (KeyNeed < 0) {
        why = "KeyNeed is negative";
        return false;
    }
    for (size_t i = 0; i < Reward.size(); ++i) {
        if (!Reward[i].Validate(why)) {
            // Prefixes the index, so a caller adding its own prefix yields a path like
            // "KeyData[1]: Reward[2]: ...".
            why = "Reward[" + std::to_string(i) + "]: " + why;
            return false;
        }
    }
    return true;
}
