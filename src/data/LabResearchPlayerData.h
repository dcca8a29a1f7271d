#pragma once
#include "data/LabResearchPlayerSingleData.h"

// The water currency and the two lab lines: automatic generation and the shop.
struct LabResearchPlayerData {
    int Water = 0;
    LabResearchPlayerSingleData Auto;
    LabResearchPlayerSingleData Manual;

    template <class V>
    void Fields(V& v) {
        v("Water", Water);
        v("Auto", Auto);
        v("Manual", Manual);
    }
    bool operator==(const LabResearchPlayerData&) const = default;
};
