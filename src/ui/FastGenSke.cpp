/*
 * Listens for the end of each animation on the skeleton and starts the matching loop on the same
 * track.
 */
#include "ui/FastGenSke.h"

#include "engine/Log.h"
#include "engine/Object.h"

void FastGenSke::Start() {
    auto* ske = Ske.Get();
    if (!ske) {
        engine::Log::Warning("[FastGenSke] " + GetObject().Name() + " has no skeleton");
        return;
    }
    completeSub_ = ske->complete.Subscribe([this](const std::string& animation) { OnComplete(animation); });
}

void FastGenSke::OnComplete(const std::string& animation) {
    auto* ske = Ske.Get();
    if (!ske) return;
    // Other names fall through, so the completions of the idle loops themselves start nothing.
    if (animation == "born") ske->SetAnimation(0, "idle", true);
    else if (animation == "active_born") ske->SetAnimation(0, "active_idle", true);
}

void FastGenSke::RemapReferences(const engine::CloneMap& map) {
    if (auto* s = Ske.Get()) Ske = map.Remap(s);
}
