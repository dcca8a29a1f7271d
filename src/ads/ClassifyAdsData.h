#pragma once

#include "ads/ClassifyData.h"

// One ad tier of a spend tier: from `adsNum` rewarded videos today on, the class `classifyData`.
struct ClassifyAdsData {
    int adsNum = 0;
    ClassifyData classifyData;

    template <class V>
    void Fields(V& v) {
        v("adsNum", adsNum);
        v("classifyData", classifyData);
    }
};
