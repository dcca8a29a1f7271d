/*
 * Checks the waypoint lists, one per board slot, and stops at the first bad one, putting its slot
 * index in front of that entry's own reason.
 */
#include "data/PlantRange.h"

#include "data/ConfigReader.h"
#include "data/SlotDatabase.h"

bool PlantRange::Validate(std::string& why) const { return ConfigReader::AllNonNegative(Avail, "Avail", why); }

bool PlantRange::ValidateList(const std::vector<PlantRange>& ranges, std::string& why) {
    if (!ConfigReader::MinLength(ranges, SlotDatabase::SlotCount, "plant ranges", why)) return false;
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (!ranges[i].Validate(why)) {
            why = "slot " + std::to_string(i) + ": " + why;
            return false;
        }
    }
    return true;
}
