#pragma once
#include <cstdint>
#include <string>

namespace Rova::Events {

// One reward range of a ranking event: the places it covers and what they win.
struct RewardTopData {
    int32_t fromTop = 0;
    int32_t toTop = 0;
    std::string reward;
};

}  // namespace Rova::Events
