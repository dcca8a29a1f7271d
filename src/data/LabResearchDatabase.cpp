/*
 * Checks both research lines, then the skip table, stopping at the first failure; the prefix tells
 * which line the inner message came from.
 */
#include "data/LabResearchDatabase.h"

#include "data/ConfigReader.h"

bool LabResearchDatabase::Validate(std::string& why) const {
    if (!Auto.Validate(why)) {
        why = "Auto: " + why;
        return false;
    }
    if (!Manual.Validate(why)) {
        why = "Manual: " + why;
        return false;
    }
    return ConfigReader::MinLength(TimeReduce, 1, "TimeReduce", why) &&
           ConfigReader::AllNonNegative(TimeReduce, "TimeReduce", why);
}
