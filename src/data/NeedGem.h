#pragma once
#include <string>
#include <vector>

// Gem price of the n-th skill draw (key "need_gem").
struct NeedGem {
    std::vector<int> GemUnlockSkill;

    // At least one price, none negative.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("GemUnlockSkill", GemUnlockSkill);
    }
};
