/*
 * Rejects a config holding a negative stage and names the first such field in declaration order; 0
 * passes.
 */
#include "data/UnlockButtonConfig.h"

#include <utility>

bool UnlockButtonConfig::Validate(std::string& why) const {
    // Pairs values with their names for one shared loop; a new stage field is checked only once
    // listed here.
    const std::pair<const char*, int> stages[] = {{"AngryUnlockStage", AngryUnlockStage},
                                                  {"FastGiftUnlockStage", FastGiftUnlockStage},
                                                  {"MissionUnlockStage", MissionUnlockStage},
                                                  {"SkillUnlockStage", SkillUnlockStage}};
    for (const auto& [name, value] : stages) {
        if (value < 0) {
            why = std::string(name) + " is negative";
            return false;
        }
    }
    return true;
}
