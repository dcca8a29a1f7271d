#pragma once
#include <vector>

struct EnemyDatabase;
struct LevelRewardData;

// One enemy level of one kind (normal, mini-boss, boss), derived from EnemyDatabase.
struct EnemyData {
    double HP = 0;
    float Speed = 0;
    double Reward = 0;

    // Fills the three lists with 60 entries each (built from empty): HP and rewards as running
    // products, the boss reward from the level reward table. Build the level reward table
    // first. Short arrays read their last entry with a log line.
    static void Build(const EnemyDatabase& db, const std::vector<LevelRewardData>& levelRewards,
                      std::vector<EnemyData>& enemies, std::vector<EnemyData>& miniBosses,
                      std::vector<EnemyData>& bosses);

    template <class V>
    void Fields(V& v) {
        v("HP", HP);
        v("Speed", Speed);
        v("Reward", Reward);
    }
};
