/*
 * Animates a "Loading" label with one to three dots, restarting whenever the component is enabled.
 */
#include "boot/LoadingText.h"

#include "engine/Object.h"
#include "engine/Random.h"

namespace MyLoading {

void LoadingText::Awake() {
    if (!txtLoading) txtLoading = GetObject().GetComponent<engine::Text>();
    if (auto* t = txtLoading.Get()) t->SetText("");
}

// Blue is drawn from 0.5 to 1, which keeps a random colour from coming out near black.
void LoadingText::OnEnable() {
    if (randomColorText)
        if (auto* t = txtLoading.Get())
            t->SetColor(engine::Color{engine::Random::Range(0.f, 1.f), engine::Random::Range(0.f, 1.f),
                                      engine::Random::Range(0.5f, 1.f), 1});
    // Stops the earlier run first, so two loops never write to the same label.
    if (routine_.IsRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(IChange());
}

engine::Routine LoadingText::IChange() {
    if (delayDisplay > 0) {
        if (auto* t = txtLoading.Get()) t->SetText("");
        co_await engine::WaitRealSeconds(delayDisplay);
    }
    static const char* const kDots[] = {".", "..", "..."};
    // `i` goes 0, 1, 2, 0, so the dots cycle every 0.9 seconds; the loop ends once the object is
    // inactive.
    for (int i = 0; GetObject().ActiveInHierarchy(); i = (i + 1) % 3) {
        if (auto* t = txtLoading.Get()) t->SetText(std::string("Loading") + kDots[i]);
        co_await engine::WaitRealSeconds(0.3);
    }
}

}  // namespace MyLoading
