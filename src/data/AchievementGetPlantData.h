#pragma once
#include <vector>

// The plant-collecting achievement: per condition, the step quantities and rewards.
struct AchievementGetPlantData {
    int Request = 0;
    std::vector<int> Condition;
    std::vector<std::vector<int>> Quantity;
    std::vector<std::vector<int>> Reward;

    template <class V>
    void Fields(V& v) {
        v("Request", Request);
        v("Condition", Condition);
        v("Quantity", Quantity);
        v("Reward", Reward);
    }
};
