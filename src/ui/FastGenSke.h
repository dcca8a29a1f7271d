#pragma once
#include <string>

#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SkeletonGraphic.h"

// Chains an interface skeleton's intro into its idle loop: "born" into "idle",
// "active_born" into "active_idle".
class FastGenSke : public engine::Component {
public:
    FastGenSke() = default;
    FastGenSke(const FastGenSke& o) : Component(o), Ske(o.Ske) {}

    engine::Handle<engine::SkeletonGraphic> Ske;

    void Start() override;
    void OnDestroy() override { completeSub_.Reset(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnComplete(const std::string& animation);
    engine::Subscription completeSub_;
};
