#pragma once
#include "engine/Routine.h"
#include "foundation/ComponentCore.h"

// On a popup: stops the booster countdown half a second after the popup shows, and restarts it
// when the popup hides. A popup hidden within that half second never stops the countdown.
class PopupUI : public ComponentCore {
public:
    static constexpr double StopDelaySeconds = 0.5;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IStopTime();

    const engine::RealSecondsWait delay{StopDelaySeconds};
    engine::RoutineHandle runStopTime;
};
