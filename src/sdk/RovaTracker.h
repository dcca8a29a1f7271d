#pragma once

namespace Rova::Core {

// The SDK's duration and play-time trackers, which the core loads, pauses and saves in fixed orders.
enum class RovaTracker {
    TotalTimePlay,
    TaskQuestDuration,
    LevelDuration,
    LevelMiniGameDuration,
    SessionTime,
    DurationWatcher,
    SingleDurationWatcher,
};

}  // namespace Rova::Core
