#pragma once

// Once-only funnel steps of the first sessions.
// Members arrive with the work that needs them.
class FunnelTrackingController {
public:
};
