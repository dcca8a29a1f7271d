#pragma once
#include <string>

// One login-calendar reward: RewardType is Gem 0, AngryBoost 1, FastGenBoost 2, X2Boost 3,
// AutoMergeBoost 4.
struct DailyLoginReward {
    static constexpr int RewardTypeCount = 5;

    int RewardType = 0;
    int Qty = 0;

    // A known reward type and a quantity not negative.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("RewardType", RewardType);
        v("Qty", Qty);
    }
};
