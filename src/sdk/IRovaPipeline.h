#pragma once
#include <string>
#include <vector>

#include "sdk/CounterItem.h"
#include "sdk/RovaTracker.h"

namespace Rova::Core {

class RovaBehaviour;

// What the core's lifecycle drives in the rest of the SDK: the trackers, the analytics reports,
// the event queue and its background loop, the session clock. The SDK's own pipeline
// (RovaPipeline) serves unless another is installed; this base does nothing.
class IRovaPipeline {
public:
    virtual ~IRovaPipeline() = default;

    virtual void OnLoadGame(RovaTracker) {}
    virtual void OnAppPause(RovaTracker, bool /*pause*/) {}
    virtual void OnAppQuit(RovaTracker) {}

    virtual void SessionTimeLog(bool /*isNewUser*/) {}
    virtual void RestartSession() {}
    virtual void MarkAppPause() {}
    virtual void OnApplicationResume() {}
    virtual int GetTotalTimePlay() { return 0; }
    virtual void TimePlayRealTimeLog(float /*timePlay*/) {}
    virtual void CounterLog(const std::vector<Models::CounterItem>& /*counters*/, const std::string& /*counterType*/,
                            const std::string& /*group*/, const std::string& /*subGroup*/,
                            const std::string& /*userType*/, const std::string& /*mainLevel*/) {}

    virtual void SaveEventQueueToFileSync(RovaBehaviour&) {}
    virtual void SendAllEventQueueMainThread(RovaBehaviour&) {}
    virtual void StartBackgroundLoop(RovaBehaviour&, int /*intervalMs*/) {}
    virtual void RequestStopBackgroundLoop() {}
    // At quit, after the stop: the queue and the page in flight are kept in pending files.
    virtual void SaveEventsOnQuit(RovaBehaviour&) {}
    // A configuration moved the loop's delay after a good cycle.
    virtual void SetBackgroundDelay(int /*intervalMs*/) {}

    virtual void UpdateInstallChannel(const std::string& /*installChannel*/, const std::string& /*userClassify*/) {}
};

}  // namespace Rova::Core
