#pragma once
#include <string>

#include "engine/DateTime.h"
#include "sdk/RovaDuration.h"

namespace Rova::Analytics {

// A duration that also collects the time of a pause announced beforehand (a full-screen ad), in
// real time; the session clock and the total play time share it.
class AnnouncedPauseClock : public Core::RovaDuration {
public:
    void OnAppPause(bool pause) override;
    void ResetState() override;
    void MarkAppPause();
    void StartPause();
    void CaculaTimePause();
    virtual engine::DateTime GetCurrentTime() const;

protected:
    AnnouncedPauseClock(const std::string& name, Core::RovaDurationMode mode, bool saved);

    bool isApplicationPaused = false;
    bool isMarkApplicationPause = false;
    engine::DateTime Zero;
    engine::DateTime timeStartPause;
    int totalPauseTime = 0;
};

}  // namespace Rova::Analytics
