#include "sdk/RovaSessionTime.h"

#include "engine/Prefs.h"
#include "engine/WallClock.h"

namespace Rova::Analytics {

namespace {
constexpr const char* kFirstSessionKey = "is_first_session_time";
engine::DateTime Epoch() { return engine::DateTime::FromCivil(1970, 1, 1); }
}  // namespace

RovaSessionTime::RovaSessionTime()
    : Core::RovaDuration("RovaSessionTime", Core::RovaDurationMode::SingleKey, false), Zero(Epoch()), timeStartPause(Epoch()) {}

RovaSessionTime& RovaSessionTime::GetInstance() {
    static RovaSessionTime instance;
    return instance;
}

void RovaSessionTime::Start() { GetInstance().Core::RovaDuration::Start(key); }

void RovaSessionTime::Restart() {
    GetInstance().RemoveKey(key);
    Start();
}

int RovaSessionTime::GetDuration() {
    auto& self = GetInstance();
    int d = self.Core::RovaDuration::GetDuration(key);
    int p = self.totalPauseTime;
    self.totalPauseTime = 0;
    self.RemoveKey(key);
    return d + p;
}

bool RovaSessionTime::IsFirstSessionTime() { return !engine::Prefs::HasKey(kFirstSessionKey); }

void RovaSessionTime::ConsumeFirstSessionTime() {
    if (engine::Prefs::HasKey(kFirstSessionKey)) return;
    engine::Prefs::SetInt(kFirstSessionKey, 0);
    engine::Prefs::Save();
}

void RovaSessionTime::OnLoadGame() {
    Core::RovaDuration::OnLoadGame();
    Restart();
}

void RovaSessionTime::ResetState() {
    Core::RovaDuration::ResetState();
    isApplicationPaused = false;
    isMarkApplicationPause = false;
    timeStartPause = Zero;
    totalPauseTime = 0;
}

void RovaSessionTime::OnAppPause(bool pause) {
    isApplicationPaused = pause;
    Core::RovaDuration::OnAppPause(pause);
    if (pause) {
        if (isMarkApplicationPause) StartPause();
    } else if (!isMarkApplicationPause) {
        CaculaTimePause();
    }
}

void RovaSessionTime::MarkAppPause() {
    isMarkApplicationPause = true;
    if (isApplicationPaused) StartPause();
}

void RovaSessionTime::StartPause() {
    timeStartPause = GetCurrentTime();
    isMarkApplicationPause = false;
}

void RovaSessionTime::CaculaTimePause() {
    if (timeStartPause.Year() <= 1970) return;
    totalPauseTime += int(GetCurrentTime().SecondsSince(timeStartPause));
    timeStartPause = Zero;
}

engine::DateTime RovaSessionTime::GetCurrentTime() const { return engine::WallClock::Current().Now(); }

}  // namespace Rova::Analytics
