#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The states an animator can be in, with their lengths, and the triggers that move it between
// them. Plain data; the first state added is where the animator starts unless told otherwise.
class AnimatorController {
public:
    struct State {
        std::string name;
        float length = 0;   // seconds at speed 1
        bool loop = false;
        std::string next;   // where a non-looping state goes when it ends ("" = stays at its end)
    };
    struct Transition {
        std::string trigger;
        std::string from;  // "" = from any state
        std::string to;
    };

    // Adding a name that exists replaces it; negative lengths read as 0.
    AnimatorController& AddState(std::string name, float length, bool loop = false, std::string next = {});
    AnimatorController& AddTrigger(std::string trigger, std::string to, std::string from = {});
    AnimatorController& SetDefaultState(std::string name);

    const State* FindState(std::string_view name) const;
    // The transition for `trigger` out of `from`; one out of that very state wins over an any-state one.
    const Transition* FindTransition(std::string_view trigger, std::string_view from) const;
    const std::string& DefaultState() const;
    const std::vector<State>& States() const { return states_; }
    bool Empty() const { return states_.empty(); }

private:
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::string default_;
};

}  // namespace engine
