#pragma once
#include <string>

#include "engine/CallHandle.h"
#include "engine/Collider2D.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/IPointerClickHandler.h"
#include "engine/IPointerEnterHandler.h"
#include "engine/IPointerExitHandler.h"
#include "engine/Routine.h"
#include "engine/SceneSingleton.h"
#include "engine/SkeletonPlayer.h"
#include "foundation/ComponentCore.h"

// The trash can beside the board: comes out while a plant is dragged, opens its lid while the
// dragged plant is over it, and takes a plant dropped on it. There is none in the first stage.
//
// States: away (skeleton hidden, collider off), out (shown, collider on), closing (shown,
// collider off, "end" playing); 0.1 s of real time after "end" completes with the collider off
// the can is away again.
class TrashCan : public engine::SceneSingleton<TrashCan, ComponentCore>,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerClickHandler {
    using Base = engine::SceneSingleton<TrashCan, ComponentCore>;

public:
    static constexpr double HideAfterSeconds = 3;      // game time of the hide countdown
    static constexpr double AwayAfterEndSeconds = 0.1;  // real time from "end" to hidden

    TrashCan() = default;
    // A copy takes the scene references only.
    TrashCan(const TrashCan& o) : Base(o), SkeTrash(o.SkeTrash), Col(o.Col) {}

    engine::Handle<engine::SkeletonPlayer> SkeTrash;
    engine::Handle<engine::Collider2D> Col;
    bool isTouching = false;  // a plant is being dragged
    engine::RoutineHandle hideCountdown;
    engine::CallHandle TDeactive;  // the pending hide after the closing animation
    engine::GameSecondsWait delay{HideAfterSeconds};

    void Start() override;
    void OnDestroy() override;

    // Brings the can out; with `onReset` it goes away again after the countdown.
    void TurnOnTrash(bool onReset);
    void TurnOffTrash();
    // The closing animation only: the collider stays as it is.
    void PlayDone();
    void RunCoroutine();
    void StopThisCorotine();
    // The can is on screen.
    bool IsShown() const;
    // On screen and taking drops.
    bool IsOut() const { return IsShown() && Col && Col->Enabled(); }

    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;
    void OnPointerClick(const engine::PointerEventData& e) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine IHideCountdown();
    void OnAnimationComplete(const std::string& name);
    void Play(const char* name);

    // Copies start unsubscribed.
    struct Sub {
        engine::Subscription s;
        Sub() = default;
        Sub(const Sub&) {}
        Sub& operator=(const Sub&) { return *this; }
    } complete_;
};
