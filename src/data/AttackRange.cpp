/*
 * Checks the three ellipse numbers in turn and stops at the first one that fails.
 */
#include "data/AttackRange.h"

#include "data/ConfigReader.h"

bool AttackRange::Validate(std::string& why) const {
    // Wrapping each number in a one-entry vector reuses the list check, so a failure reads
    // "baseVertical[0] is not above 0".
    return ConfigReader::AllPositive(std::vector<float>{baseVertical}, "baseVertical", why) &&
           ConfigReader::AllPositive(std::vector<float>{baseHorizontal}, "baseHorizontal", why) &&
           ConfigReader::AllPositive(std::vector<float>{multiflyer}, "multiflyer", why);
}
