/*
 * Tracks whether an effect is playing and for how long, for one system or a whole subtree. Play
 * restarts the clock and wakes Update, which feeds frame time to Step until AliveSelf says the
 * effect is over.
 */
#include "engine/ParticleSystem.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

namespace {
template <class Fn>
void VisitSystems(Object& o, Fn& fn) {
    // Activity is not checked, so systems on inactive objects are reached too.
    for (size_t i = 0; i < o.ComponentCount(); ++i)
        if (auto* ps = dynamic_cast<ParticleSystem*>(o.ComponentAt(i))) fn(*ps);
    for (size_t i = 0; i < o.ChildCount(); ++i) VisitSystems(*o.Child(i), fn);
}

// Walks the tree in place: a hit effect plays on every shot, so no list is built.
template <class Fn>
void ForSystems(ParticleSystem& self, bool withChildren, Fn&& fn) {
    if (!withChildren || !self.ObjectPtr()) {
        fn(self);
        return;
    }
    VisitSystems(self.GetObject(), fn);
}
}  // namespace

void ParticleSystem::Play(bool withChildren) {
    ForSystems(*this, withChildren, [](ParticleSystem& ps) {
        ps.playing_ = true;
        ps.time_ = 0;
        ++ps.plays_;
        ps.SetUpdateIdle(false);
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSystems(*this, withChildren, [](ParticleSystem& ps) {
        ps.playing_ = false;
        ++ps.stops_;
    });
}

// Asks itself first, so the list of the subtree is built only when this system is done.
bool ParticleSystem::IsAlive(bool withChildren) const {
    if (AliveSelf()) return true;
    if (!withChildren || !ObjectPtr()) return false;
    for (auto* ps : GetObject().GetComponentsInChildren<ParticleSystem>(true))
        if (ps->AliveSelf()) return true;
    return false;
}

void ParticleSystem::OnEnable() {
    // Own system only: a child with playOnAwake off must not be started from here.
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    if (!playing_) {
        SetUpdateIdle(true);  // until the next Play
        return;
    }
    Engine& e = Engine::Get();
    Step(useRealTime ? e.UnscaledDeltaTime() : e.DeltaTime());
}

void ParticleSystem::Step(float seconds) {
    // Written as !(seconds > 0) so that NaN is turned away along with zero and negative steps; a
    // zero delta leaves time_ standing.
    if (!playing_ || !(seconds > 0)) return;
    time_ += seconds;
    if (!AliveSelf()) playing_ = false;
}

}  // namespace engine
