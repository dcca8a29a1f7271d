#include "data/MapData.h"

#include "data/ConfigReader.h"

bool MapData::Validate(std::string& why) const {
    // A chapter without Key keeps the default 0; only a negative count is unusable.
    if (Key < 0) {
        why = "Key is negative";
        return false;
    }
    for (size_t i = 0; i < KeyData.size(); ++i) {
        if (!KeyData[i].Validate(why)) {
            why = "KeyData[" + std::to_string(i) + "]: " + why;
            return false;
        }
        if (i > 0 && KeyData[i].KeyNeed < KeyData[i - 1].KeyNeed) {
            why = "KeyData[" + std::to_string(i) + "]: KeyNeed goes down";
            return false;
        }
    }
    return true;
}

bool MapData::ValidateList(const std::vector<MapData>& chapters, std::string& why) {
    if (!ConfigReader::MinLength(chapters, 1, "chapters", why)) return false;
    int last = 0;  // the last Key that was given
    for (size_t i = 0; i < chapters.size(); ++i) {
        if (!chapters[i].Validate(why)) {
            why = "chapter " + std::to_string(i) + ": " + why;
            return false;
        }
        if (chapters[i].Key == 0) continue;  // left out: no stage range of its own
        if (chapters[i].Key <= last) {
            why = "chapter " + std::to_string(i) + ": Key does not rise";
            return false;
        }
        last = chapters[i].Key;
    }
    return true;
}
