#pragma once

// What a daily mission asks of the player (the `Request` of a mission record). Only the kinds the
// game steps or leads to have a name; the table may hold others, which keep their saved progress.
enum class DailyMissionRequest : int {
    GetFreeGem = 1,         // a free-gem claim
    UseAngryBoost = 2,      // the angry booster started
    UseFastGenBoost = 3,    // fast generation started
    UseAutoMergeBoost = 5,  // automatic merging started
};
