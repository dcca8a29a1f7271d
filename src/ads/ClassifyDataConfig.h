#pragma once
#include <vector>

#include "ads/ClassifyIAPData.h"

// The player class table (remote key "user_classify_data"): spend tiers, lowest first.
struct ClassifyDataConfig {
    std::vector<ClassifyIAPData> classifyIAPData;

    template <class V>
    void Fields(V& v) {
        v("classifyIAPData", classifyIAPData);
    }
};
