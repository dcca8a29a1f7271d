#pragma once
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "foundation/ComponentCore.h"
#include "tutorial/TUTElement.h"

// A tutorial made of a list of prepared steps: one shows at a time, the next on request after a
// real-time pause; past the last one the machine switches itself off.
class StateMachineByKor : public ComponentCore {
public:
    std::vector<engine::Handle<TUTElement>> tutElements;
    int index = 0;

    void OnEnable() override;
    void NextState(float delay);
    virtual void OnCompleteTUT() {}
    virtual void OnStartTUT() {}

protected:
    void ShowOnly(int shown);

private:
    engine::RoutineHandle next_;
    engine::Routine INextState(float delay);
};
