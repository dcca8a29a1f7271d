#pragma once
#include <string>

#include "engine/Routine.h"
#include "foundation/ComponentCore.h"

namespace MyLoading {

// The splash step: records its funnel step and loads the loading scene on top.
class SplashLoading : public ComponentCore {
public:
    std::string nextScene;

    // Bound to a scene event (the splash scene's start).
    void Play();

private:
    engine::Routine IPlay();
    engine::RoutineHandle routine_;
};

}  // namespace MyLoading
