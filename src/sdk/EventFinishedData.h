#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/UserData.h"

namespace Rova::Events {

// A finished ranking event with its player rows read.
struct EventFinishedData {
    std::string id;
    int32_t top = 0;
    std::string reward, milestones;
    std::vector<UserData> topPlayerDatas;
};

}  // namespace Rova::Events
