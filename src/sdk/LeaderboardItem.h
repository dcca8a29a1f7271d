#pragma once
#include <cstdint>
#include <string>

namespace Rova::Models {

// One player's row of the global leaderboard.
struct LeaderboardItem {
    std::string countryCode;
    std::string country;
    std::string userId;
    std::string userName;
    std::string avatar;
    int64_t score = 0;
    bool isSelf = false;
};

}  // namespace Rova::Models
