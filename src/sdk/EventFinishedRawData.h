#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Rova::Events {

// A finished ranking event as the server sends it.
struct EventFinishedRawData {
    std::string id;
    int32_t top = 0;  // the player's final place
    std::string reward, milestones;
    std::vector<std::string> topPlayerRawDatas;  // '|'-joined player rows
    template <class V>
    void Fields(V& v) {
        v("id", id); v("top", top); v("reward", reward); v("milestones", milestones);
        v("topPlayerRawDatas", topPlayerRawDatas);
    }
};

}  // namespace Rova::Events
