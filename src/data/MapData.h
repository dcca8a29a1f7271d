#pragma once
#include <string>
#include <vector>

#include "data/KeyRewardData.h"

// One chapter (key "map_data", a JSON array in chapter order). Key is the stage count that
// closes the chapter and the number of keys earned by its end.
struct MapData {
    std::string Name;
    int Key = 0;
    std::vector<KeyRewardData> KeyData;

    // Key not negative (left out: 0); the key boxes (a chapter may have none) each valid, KeyNeed not going down.
    bool Validate(std::string& why) const;
    // At least one chapter, each valid, with every Key that is given rising from chapter to chapter.
    static bool ValidateList(const std::vector<MapData>& chapters, std::string& why);

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Key", Key);
        v("KeyData", KeyData);
    }
};
