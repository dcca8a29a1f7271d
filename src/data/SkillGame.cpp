/*
 * Checks a skill table and sorts it by unlock order, reporting the first problem found with the id
 * of the skill concerned.
 */
#include "data/SkillGame.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "data/ConfigReader.h"

bool SkillGame::Validate(std::string& why) const {
    // NaN makes every ordered comparison false, so a sign test would let it through; the integer
    // fields below need only the sign test.
    if (!std::isfinite(ValueLevel1) || !std::isfinite(Raises)) {
        why = "value is not finite";
        return false;
    }
    if (GemUnlock < 0 || FirstGemUpgrade < 0 || NextGemUpgrade < 0 || PercentUnlock < 0) {
        why = "negative price or draw weight";
        return false;
    }
    return true;
}

bool SkillGame::ValidateList(const std::vector<SkillGame>& skills, std::string& why) {
    if (!ConfigReader::MinLength(skills, 1, "skills", why)) return false;
    std::set<int> ids;
    for (const SkillGame& s : skills) {
        if (!s.Validate(why)) {
            why = "skill " + std::to_string(s.Id) + ": " + why;
            return false;
        }
        // insert reports false when the id is already in the set: ids 1, 2, 1 fail at the third
        // skill.
        if (!ids.insert(s.Id).second) {
            why = "skill id " + std::to_string(s.Id) + " appears twice";
            return false;
        }
    }
    return true;
}

void SkillGame::SortByIndexUnlock(std::vector<SkillGame>& skills) {
    std::sort(skills.begin(), skills.end(),
              [](const SkillGame& a, const SkillGame& b) { return a.IndexUnlock < b.IndexUnlock; });
}
