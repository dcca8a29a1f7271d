#pragma once
#include <string>
#include <vector>

#include "data/WinPrize.h"

// Stage-won prizes (key "win_reward").
struct WinReward {
    int WaterReward = 0;
    std::vector<WinPrize> WinPrizes;

    // WaterReward not negative; every prize valid.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("WaterReward", WaterReward);
        v("WinPrizes", WinPrizes);
    }
};
