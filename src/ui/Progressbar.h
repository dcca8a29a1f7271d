#pragma once
#include "engine/Event.h"

// The booster-use progress bar.
// Members arrive with the work that needs them.
class Progressbar {
public:
    // A shown bar subscribes its close (which hides it); popups raise this when they open or close.
    // Raising it with no bar subscribed does nothing.
    static inline engine::Event<> CloseProgressBar;
};
