#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

// A state machine of timed states (popup pops, button pulses, toggles). It plays states by name,
// keeps triggers and follows the controller's trigger transitions, and tells when a non-looping
// state has run its length. Time runs on game time times its speed, or on real time when asked;
// a disabled animator stands still.
class Animator : public Component {
public:
    Animator() = default;
    // Copies (for Instantiate) take the controller and the states, not the handlers.
    Animator(const Animator& o) : Component(o), s_(o.s_) {}

    // Replaces the states and starts over in the default state (as Rebind).
    void SetController(AnimatorController controller);
    const AnimatorController& Controller() const { return s_.controller; }
    bool HasState(std::string_view name) const { return s_.controller.FindState(name) != nullptr; }

    // Enters `state` at the start. An unknown state is logged and changes nothing.
    bool Play(std::string_view state) { return Play(state, 0, 0); }
    // Enters `state` on `layer` (negative: layer 0) at a fraction of its length.
    bool Play(std::string_view state, int layer, float normalizedTime);

    float Speed() const { return s_.speed; }
    void SetSpeed(float speed) { s_.speed = speed < 0 ? 0 : speed; }

    // Kept until a transition of the controller takes it; every call is also logged.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    const std::vector<std::string>& TriggerHistory() const { return s_.triggerHistory; }

    // Back to the default state at its start, with no pending triggers.
    void Rebind();

    const std::string& CurrentStateName(int layer = 0) const;  // "" when none
    float CurrentStateLength(int layer = 0) const;              // 0 when none
    float NormalizedTime(int layer = 0) const;                  // past 1 for a looping state that went round
    bool IsInState(std::string_view name, int layer = 0) const { return CurrentStateName(layer) == name; }

    bool UsesRealTime() const { return s_.realTime; }
    void SetUseRealTime(bool on) { s_.realTime = on; }

    void Update() override;
    // Advances `seconds` times the speed.
    void Step(float seconds);

    // "Play <state>", "SetTrigger <name>", "Rebind", oldest first; the last 256 are kept.
    const std::vector<std::string>& CallLog() const { return s_.calls; }

    Event<const std::string&> stateEnded;  // name of the non-looping state that reached its end

private:
    struct Layer {
        std::string state;
        float time = 0;
        bool ended = false;
        // The state's place in the controller, found once per state change: the controller only
        // changes through SetController, which starts the layers over.
        mutable size_t index = kUnresolved;
    };
    static constexpr size_t kUnresolved = SIZE_MAX, kNoState = SIZE_MAX - 1;
    const AnimatorController::State* StateOf(const Layer& l) const;
    struct Data {
        AnimatorController controller;
        std::vector<Layer> layers;
        std::vector<std::string> pending;
        std::vector<std::string> triggerHistory;
        std::vector<std::string> calls;
        float speed = 1;
        bool realTime = false;
    };
    void Record(std::string call);
    void EvaluateTriggers();
    const Layer* LayerAt(int layer) const;
    Data s_;
    uint64_t generation_ = 0;  // grows with every state change, so a handler's Play wins
};

}  // namespace engine
