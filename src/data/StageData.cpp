/*
 * Checks that stages have at least one wave and no negative enemy count, stopping at the first
 * stage that fails.
 */
#include "data/StageData.h"

#include "data/ConfigReader.h"

bool StageData::Validate(std::string& why) const {
    return ConfigReader::MinLength(WaveData, 1, "WaveData", why) &&
           ConfigReader::AllNonNegative(WaveData, "WaveData", why);
}

bool StageData::ValidateList(const std::vector<StageData>& stages, std::string& why) {
    if (!ConfigReader::MinLength(stages, MinStages, "stage table", why)) return false;
    for (size_t i = 0; i < stages.size(); ++i) {
        if (!stages[i].Validate(why)) {
            // A bad third entry puts "stage 2: " before its own reason.
            why = "stage " + std::to_string(i) + ": " + why;
            return false;
        }
    }
    return true;
}
