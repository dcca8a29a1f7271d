#pragma once
#include <vector>

struct LevelRewardDatabase;

// Gold of one stage block, derived from LevelRewardDatabase.
struct LevelRewardData {
    double WinReward = 0;
    double LoseReward = 0;

    // Always 60 entries: running products of the factors. Short arrays read their last entry
    // with a log line.
    static std::vector<LevelRewardData> Build(const LevelRewardDatabase& db);

    template <class V>
    void Fields(V& v) {
        v("WinReward", WinReward);
        v("LoseReward", LoseReward);
    }
};
