#pragma once

// Events for the outside analytics service.
// Members arrive with the work that needs them.
class FirebaseEvent {
public:
};
