/*
 * Runs named, timed states on one or more layers. Update turns frame time into Step, which first
 * takes waiting triggers, then advances the layers and raises stateEnded when a non-looping state
 * finishes. State changes go through Play or Rebind, and both raise generation_, which lets Step
 * notice that a handler has already chosen what comes next. Triggers act on layer 0 only.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr size_t kMaxLog = 256;
// Drops the oldest entry once the list holds 256, so the histories cannot grow without end.
void Push(std::vector<std::string>& v, std::string s) {
    if (v.size() >= kMaxLog) v.erase(v.begin());
    v.push_back(std::move(s));
}
}  // namespace

void Animator::Record(std::string call) { Push(s_.calls, std::move(call)); }

void Animator::SetController(AnimatorController controller) {
    s_.controller = std::move(controller);
    // Needed after the swap, because layers hold indexes into the old controller's states.
    Rebind();
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // Recorded before the lookup, so requests for unknown states show in the call log too.
    Record("Play " + std::string(state));
    const AnimatorController::State* st = s_.controller.FindState(state);
    if (!st) {
        Log::Warning("[Animator] No state '" + std::string(state) + "' in the animator of '" + Name() + "'");
        return false;
    }
    if (layer < 0) layer = 0;
    if (!std::isfinite(normalizedTime) || normalizedTime < 0) normalizedTime = 0;
    // Playing on layer 2 when only layer 0 exists also creates layer 1, with an empty state name.
    if (s_.layers.size() <= size_t(layer)) s_.layers.resize(size_t(layer) + 1);
    Layer& l = s_.layers[size_t(layer)];
    l.state = st->name;
    l.index = size_t(st - s_.controller.States().data());
    // Time is kept in seconds: fraction 0.5 of a 0.4 s state starts at 0.2. Fractions above 1 are
    // not capped.
    l.time = normalizedTime * st->length;
    l.ended = false;
    ++generation_;
    return true;
}

void Animator::SetTrigger(std::string_view name) {
    Record("SetTrigger " + std::string(name));
    Push(s_.triggerHistory, std::string(name));
    // A name waits at most once, however often it is set, while the history above keeps each call.
    if (!IsTriggerSet(name)) s_.pending.emplace_back(name);
    EvaluateTriggers();
}

void Animator::ResetTrigger(std::string_view name) { std::erase(s_.pending, name); }

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(s_.pending.begin(), s_.pending.end(), name) != s_.pending.end();
}

void Animator::EvaluateTriggers() {
    // A transition may open the way for a trigger that waits; each pass takes one trigger, and
    // each trigger goes at most once.
    for (bool moved = true; moved;) {
        moved = false;
        for (size_t i = 0; i < s_.pending.size(); ++i) {
            const auto* t = s_.controller.FindTransition(s_.pending[i], CurrentStateName(0));
            if (!t) continue;
            std::string to = t->to;
            // Removed before playing, so each pass shortens the list and the loop ends even when
            // transitions lead round in a circle.
            s_.pending.erase(s_.pending.begin() + std::ptrdiff_t(i));
            Play(to);
            moved = true;
            // The scan restarts from the oldest trigger, since the current state may now be a
            // different one.
            break;
        }
    }
}

// Without a default state in the controller no layer remains, and the current state name is "".
// The call log and trigger history survive.
void Animator::Rebind() {
    Record("Rebind");
    s_.layers.clear();
    s_.pending.clear();
    ++generation_;
    const std::string& start = s_.controller.DefaultState();
    if (const auto* st = s_.controller.FindState(start))
        s_.layers.push_back({st->name, 0, false, size_t(st - s_.controller.States().data())});
}

// Looks the name up only while the index is unresolved. A failed lookup stores kNoState, which is
// past the end of the list, so later calls give null without searching again.
const AnimatorController::State* Animator::StateOf(const Layer& l) const {
    const auto& states = s_.controller.States();
    if (l.index == kUnresolved) {
        const auto* st = s_.controller.FindState(l.state);
        l.index = st ? size_t(st - states.data()) : kNoState;
    }
    return l.index < states.size() ? &states[l.index] : nullptr;
}

const Animator::Layer* Animator::LayerAt(int layer) const {
    if (layer < 0) layer = 0;
    return size_t(layer) < s_.layers.size() ? &s_.layers[size_t(layer)] : nullptr;
}

const std::string& Animator::CurrentStateName(int layer) const {
    // Static, so the returned reference stays valid when there is no such layer.
    static const std::string none;
    const Layer* l = LayerAt(layer);
    return l ? l->state : none;
}

float Animator::CurrentStateLength(int layer) const {
    const Layer* l = LayerAt(layer);
    const auto* st = l ? StateOf(*l) : nullptr;
    return st ? st->length : 0.f;
}

float Animator::NormalizedTime(int layer) const {
    const Layer* l = LayerAt(layer);
    const auto* st = l ? StateOf(*l) : nullptr;
    if (!st) return 0;
    // A state of zero length has no fraction to divide out, so it reads 0 until it ends and 1
    // afterwards.
    return st->length > 0 ? l->time / st->length : (l->ended ? 1.f : 0.f);
}

void Animator::Update() {
    Engine& e = Engine::Get();
    Step(s_.realTime ? e.UnscaledDeltaTime() : e.DeltaTime());
}

void Animator::Step(float seconds) {
    const float dt = seconds * s_.speed;
    // Written this way round to turn away NaN as well as zero and negative steps.
    if (!(dt > 0)) return;
    EvaluateTriggers();
    for (size_t i = 0; i < s_.layers.size(); ++i) {
        Layer& l = s_.layers[i];
        const auto* st = StateOf(l);
        if (!st || l.ended) continue;
        l.time += dt;
        if (st->loop || l.time < st->length) continue;
        // Time beyond the end is dropped: a 0.3 s state stepped by 0.5 stops at 0.3, and its
        // follower starts at 0 rather than 0.2.
        l.time = st->length;
        l.ended = true;
        // Copies: a handler may replace the controller.
        const std::string name = st->name, next = st->next;
        const uint64_t gen = generation_;
        // The handler may resize or clear the layers, so l and st must not be used after this
        // call.
        stateEnded.Invoke(name);
        // An unchanged generation means the handler entered no state and did not rebind; only then
        // does the state's own follower start.
        if (generation_ == gen && !next.empty()) Play(next, int(i), 0);
    }
}

}  // namespace engine
