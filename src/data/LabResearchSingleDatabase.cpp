/*
 * Checks one research line's array lengths before its values, so the first failure sets the
 * message.
 */
#include "data/LabResearchSingleDatabase.h"

#include "data/ConfigReader.h"

bool LabResearchSingleDatabase::Validate(std::string& why) const {
    using R = ConfigReader;
    // Each length builds on the one before: 3 waterNeed entries need at least 3 timeNeed, and 5
    // timeNeed need at least 6 conditionLevel.
    if (!R::MinLength(waterNeed, 1, "waterNeed", why) || !R::MinLength(timeNeed, waterNeed.size(), "timeNeed", why) ||
        !R::MinLength(conditionLevel, timeNeed.size() + 1, "conditionLevel", why))
        return false;
    return R::AllNonNegative(conditionLevel, "conditionLevel", why) && R::AllNonNegative(waterNeed, "waterNeed", why) &&
           R::AllNonNegative(timeNeed, "timeNeed", why);
}
