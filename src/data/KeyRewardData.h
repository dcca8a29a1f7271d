#pragma once
#include <string>
#include <vector>

#include "data/DailyLoginReward.h"

// One key box of a chapter: the keys it needs and what it pays.
struct KeyRewardData {
    int KeyNeed = 0;
    std::vector<DailyLoginReward> Reward;

    // KeyNeed not negative, every reward valid.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("KeyNeed", KeyNeed);
        v("Reward", Reward);
    }
};
