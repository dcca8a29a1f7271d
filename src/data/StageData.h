#pragma once
#include <string>
#include <vector>

// One stage of the stage table (key "stage_data", a JSON array): the ordinary enemies of each
// wave (the match adds the wave's mini-boss; a boss stage's last wave is 0, the boss alone).
struct StageData {
    // At least one stage. Stages 10 and later reuse entries 4 to 8; a shorter table is read at its
    // nearest entry, with a log line.
    static constexpr int MinStages = 1;

    std::vector<int> WaveData;

    // At least one wave, no negative count.
    bool Validate(std::string& why) const;
    // At least ten stages, each valid.
    static bool ValidateList(const std::vector<StageData>& stages, std::string& why);

    template <class V>
    void Fields(V& v) {
        v("WaveData", WaveData);
    }
};
