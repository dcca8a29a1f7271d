/*
 * Checks the gem price list: length first, then the sign of its entries.
 */
#include "data/NeedGem.h"

#include "data/ConfigReader.h"

bool NeedGem::Validate(std::string& why) const {
    return ConfigReader::MinLength(GemUnlockSkill, 1, "GemUnlockSkill", why) &&
           ConfigReader::AllNonNegative(GemUnlockSkill, "GemUnlockSkill", why);
}
