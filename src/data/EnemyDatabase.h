#pragma once
#include <string>
#include <vector>

// Enemy tuning (key "enemy_database"), indexed by enemy level (stage / 5). The HP and reward
// arrays hold the level-0 value, then the factor over the level before. No built-in defaults
// in code: the built-in resource carries them.
struct EnemyDatabase {
    static constexpr int LevelEntries = 60;

    std::vector<double> EnemyHP;
    std::vector<double> MiniBossHP;
    std::vector<double> BossHP;
    std::vector<double> EnemyReward;
    std::vector<double> MiniBossReward;
    std::vector<float> Speed;
    std::vector<float> TimeSpawn;  // base spawn interval; may be absent
    std::vector<int> Water;        // one entry per five stages

    // The first six arrays need 60 entries: HP factors and speeds above 0, rewards not negative;
    // TimeSpawn entries above 0; Water not negative.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("EnemyHP", EnemyHP);
        v("MiniBossHP", MiniBossHP);
        v("BossHP", BossHP);
        v("EnemyReward", EnemyReward);
        v("MiniBossReward", MiniBossReward);
        v("Speed", Speed);
        v("TimeSpawn", TimeSpawn);
        v("Water", Water);
    }
};
