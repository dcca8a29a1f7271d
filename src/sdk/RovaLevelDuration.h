#pragma once
#include <string>

#include "sdk/RovaDuration.h"

namespace Rova::Core {

// The level stopwatch behind the level log's duration; one level at a time, kept across launches.
class RovaLevelDuration : public RovaDuration {
public:
    static RovaLevelDuration& GetInstance() {
        static RovaLevelDuration instance;
        return instance;
    }
    static void StartLevel(const std::string& level) { GetInstance().Start(level); }
    static int EndLevel(const std::string& level) { return GetInstance().End(level); }

private:
    RovaLevelDuration() : RovaDuration("rova_level_duration", RovaDurationMode::SingleKey, true) {}
};

}  // namespace Rova::Core
