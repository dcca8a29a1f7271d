#pragma once
#include "data/LabResearchState.h"

// One lab research line of the player.
struct LabResearchPlayerSingleData {
    int Level = 0;    // levels researched in this line
    int Time = 0;     // seconds left of the running research
    int MaxTime = 0;  // full time of it
    int Order = 0;    // start order, to tell which line started first; 0 when none runs
    LabResearchState State = LabResearchState::Waiting;
    bool onMaxResearch = false;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Time", Time);
        v("MaxTime", MaxTime);
        v("Order", Order);
        v("State", State);
        v("onMaxResearch", onMaxResearch);
    }
    bool operator==(const LabResearchPlayerSingleData&) const = default;
};
