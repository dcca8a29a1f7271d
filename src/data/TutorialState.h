#pragma once
#include "foundation/RegisteredPort.h"

// Whether a tutorial step is on screen, as the game state's offline settlement asks it. The
// tutorial registers itself while it lives; without one no tutorial shows.
class TutorialState : public RegisteredPort<TutorialState> {
public:
    virtual ~TutorialState() { Unregister(this); }

    virtual bool IsTutorialShowing() const = 0;
};
