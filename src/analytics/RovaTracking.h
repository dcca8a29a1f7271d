#pragma once

// The game's typed wrappers of the publisher SDK's analytics.
// Members arrive with the work that needs them.
class RovaTracking {
public:
};
