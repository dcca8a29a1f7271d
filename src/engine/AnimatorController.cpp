/*
 * Builds and searches a table of named states and trigger transitions. The Add and Set calls store
 * names without checking that they refer to anything, so states and triggers may be added in any
 * order. Lookups are linear scans that return pointers into the vectors, so a later Add call can
 * leave them dangling.
 */
#include "engine/AnimatorController.h"

#include <algorithm>

namespace engine {

AnimatorController& AnimatorController::AddState(std::string name, float length, bool loop, std::string next) {
    State s{std::move(name), std::max(0.f, length), loop, std::move(next)};
    for (auto& old : states_)
        if (old.name == s.name) {
            // Overwriting in place keeps the state's position, so a re-added first state is still
            // the fallback default.
            old = std::move(s);
            return *this;
        }
    states_.push_back(std::move(s));
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string trigger, std::string to, std::string from) {
    transitions_.push_back({std::move(trigger), std::move(from), std::move(to)});
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
    default_ = std::move(name);
    return *this;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorController::Transition* AnimatorController::FindTransition(std::string_view trigger,
                                                                         std::string_view from) const {
    const Transition* any = nullptr;
    for (auto& t : transitions_) {
        if (t.trigger != trigger) continue;
        if (t.from == from) return &t;
        // The first any-state match is remembered while the scan goes on, since an exact match may
        // come later.
        if (t.from.empty() && !any) any = &t;
    }
    return any;
}

const std::string& AnimatorController::DefaultState() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    if (!default_.empty()) return default_;
    return states_.empty() ? none : states_.front().name;
}

}  // namespace engine
