#pragma once
#include <string>
#include <vector>

#include "data/LabResearchSingleDatabase.h"

// Lab research (key "lab_research_database"): the automatic and manual lines, and the minutes
// one gem skips, by level.
struct LabResearchDatabase {
    LabResearchSingleDatabase Auto;
    LabResearchSingleDatabase Manual;
    std::vector<int> TimeReduce;

    // Both lines valid; TimeReduce not empty and not negative.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("Auto", Auto);
        v("Manual", Manual);
        v("TimeReduce", TimeReduce);
    }
};
