#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"

namespace Tallwick::Tools {

// Gives its object (or its parent) back to the pool once its particle effect has died out.
class AutoDespawnParticle : public engine::Component {
public:
    bool isGotParrent = false;

    void Start() override;
    void Update() override;
    // What goes away: the parent when isGotParrent (its own object when it has none).
    engine::Object* Target() const;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Handle<engine::ParticleSystem> particles_;
};

}  // namespace Tallwick::Tools
