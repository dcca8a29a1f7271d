#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Rova::Models {

// The global leaderboard as the server sends it: the caller's own entry and one '|'-joined row
// per player.
struct LeaderboardInfoRaw {
    static constexpr const char* FullName = "Rova.Models.LeaderboardInfoRaw";
    std::string username;
    std::string avatar;
    std::string countryCode;
    std::string countryName;
    int64_t score = 0;
    int32_t rank = 0;
    int32_t limit = 0;
    std::vector<std::string> leaderboard;

    template <class V>
    void Fields(V& v) {
        v("username", username); v("avatar", avatar); v("countryCode", countryCode); v("countryName", countryName);
        v("score", score); v("rank", rank); v("limit", limit); v("leaderboard", leaderboard);
    }
};

}  // namespace Rova::Models
