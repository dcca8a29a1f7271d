#pragma once
#include <string>

#include "engine/DateTime.h"
#include "sdk/AnnouncedPauseClock.h"

namespace Rova::Analytics {

// The running total of play time across launches; paused time counts only when the pause was
// announced beforehand (a full-screen ad), in real time.
class RovaTotalTimePlay : public AnnouncedPauseClock {
public:
    const std::string key = "time_play_no_pause";

    static RovaTotalTimePlay& GetInstance();
    static int GetTotalTimePlay();
    int GetCurrentTotalTimePlay() { return GetDuration(key); }

    void OnLoadGame() override;
    int GetDuration(const std::string& k) override;
    void OnApplicationResume();

private:
    RovaTotalTimePlay();

};

}  // namespace Rova::Analytics
