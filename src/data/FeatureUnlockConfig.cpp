/*
 * Rejects a stage table with a negative entry, naming the first offender in `why`; zero passes, so
 * a feature may be open from the first stage.
 */
#include "data/FeatureUnlockConfig.h"

#include <utility>

bool FeatureUnlockConfig::Validate(std::string& why) const {
    // Pairs copy the values with their key names; a new stage field needs a row here too, or its
    // negative values pass unnoticed.
    const std::pair<const char*, int> stages[] = {{"AngryUnlockStage", AngryUnlockStage},
                                                  {"FairyUnlockStage", FairyUnlockStage},
                                                  {"AutoGenUnlockStage", AutoGenUnlockStage},
                                                  {"AutoMergeUnlockStage", AutoMergeUnlockStage},
                                                  {"LabUnlockStage", LabUnlockStage},
                                                  {"DailyRewardUnlockStage", DailyRewardUnlockStage}};
    for (const auto& [name, value] : stages) {
        if (value < 0) {
            why = std::string(name) + " is negative";
            return false;
        }
    }
    return true;
}
