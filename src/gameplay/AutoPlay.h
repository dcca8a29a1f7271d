#pragma once
#include "engine/Routine.h"
#include "foundation/ComponentCore.h"

// A scripted player for unattended runs (garden --autoplay): ends the first play, then every half
// second of game time buys a plant when the gold allows and merges one pair on the board.
class AutoPlay : public ComponentCore {
public:
    static constexpr double StepSeconds = 0.5;

    void Start() override;
    // One decision: buy, then merge. Public so a test can step it.
    void Step();
    int Bought() const { return bought_; }
    int Merged() const { return merged_; }

private:
    engine::Routine IPlay();
    engine::RoutineHandle play_;
    int bought_ = 0, merged_ = 0;
};
