#pragma once
#include <string>
#include <utility>
#include <vector>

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
    // Funnel step of a wave won (1-based stage, waves won so far). Placeholder until the funnel
    // table is built: the calls are kept.
    void CheckWinWaveFunnel2(int stage, int wave) { winWaveCalls_.push_back({stage, wave}); }
    const std::vector<std::pair<int, int>>& WinWaveCalls() const { return winWaveCalls_; }

private:
    std::vector<std::pair<int, int>> winWaveCalls_;

public:
};
