#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"

namespace Tallwick::Tools {

// Hides its object (or its parent) once its particle effect has died out; for effects that
// stay in place and are shown again by their owner.
class AutoDeactiveParticle : public engine::Component {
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
