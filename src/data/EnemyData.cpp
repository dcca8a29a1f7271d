/*
 * Turns per-level balance tables into ready enemy stats. The three lists grow in step, so one
 * index means the same level in each. Speed and the boss reward are looked up level by level,
 * while the other values chain from the entry before, so the loop must run upward from 0.
 */
#include "data/EnemyData.h"

#include "data/ConfigReader.h"
#include "data/EnemyDatabase.h"
#include "data/LevelRewardData.h"

void EnemyData::Build(const EnemyDatabase& db, const std::vector<LevelRewardData>& levelRewards,
                      std::vector<EnemyData>& enemies, std::vector<EnemyData>& miniBosses,
                      std::vector<EnemyData>& bosses) {
    // Makes a repeated call replace the old levels instead of appending to them.
    enemies.clear();
    miniBosses.clear();
    bosses.clear();
    const size_t n = EnemyDatabase::LevelEntries;
    ConfigReader::WarnShort(db.Speed, n, "EnemyDatabase.Speed");
    ConfigReader::WarnShort(db.EnemyHP, n, "EnemyDatabase.EnemyHP");
    ConfigReader::WarnShort(db.MiniBossHP, n, "EnemyDatabase.MiniBossHP");
    ConfigReader::WarnShort(db.BossHP, n, "EnemyDatabase.BossHP");
    ConfigReader::WarnShort(db.EnemyReward, n, "EnemyDatabase.EnemyReward");
    ConfigReader::WarnShort(db.MiniBossReward, n, "EnemyDatabase.MiniBossReward");
    ConfigReader::WarnShort(levelRewards, n, "LevelRewardDatas");
    for (int i = 0; i < EnemyDatabase::LevelEntries; ++i) {
        EnemyData e, mb, b;
        e.Speed = mb.Speed = b.Speed = ConfigReader::Nearest(db.Speed, i);
        b.Reward = ConfigReader::Nearest(levelRewards, i).WinReward;
        // Entry 0 is a starting amount and later entries are factors, so a short table keeps
        // multiplying by its last factor.
        const double hp = ConfigReader::Nearest(db.EnemyHP, i);
        const double mbHp = ConfigReader::Nearest(db.MiniBossHP, i);
        const double bHp = ConfigReader::Nearest(db.BossHP, i);
        const double reward = ConfigReader::Nearest(db.EnemyReward, i);
        const double mbReward = ConfigReader::Nearest(db.MiniBossReward, i);
        if (i == 0) {
            e.HP = hp;
            mb.HP = mbHp;
            b.HP = bHp;
            e.Reward = reward;
            mb.Reward = mbReward;
        } else {
            // back() is still the previous level here, as the pushes come after: table values 100,
            // 1.5, 2 give 100, 150, 300.
            e.HP = enemies.back().HP * hp;
            mb.HP = miniBosses.back().HP * mbHp;
            b.HP = bosses.back().HP * bHp;
            e.Reward = enemies.back().Reward * reward;
            mb.Reward = miniBosses.back().Reward * mbReward;
        }
        enemies.push_back(e);
        miniBosses.push_back(mb);
        bosses.push_back(b);
    }
}
