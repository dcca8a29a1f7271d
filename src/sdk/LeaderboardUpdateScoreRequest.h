#pragma once
#include <cstdint>

#include "sdk/SerializableRecord.h"

namespace Rova::Models {

// The body of a leaderboard score update.
struct LeaderboardUpdateScoreRequest : SerializableRecord<LeaderboardUpdateScoreRequest> {
    int64_t score = 0;
    template <class V>
    void Fields(V& v) { v("score", score); }
};

}  // namespace Rova::Models
