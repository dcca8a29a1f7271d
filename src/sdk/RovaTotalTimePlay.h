#pragma once
#include <string>

#include "engine/DateTime.h"
#include "sdk/RovaDuration.h"

namespace Rova::Analytics {

// The running total of play time across launches; paused time counts only when the pause was
// announced beforehand (a full-screen ad), in real time.
class RovaTotalTimePlay : public Core::RovaDuration {
public:
    const std::string key = "time_play_no_pause";

    static RovaTotalTimePlay& GetInstance();
    static int GetTotalTimePlay();
    int GetCurrentTotalTimePlay() { return GetDuration(key); }

    void OnLoadGame() override;
    int GetDuration(const std::string& k) override;
    void OnAppPause(bool pause) override;
    void ResetState() override;
    void MarkAppPause();
    void OnApplicationResume();
    void StartPause();
    void CaculaTimePause();
    virtual engine::DateTime GetCurrentTime() const;

private:
    RovaTotalTimePlay();

    bool isApplicationPaused = false;
    bool isMarkApplicationPause = false;
    engine::DateTime Zero;
    engine::DateTime timeStartPause;
    int totalPauseTime = 0;
};

}  // namespace Rova::Analytics
