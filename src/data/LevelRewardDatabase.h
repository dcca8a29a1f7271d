#pragma once
#include <string>
#include <vector>

// Stage rewards (key "level_reward_database"): entry 0 the gold of stage 0, every later entry
// the factor over the stage before. Built-in: 1500 then 1.7 (win), 1000 then 1.2 (lose), the
// factors being the single-precision values widened to double.
struct LevelRewardDatabase {
    static constexpr int StageEntries = 60;

    std::vector<double> WinReward;
    std::vector<double> LoseReward;

    LevelRewardDatabase();

    // Both arrays need 60 finite entries above 0.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("WinReward", WinReward);
        v("LoseReward", LoseReward);
    }
};
