/*
 * Accepts a reward whose type lies in 0 to 4 and whose quantity is zero or more; why is written
 * only on refusal.
 */
#include "data/DailyLoginReward.h"

bool DailyLoginReward::Validate(std::string& why) const {
    if (RewardType < 0 || RewardType >= RewardTypeCount) {
        why = "RewardType " + std::to_string(RewardType) + " is unknown";
        return false;
    }
    if (Qty < 0) {
        why = "Qty is negative";
        return false;
    }
    return true;
}
