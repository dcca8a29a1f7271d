/*
 * Keeps one saved stopwatch under a fixed key and folds announced pause time into it when the
 * total is read. Loading comes first, since it decides whether the watch must be started.
 */
#include "sdk/RovaTotalTimePlay.h"

namespace Rova::Analytics {

RovaTotalTimePlay::RovaTotalTimePlay()
    : AnnouncedPauseClock("RovaTotalTimePlay", Core::RovaDurationMode::SingleKey, true) {}

RovaTotalTimePlay& RovaTotalTimePlay::GetInstance() {
    static RovaTotalTimePlay instance;
    return instance;
}

int RovaTotalTimePlay::GetTotalTimePlay() { return GetInstance().GetCurrentTotalTimePlay(); }

void RovaTotalTimePlay::OnLoadGame() {
    Core::RovaDuration::OnLoadGame();
    // Runs after the base load, so a watch that already exists keeps its total and is not started
    // again.
    if (!Exist(key)) Start(key);
}

int RovaTotalTimePlay::GetDuration(const std::string& k) {
    if (k != key) return Core::RovaDuration::GetDuration(k);
    int d = Core::RovaDuration::GetDuration(k);
    // Moves the pause time into the stored value exactly once: with 100 on the watch and 30
    // paused, the read stores and returns 130, and the zeroed counter keeps the next read from
    // adding the 30 again.
    int p = totalPauseTime;
    totalPauseTime = 0;
    Set(k, d + p);
    return d + p;
}

void RovaTotalTimePlay::OnApplicationResume() {
    isMarkApplicationPause = false;
    if (!isApplicationPaused) CaculaTimePause();
}

}  // namespace Rova::Analytics
