/*
 * Animates the loading overlay and fits it to the screen. OnEnable restarts one endless routine
 * that turns the spinner and rewrites the text at each step; Init moves the overlay, sizes it and
 * leaves it hidden.
 */
#include "ui/LoadingController.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "localization/Localization.h"
#include "ui/UIController.h"

void LoadingController::OnEnable() { RestartCoroutine(loadingRoutine, RunLoading()); }

engine::Routine LoadingController::RunLoading() {
    // Translated once per showing; a language change appears the next time the overlay is enabled.
    const std::string base = Localization::Translate(TextKey);
    static constexpr const char* kDots[] = {"", ".", "..", "..."};
    const engine::RealSecondsWait wait{StepSeconds};
    // The step runs 0, 1, 2, 3 and back to 0, so it stays a valid index into kDots.
    for (int step = 0;; step = (step + 1) % 4) {
        // With 2000 degrees per step, an angle of 0 becomes 200, then 2200 wraps to 40.
        if (TfImgLoad) {
            // Kept within one turn so the angle never loses precision over a long load.
            TfImgLoad->SetLocalRotation(std::fmod(TfImgLoad->LocalRotation() + RotateSpeed, 360.f));
        }
        if (Txt) Txt->SetText(base + kDots[step]);
        co_await wait();
    }
}

void LoadingController::Init() {
    engine::Object* root = nullptr;
    if (auto* hub = UIController::Instance(); hub && hub->Canvas && hub->Canvas->Parent())
        root = hub->Canvas->Parent()->Parent();
    if (root) {
        GetObject().SetParent(root, false);
    } else {
        engine::Log::Warning("LoadingController: no interface root; the overlay stays where it is");
    }
    if (Rect) {
        Rect->SetAnchors({0, 0}, {1, 1});
        Rect->SetAnchoredPosition({0, 0});
        Rect->SetSize(engine::Screen::Size());
    }
    GetObject().SetLocalScale({1, 1, 1});
    GetObject().SetActive(false);
}
