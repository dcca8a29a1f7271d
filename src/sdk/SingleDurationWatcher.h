#pragma once
#include <string>

#include "sdk/RovaDuration.h"

namespace Rova::Core {

// One stopwatch at a time for keys of the game's own; never saved.
class SingleDurationWatcher : public RovaDuration {
public:
    static SingleDurationWatcher& GetInstance() {
        static SingleDurationWatcher instance;
        return instance;
    }

private:
    SingleDurationWatcher() : RovaDuration("SingleDurationWatcher", RovaDurationMode::SingleKey, false) {}
};

}  // namespace Rova::Core
