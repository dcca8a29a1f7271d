#include "data/MapData.h"

#include "data/ConfigReader.h"

bool MapData::Validate(std::string& why) const {
    if (Key <= 0) {
        why = "Key is not above 0";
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
    for (size_t i = 0; i < chapters.size(); ++i) {
        if (!chapters[i].Validate(why)) {
            why = "chapter " + std::to_string(i) + ": " + why;
            return false;
        }
        if (i > 0 && chapters[i].Key <= chapters[i - 1].Key) {
            why = "chapter " + std::to_string(i) + ": Key does not rise";
            return false;
        }
    }
    return true;
}
