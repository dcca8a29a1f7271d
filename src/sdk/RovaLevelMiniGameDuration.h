#pragma once
#include <string>

#include "sdk/RovaDuration.h"

namespace Rova::Core {

// A mini-game level stopwatch; one at a time, kept across launches.
class RovaLevelMiniGameDuration : public RovaDuration {
public:
    static RovaLevelMiniGameDuration& GetInstance() {
        static RovaLevelMiniGameDuration instance;
        return instance;
    }

private:
    RovaLevelMiniGameDuration() : RovaDuration("rova_level_mini_game_duration", RovaDurationMode::SingleKey, true) {}
};

}  // namespace Rova::Core
