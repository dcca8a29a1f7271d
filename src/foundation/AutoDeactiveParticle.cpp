/*
 * Looks up the particle system once in Start, then polls it in each Update and switches the target
 * object off when the effect is no longer alive.
 */
#include "foundation/AutoDeactiveParticle.h"

#include "engine/CloneMap.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace Tallwick::Tools {

void AutoDeactiveParticle::Start() { particles_ = GetObject().GetComponent<engine::ParticleSystem>(); }

engine::Object* AutoDeactiveParticle::Target() const {
    engine::Object& self = GetObject();
    if (!isGotParrent) return &self;
    if (!self.Parent()) {
        engine::Log::Warning("AutoDeactiveParticle: '" + self.Name() + "' has no parent; it goes itself");
        return &self;
    }
    return self.Parent();
}

void AutoDeactiveParticle::Update() {
    // With no particle system found, nothing is ever hidden.
    if (!particles_ || particles_->IsAlive()) return;
    // Resolved at hiding time, so a later change of parent counts.
    engine::Object* target = Target();
    target->SetActive(false);
}

void AutoDeactiveParticle::RemapReferences(const engine::CloneMap& map) { particles_ = map.Remap(particles_.Get()); }

}  // namespace Tallwick::Tools
