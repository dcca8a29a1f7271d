#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/LeaderboardItem.h"

namespace Rova::Models {

// The global leaderboard handed to callers: the caller's own entry and the rows in server order.
struct LeaderboardInfo {
    std::string username;
    std::string avatar;
    std::string countryCode;
    std::string countryName;
    int64_t score = 0;
    int32_t rank = 0;
    int32_t limit = 0;
    std::vector<LeaderboardItem> leaderboard;
};

}  // namespace Rova::Models
