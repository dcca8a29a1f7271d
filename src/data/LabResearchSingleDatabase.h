#pragma once
#include <string>
#include <vector>

// One lab research line, indexed by research level: the plant level required, the water price
// and the minutes of research. The line's last level is the length of waterNeed.
struct LabResearchSingleDatabase {
    std::vector<int> conditionLevel;
    std::vector<int> waterNeed;
    std::vector<int> timeNeed;

    // At least one level; conditionLevel longer than timeNeed (the shop level past the last
    // research reads conditionLevel[timeNeed length]) and at least as long as waterNeed;
    // timeNeed at least as long as waterNeed; no negative entry.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("conditionLevel", conditionLevel);
        v("waterNeed", waterNeed);
        v("timeNeed", timeNeed);
    }
};
