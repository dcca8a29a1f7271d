#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sdk/LeaderboardInfo.h"
#include "sdk/LeaderboardInfoRaw.h"

namespace Rova::Events {

// The publisher's global leaderboard on the game host: the board with the caller's own entry,
// and score updates. Both need a login; without a core nothing happens.
class RovaLeaderboard {
public:
    using ErrorCallback = std::function<void(int64_t, const std::string&)>;

    RovaLeaderboard() = delete;

    // An empty reply, or one that is not a board, is (200, the reason), logged.
    static void GetLeaderBoardGlobal(std::function<void(const Models::LeaderboardInfo&)> onComplete,
                                     ErrorCallback errorCallback);
    // The server answers "1" when it took the score; anything else is (200, "").
    static void UpdateScore(int64_t score, std::function<void()> onComplete, ErrorCallback errorCallback);

    // Rows "countryCode|country|userId|userName|avatar|score[|self]"; the caller's own row has
    // "0" as seventh part. Rows of fewer than six parts are dropped, logged.
    static Models::LeaderboardInfo ToLeaderboardInfo(const Models::LeaderboardInfoRaw& raw);
    static std::optional<Models::LeaderboardItem> ToLeaderboardItem(const std::string& row);
};

}  // namespace Rova::Events
