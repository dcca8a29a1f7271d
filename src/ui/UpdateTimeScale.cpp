#include "ui/UpdateTimeScale.h"

#include "engine/Object.h"

void UpdateTimeScale::SetPopups(std::vector<engine::Object*> popups) {
    lstPopup.clear();
    for (auto* o : popups) lstPopup.emplace_back(o);
}

// The engine stops this routine when the object is hidden; showing it starts a fresh one.
void UpdateTimeScale::OnEnable() { StartCoroutine(IUpdate()); }

engine::Routine UpdateTimeScale::IUpdate() {
    const engine::RealSecondsWait wait{CheckSeconds};
    for (;;) {
        co_await wait();
        if (!canUpdate) continue;
        bool anyShown = false;
        for (auto& popup : lstPopup)
            if (popup && popup->ActiveInHierarchy()) {
                anyShown = true;
                break;
            }
        SetTimeScale(anyShown ? 0.f : 1.f);
    }
}
