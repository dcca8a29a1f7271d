#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "sdk/EventBackgroundService.h"
#include "sdk/IRovaPipeline.h"
#include "sdk/ScheduledTaskRunnerService.h"

namespace Rova::Core {

class RovaDuration;

// The SDK's own pipeline behind the core's lifecycle: the duration trackers, the session and
// play-time reports, and the event queue's background loop with its pending files.
class RovaPipeline : public IRovaPipeline {
public:
    // The one the core uses unless another is installed.
    static RovaPipeline& Shared();
    static RovaDuration& Tracker(RovaTracker tracker);

    void OnLoadGame(RovaTracker t) override;
    void OnAppPause(RovaTracker t, bool pause) override;
    void OnAppQuit(RovaTracker t) override;

    void SessionTimeLog(bool isNewUser) override;
    void RestartSession() override;
    void MarkAppPause() override;
    void OnApplicationResume() override;
    int GetTotalTimePlay() override;
    void TimePlayRealTimeLog(float timePlay) override;
    void CounterLog(const std::vector<Models::CounterItem>& counters, const std::string& counterType,
                    const std::string& group, const std::string& subGroup, const std::string& userType,
                    const std::string& mainLevel) override;

    void SaveEventQueueToFileSync(RovaBehaviour& core) override;
    void SendAllEventQueueMainThread(RovaBehaviour& core) override;
    void StartBackgroundLoop(RovaBehaviour& core, int intervalMs) override;
    void RequestStopBackgroundLoop() override;
    void SaveEventsOnQuit(RovaBehaviour& core) override;
    void SetBackgroundDelay(int intervalMs) override;

    // The loop's runner (nullptr before the first frame or on the web).
    const ScheduledTaskRunnerService* Runner() const { return runner_.get(); }

private:
    engine::Routine DoWorkBackgroundAsync(RovaBehaviour* core);
    void SendEventBatchNowMainThread(RovaBehaviour& core, std::vector<Models::EventItem> batch);

    std::unique_ptr<ScheduledTaskRunnerService> runner_;
    std::shared_ptr<Services::EventBackgroundService::Drain> drain_;  // the cycle's pages, while one runs
    bool isEventMainThreadSending_ = false;
};

}  // namespace Rova::Core
