#pragma once
#include <functional>

#include "ads/AdsBreakCurtain.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneSingleton.h"
#include "engine/Tween.h"
#include "foundation/ComponentCore.h"

namespace engine {
class CanvasGroup;
class SkeletonGraphic;
}  // namespace engine

// The curtain shown before an interstitial: it fades in with an animated character, holds for a
// moment, then runs the action that shows the ad, and is taken down when the ad has closed.
// Everything runs on real time, so it goes on while game time stands still; it changes no time
// scale itself.
class AdsBreakCanvas : public engine::SceneSingleton<AdsBreakCanvas, ComponentCore>, public AdsBreakCurtain {
    using Base = engine::SceneSingleton<AdsBreakCanvas, ComponentCore>;

public:
    static constexpr double FadeSeconds = 0.3;
    static constexpr double IntroSeconds = 0.5;    // "income", then "idleL" loops
    static constexpr double HoldSeconds = 1.5;     // then the action runs (2 s after Init)
    static constexpr double CloseLockSeconds = 1.5;  // then a tap may close the curtain

    engine::Handle<engine::CanvasGroup> AdsBreakPanel;        // the overlay
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;  // the character on it
    bool canClickClose = false;

    // Starts (or restarts) the sequence; `action` shows the interstitial.
    void Init(std::function<void()> action) override;
    // Hides the overlay at once, from any state; a pending action is dropped.
    void OnAdsClose() override;
    // A tap on the overlay: closes it only once the sequence has finished.
    void OnCLickClose();

    // The newest curtain to wake is the one the ad facade uses.
    void Awake() override {
        Base::Awake();
        Register();
    }
    void OnDestroy() override {
        Unregister();
        Base::OnDestroy();
    }

    bool InSequence() const { return sequence_.IsRunning(); }

private:
    engine::Routine ISequence(std::function<void()> action);

    engine::RoutineHandle sequence_;
    engine::Tween fade_;
};
