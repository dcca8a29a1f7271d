#pragma once
#include <string>

#include "foundation/ComponentCore.h"

// One tutorial step shown on screen.
// Members arrive with the work that needs them.
class TutorialItem : public ComponentCore {
public:
    std::string ID;  // the step's identity: first-play steps contain "Hard", the trash step "Trash"
};
