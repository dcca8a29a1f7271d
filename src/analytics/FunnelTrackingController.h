#pragma once
#include <string>

#include "foundation/ComponentCore.h"

// Once-only funnel steps of the first sessions, in two series. Each step is guarded by a
// preference key, so it is sent at most once per installation.
class FunnelTrackingController : public ComponentCore {
public:
    // Series "Tutotial", key = the step name. False (nothing sent) when it was sent before.
    bool TrackFunnelEvent(int priority, const std::string& funnelName);
    // Series "FTUE2", key = "ftue2_" + the step name.
    bool TrackFunnelEvent2(int priority, const std::string& funnelName);
    // Marks the second-series step `key` as recorded without sending anything; false when it was.
    bool TrackNull(const std::string& key);
    // The first series' win step of a stage (1-based; stages 1 to 20), after its log line.
    void CheckWinFunnel(int level);
    // The second series' win step of a stage (stages 1 to 10).
    void CheckWinFunnel2(int level);
    // The second series' step of a wave won (1-based stage, waves won so far in it).
    void CheckWinWaveFunnel2(int level, int wave);
};
