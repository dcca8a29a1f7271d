/*
 * Keeps the session clock under a single key, on top of the base duration. Restart begins a
 * session, and GetDuration ends it by removing the key, so another Start or Restart must follow.
 */
#include "sdk/RovaSessionTime.h"

#include "engine/Prefs.h"

namespace Rova::Analytics {

namespace {
constexpr const char* kFirstSessionKey = "is_first_session_time";
}  // namespace

RovaSessionTime::RovaSessionTime()
    : AnnouncedPauseClock("RovaSessionTime", Core::RovaDurationMode::SingleKey, false) {}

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
    // With 120 seconds on the clock and 30 of marked pause the result is 150. The pause total is
    // then zeroed so the next session does not count it again.
    int d = self.Core::RovaDuration::GetDuration(key);
    int p = self.totalPauseTime;
    self.totalPauseTime = 0;
    self.RemoveKey(key);
    return d + p;
}

bool RovaSessionTime::IsFirstSessionTime() { return !engine::Prefs::HasKey(kFirstSessionKey); }

void RovaSessionTime::ConsumeFirstSessionTime() {
    if (engine::Prefs::HasKey(kFirstSessionKey)) return;
    // The key's presence is the mark; its value is not read here.
    engine::Prefs::SetInt(kFirstSessionKey, 0);
    engine::Prefs::Save();
}

void RovaSessionTime::OnLoadGame() {
    Core::RovaDuration::OnLoadGame();
    Restart();
}

}  // namespace Rova::Analytics
