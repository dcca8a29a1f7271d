#pragma once
#include <vector>

// One achievement line: the quantities of its steps and the reward of each step.
struct AchievementData {
    int Request = 0;
    std::vector<int> Quantity;
    std::vector<int> Reward;

    template <class V>
    void Fields(V& v) {
        v("Request", Request);
        v("Quantity", Quantity);
        v("Reward", Reward);
    }
};
