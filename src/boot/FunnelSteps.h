#pragma once
#include <string>

// Records a start-up funnel step in both series, through the tracking object of the scene.
struct FunnelSteps {
    // Logs and skips when the tracking object is missing.
    static void Record(int priority, const std::string& step);
};
