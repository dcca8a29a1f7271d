#pragma once
#include <cstdint>
#include <string>

namespace Rova::Events {

// One player row of a ranking event.
struct UserData {
    std::string userId, userName, avatar;
    int32_t score = 0;
    bool isSelf = false;
};

}  // namespace Rova::Events
