#pragma once
#include <string>

#include "sdk/RovaDuration.h"

namespace Rova::Core {

// Stopwatches for keys of the game's own; kept across launches.
class DurationWatcher : public RovaDuration {
public:
    static DurationWatcher& GetInstance() {
        static DurationWatcher instance;
        return instance;
    }
    static void StartWatch(const std::string& key) { GetInstance().Start(key); }
    static int StopWatch(const std::string& key) { return GetInstance().End(key); }

private:
    DurationWatcher() : RovaDuration("DurationWatcher", RovaDurationMode::MultipleKey, true) {}
};

}  // namespace Rova::Core
