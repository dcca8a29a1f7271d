#pragma once
#include <string>
#include <vector>

// One skill (key "skill_game", a JSON array): its value at level 1 and per level, its draw
// weight and prices. Description is a format text with one placeholder for the value.
struct SkillGame {
    int Id = 0;
    std::string Description;
    float ValueLevel1 = 0;
    float Raises = 0;
    std::string Unit;
    int GemUnlock = 0;
    int IndexUnlock = 0;
    int LevelMax = 0;
    int FirstGemUpgrade = 0;
    int NextGemUpgrade = 0;
    int PercentUnlock = 0;

    // Finite values, prices and draw weight not negative.
    bool Validate(std::string& why) const;
    // At least one skill, each valid, ids unique.
    static bool ValidateList(const std::vector<SkillGame>& skills, std::string& why);
    // Orders the table by IndexUnlock, ascending (equal IndexUnlock in no particular order).
    static void SortByIndexUnlock(std::vector<SkillGame>& skills);

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Description", Description);
        v("ValueLevel1", ValueLevel1);
        v("Raises", Raises);
        v("Unit", Unit);
        v("GemUnlock", GemUnlock);
        v("IndexUnlock", IndexUnlock);
        v("LevelMax", LevelMax);
        v("FirstGemUpgrade", FirstGemUpgrade);
        v("NextGemUpgrade", NextGemUpgrade);
        v("PercentUnlock", PercentUnlock);
    }
};
