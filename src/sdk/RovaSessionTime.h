#pragma once
#include <string>

#include "engine/DateTime.h"
#include "sdk/AnnouncedPauseClock.h"

namespace Rova::Analytics {

// One session of use: from the core's first frame or a resume to the next pause or quit.
// A pause announced beforehand (a full-screen ad) counts too, in real time, with the next report.
class RovaSessionTime : public AnnouncedPauseClock {
public:
    static inline const std::string key = "session_time";

    static RovaSessionTime& GetInstance();
    static void Start();
    static void Restart();
    // Reads and ends the session: its seconds plus the marked pause time collected.
    static int GetDuration();
    // True only until the first report was delivered (the preference is written then).
    static bool IsFirstSessionTime();
    static void ConsumeFirstSessionTime();

    void OnLoadGame() override;

    using Core::RovaDuration::GetDuration;
    using Core::RovaDuration::Start;

private:
    RovaSessionTime();

};

}  // namespace Rova::Analytics
