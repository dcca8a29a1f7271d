#pragma once
#include <vector>

#include "ads/ClassifyAdsData.h"

// One spend tier: from `totalPaid` on, its ad tiers.
struct ClassifyIAPData {
    float totalPaid = 0;
    std::vector<ClassifyAdsData> classifyAdsData;

    template <class V>
    void Fields(V& v) {
        v("totalPaid", totalPaid);
        v("classifyAdsData", classifyAdsData);
    }
};
