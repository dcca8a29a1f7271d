#pragma once
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "foundation/ComponentCore.h"

namespace engine {
class Object;
class RectTransform;
class Text;
}  // namespace engine

// The full-screen loading overlay of the game scene: a spinning icon and a "loading" text with
// a growing row of dots, animated on real time exactly while the overlay is shown.
class LoadingController : public ComponentCore {
public:
    static constexpr double StepSeconds = 0.15;
    static constexpr const char* TextKey = "TEXT_LOADING";

    engine::Handle<engine::RectTransform> Rect;  // the overlay's own rectangle
    engine::Handle<engine::Text> Txt;            // the loading text
    engine::Handle<engine::Object> TfImgLoad;    // the spinner
    float RotateSpeed = 2000;               // degrees per step

    // Moves the overlay under the interface root (the grandparent of the hub's canvas),
    // stretches it over the whole screen and hides it.
    void Init();

    void OnEnable() override;

private:
    engine::Routine RunLoading();
    engine::RoutineHandle loadingRoutine;
};
