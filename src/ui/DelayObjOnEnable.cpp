#include "ui/DelayObjOnEnable.h"

#include "engine/Log.h"

void DelayObjOnEnable::OnEnable() {
    engine::Object* target = obj.Get();
    if (!target) return;
    // Hiding its own object (or one above it) would switch this component off for good.
    if (&GetObject() == target || GetObject().IsChildOf(target)) {
        engine::Log::Warning("[DelayObjOnEnable] " + GetObject().Name() + ": obj holds this component; left shown");
        return;
    }
    target->SetActive(false);
    StopCoroutine(running_);
    running_ = StartCoroutine(IShowLater());
}

engine::Routine DelayObjOnEnable::IShowLater() {
    co_await engine::WaitRealSeconds(timeDelay);
    if (auto* target = obj.Get()) target->SetActive(true);
}

void DelayObjOnEnable::RemapReferences(const engine::CloneMap& map) {
    if (auto* o = obj.Get()) obj = map.Remap(o);
}
