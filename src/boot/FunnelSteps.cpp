/*
 * Sends one start-up step to both tracking series with the same priority and name, then logs the
 * outcome.
 */
#include "boot/FunnelSteps.h"

#include "analytics/FunnelTrackingController.h"
#include "analytics/RovaTracking.h"
#include "boot/BootLog.h"

void FunnelSteps::Record(int priority, const std::string& step) {
    auto* tracking = RovaTracking::Instance();
    FunnelTrackingController* funnel = tracking ? tracking->funnelTrackingController.Get() : nullptr;
    if (!funnel) {
        BootLog::Warn("funnel step " + step + " not recorded: no funnel tracking in the scene");
        return;
    }
    // Only this first result picks the wording of the log; the second series is sent the step
    // either way.
    bool first = funnel->TrackFunnelEvent(priority, step);
    funnel->TrackFunnelEvent2(priority, step);
    BootLog::Step("funnel step " + step + (first ? " recorded" : " already recorded before"));
}
