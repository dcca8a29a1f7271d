#pragma once
#include <string>
#include <vector>

// Path waypoints one board slot's plant reaches (key "plant_range", one entry per slot).
struct PlantRange {
    std::vector<int> Avail;

    // No negative waypoint.
    bool Validate(std::string& why) const;
    // One entry per board slot (12), each valid.
    static bool ValidateList(const std::vector<PlantRange>& ranges, std::string& why);

    template <class V>
    void Fields(V& v) {
        v("Avail", Avail);
    }
};
