#include "sdk/RovaTotalTimePlay.h"

#include "engine/WallClock.h"

namespace Rova::Analytics {

namespace {
engine::DateTime Epoch() { return engine::DateTime::FromCivil(1970, 1, 1); }
}  // namespace

RovaTotalTimePlay::RovaTotalTimePlay()
    : Core::RovaDuration("RovaTotalTimePlay", Core::RovaDurationMode::SingleKey, true), Zero(Epoch()), timeStartPause(Epoch()) {}

RovaTotalTimePlay& RovaTotalTimePlay::GetInstance() {
    static RovaTotalTimePlay instance;
    return instance;
}

int RovaTotalTimePlay::GetTotalTimePlay() { return GetInstance().GetCurrentTotalTimePlay(); }

void RovaTotalTimePlay::OnLoadGame() {
    Core::RovaDuration::OnLoadGame();
    if (!Exist(key)) Start(key);
}

int RovaTotalTimePlay::GetDuration(const std::string& k) {
    if (k != key) return Core::RovaDuration::GetDuration(k);
    int d = Core::RovaDuration::GetDuration(k);
    int p = totalPauseTime;
    totalPauseTime = 0;
    Set(k, d + p);
    return d + p;
}

void RovaTotalTimePlay::ResetState() {
    Core::RovaDuration::ResetState();
    isApplicationPaused = false;
    isMarkApplicationPause = false;
    timeStartPause = Zero;
    totalPauseTime = 0;
}

void RovaTotalTimePlay::OnAppPause(bool pause) {
    isApplicationPaused = pause;
    Core::RovaDuration::OnAppPause(pause);
    if (pause) {
        if (isMarkApplicationPause) StartPause();
    } else if (!isMarkApplicationPause) {
        CaculaTimePause();
    }
}

void RovaTotalTimePlay::MarkAppPause() {
    isMarkApplicationPause = true;
    if (isApplicationPaused) StartPause();
}

void RovaTotalTimePlay::OnApplicationResume() {
    isMarkApplicationPause = false;
    if (!isApplicationPaused) CaculaTimePause();
}

void RovaTotalTimePlay::StartPause() {
    timeStartPause = GetCurrentTime();
    isMarkApplicationPause = false;
}

void RovaTotalTimePlay::CaculaTimePause() {
    if (timeStartPause.Year() <= 1970) return;
    totalPauseTime += int(GetCurrentTime().SecondsSince(timeStartPause));
    timeStartPause = Zero;
}

engine::DateTime RovaTotalTimePlay::GetCurrentTime() const { return engine::WallClock::Current().Now(); }

}  // namespace Rova::Analytics
