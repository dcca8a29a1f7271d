#pragma once
// Small hand-set lab tables shared by the lab popup's and the lab tutorial's tests.
#include "data/LabResearchDatabase.h"

namespace labkit {

// Manual research 0 asks for 10 water and plant level 5 (4 counted from 0), automatic research 0
// for 15 water and level 2; the second researches take 90 s and 15 s.
inline void SmallTables(LabResearchDatabase& t) {
    t.Manual.conditionLevel = {5, 7, 9};
    t.Manual.waterNeed = {10, 20};
    t.Manual.timeNeed = {5, 90};
    t.Auto.conditionLevel = {2, 3, 4};
    t.Auto.waterNeed = {15, 23};
    t.Auto.timeNeed = {10, 15};
    t.TimeReduce = {5, 10};
}

}  // namespace labkit
