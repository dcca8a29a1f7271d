/*
 * Accepts the enemy tables only if a single chain of length and value checks passes, stopping at
 * the first failure.
 */
#include "data/EnemyDatabase.h"

#include "data/ConfigReader.h"

bool EnemyDatabase::Validate(std::string& why) const {
    using R = ConfigReader;
    // HP must be above zero because EnemyData::Build multiplies it level by level, so one 0 would
    // zero each later level too. A 0 in a reward table passes.
    return R::MinLength(EnemyHP, LevelEntries, "EnemyHP", why) && R::AllPositive(EnemyHP, "EnemyHP", why) &&
           R::MinLength(MiniBossHP, LevelEntries, "MiniBossHP", why) &&
           R::AllPositive(MiniBossHP, "MiniBossHP", why) &&
           R::MinLength(BossHP, LevelEntries, "BossHP", why) && R::AllPositive(BossHP, "BossHP", why) &&
           R::MinLength(EnemyReward, LevelEntries, "EnemyReward", why) &&
           R::AllNonNegative(EnemyReward, "EnemyReward", why) &&
           R::MinLength(MiniBossReward, LevelEntries, "MiniBossReward", why) &&
           R::AllNonNegative(MiniBossReward, "MiniBossReward", why) &&
           R::MinLength(Speed, LevelEntries, "Speed", why) && R::AllPositive(Speed, "Speed", why) &&
           R::AllPositive(TimeSpawn, "TimeSpawn", why) && R::AllNonNegative(Water, "Water", why);
}
