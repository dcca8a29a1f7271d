/*
 * Shows one tutorial element at a time by index; -1 matches none, so ShowOnly(-1) hides them all
 * during the real-time pause, and stepping past the end deactivates the object before
 * OnCompleteTUT runs.
 */
#include "tutorial/StateMachineByKor.h"

void StateMachineByKor::ShowOnly(int shown) {
    for (size_t i = 0; i < tutElements.size(); ++i)
        if (auto* e = tutElements[i].Get()) e->GetObject().SetActive(int(i) == shown);
}

void StateMachineByKor::OnEnable() {
    ShowOnly(0);
    index = 0;
    OnStartTUT();
}

void StateMachineByKor::NextState(float delay) { RestartCoroutine(next_, INextState(delay)); }

engine::Routine StateMachineByKor::INextState(float delay) {
    ++index;
    if (index >= int(tutElements.size())) {
        GetObject().SetActive(false);
        OnCompleteTUT();
        co_return;
    }
    ShowOnly(-1);
    co_await engine::WaitRealSeconds(delay);
    ShowOnly(index);
}
