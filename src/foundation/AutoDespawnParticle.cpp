#include "foundation/AutoDespawnParticle.h"

#include "engine/CloneMap.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "foundation/SmartPool.h"

namespace Tallwick::Tools {

void AutoDespawnParticle::Start() { particles_ = GetObject().GetComponent<engine::ParticleSystem>(); }

engine::Object* AutoDespawnParticle::Target() const {
    engine::Object& self = GetObject();
    if (!isGotParrent) return &self;
    if (!self.Parent()) {
        engine::Log::Warning("AutoDespawnParticle: '" + self.Name() + "' has no parent; it goes itself");
        return &self;
    }
    return self.Parent();
}

void AutoDespawnParticle::Update() {
    if (!particles_ || particles_->IsAlive()) return;
    engine::Object* target = Target();
    SmartPool::Instance()->Despawn(target, false);
}

void AutoDespawnParticle::RemapReferences(const engine::CloneMap& map) { particles_ = map.Remap(particles_.Get()); }

}  // namespace Tallwick::Tools
