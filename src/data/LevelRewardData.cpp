/*
 * Turns the base amounts and per-stage factors into absolute gold by multiplying each entry onto
 * the previous result, win and lose separately.
 */
#include "data/LevelRewardData.h"

#include "data/ConfigReader.h"
#include "data/LevelRewardDatabase.h"

std::vector<LevelRewardData> LevelRewardData::Build(const LevelRewardDatabase& db) {
    std::vector<LevelRewardData> out;
    out.reserve(LevelRewardDatabase::StageEntries);
    ConfigReader::WarnShort(db.WinReward, LevelRewardDatabase::StageEntries, "LevelRewardDatabase.WinReward");
    ConfigReader::WarnShort(db.LoseReward, LevelRewardDatabase::StageEntries, "LevelRewardDatabase.LoseReward");
    for (int i = 0; i < LevelRewardDatabase::StageEntries; ++i) {
        const double win = ConfigReader::Nearest(db.WinReward, i);
        const double lose = ConfigReader::Nearest(db.LoseReward, i);
        // Entry 0 is an amount, not a factor. With the built-in win values the results run 1500,
        // about 2550, about 4335.
        if (i == 0)
            out.push_back({win, lose});
        else
            out.push_back({out.back().WinReward * win, out.back().LoseReward * lose});
    }
    return out;
}
