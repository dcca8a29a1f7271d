#include "sdk/AnnouncedPauseClock.h"

#include "engine/WallClock.h"

namespace Rova::Analytics {

namespace {
engine::DateTime Epoch() { return engine::DateTime::FromCivil(1970, 1, 1); }
}  // namespace

AnnouncedPauseClock::AnnouncedPauseClock(const std::string& name, Core::RovaDurationMode mode, bool saved)
    : Core::RovaDuration(name, mode, saved), Zero(Epoch()), timeStartPause(Epoch()) {}

void AnnouncedPauseClock::ResetState() {
    Core::RovaDuration::ResetState();
    isApplicationPaused = false;
    isMarkApplicationPause = false;
    timeStartPause = Zero;
    totalPauseTime = 0;
}

void AnnouncedPauseClock::OnAppPause(bool pause) {
    isApplicationPaused = pause;
    Core::RovaDuration::OnAppPause(pause);
    if (pause) {
        if (isMarkApplicationPause) StartPause();
    } else if (!isMarkApplicationPause) {
        CaculaTimePause();
    }
}

void AnnouncedPauseClock::MarkAppPause() {
    isMarkApplicationPause = true;
    if (isApplicationPaused) StartPause();
}

void AnnouncedPauseClock::StartPause() {
    timeStartPause = GetCurrentTime();
    isMarkApplicationPause = false;
}

void AnnouncedPauseClock::CaculaTimePause() {
    if (timeStartPause.Year() <= 1970) return;
    totalPauseTime += int(GetCurrentTime().SecondsSince(timeStartPause));
    timeStartPause = Zero;
}

engine::DateTime AnnouncedPauseClock::GetCurrentTime() const { return engine::WallClock::Current().Now(); }

}  // namespace Rova::Analytics
