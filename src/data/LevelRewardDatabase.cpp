/*
 * Fills the built-in reward tables and checks the ones read from configuration.
 */
#include "data/LevelRewardDatabase.h"

#include "data/ConfigReader.h"

LevelRewardDatabase::LevelRewardDatabase() {
    // The factor fills the whole array first, then entry 0 is overwritten with the base amount;
    // the reverse order would lose it.
    WinReward.assign(StageEntries, double(1.7f));
    WinReward[0] = 1500;
    LoseReward.assign(StageEntries, double(1.2f));
    LoseReward[0] = 1000;
}

bool LevelRewardDatabase::Validate(std::string& why) const {
    // Entries must be above 0 because Build multiplies them up: one zero would zero every later
    // stage.
    return ConfigReader::MinLength(WinReward, StageEntries, "WinReward", why) &&
           ConfigReader::AllPositive(WinReward, "WinReward", why) &&
           ConfigReader::MinLength(LoseReward, StageEntries, "LoseReward", why) &&
           ConfigReader::AllPositive(LoseReward, "LoseReward", why);
}
