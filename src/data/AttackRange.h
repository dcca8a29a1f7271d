#pragma once
#include <string>

// Plant attack ellipse (key "attack_range").
struct AttackRange {
    float baseVertical = 900;
    float baseHorizontal = 1300;
    float multiflyer = 1;

    // All three finite and above 0.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("baseVertical", baseVertical);
        v("baseHorizontal", baseHorizontal);
        v("multiflyer", multiflyer);
    }
};
