#pragma once
#include <string>

// Gem rewards (key "gem_reward"): the drone's, and the five-step booster bar's.
struct GemReward {
    int GemFairy = 0;
    int GemWatch5TimeAds = 0;

    // Neither negative.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("GemFairy", GemFairy);
        v("GemWatch5TimeAds", GemWatch5TimeAds);
    }
};
