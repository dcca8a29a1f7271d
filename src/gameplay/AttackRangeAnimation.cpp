/*
 * Turns the range ring by tweening a shader value on a material that belongs to this component
 * alone. Showing the ring starts a fresh endless spin and hiding it kills that spin, while the
 * private material is made once and kept between showings.
 */
#include "gameplay/AttackRangeAnimation.h"

#include "engine/CloneMap.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/TweenManager.h"

void AttackRangeAnimation::OnEnable() {
    auto* image = img.Get();
    if (!image) image = GetObject().GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Warning("[AttackRangeAnimation] no image on " + GetObject().Name() + "; the ring stays still");
        return;
    }
    if (!mat) {
        // Other rings share the original material; this one turns on its own.
        const auto& shared = image->GetMaterial();
        mat = shared ? shared->Copy() : std::make_shared<engine::Material>("AttackRange");
        image->SetMaterial(mat);
    }
    auto& tweens = engine::TweenManager::Current();
    // A spin left on this material would write the same angle as the new one, so it goes first.
    tweens.KillTweensOf(mat.get());
    mat->SetFloat("_Angle", 0);
    engine::Material* m = mat.get();
    // A zero or negative duration falls back to 5 seconds a turn.
    spin_ = tweens.Value(0, 360, duration > 0 ? duration : 5, [m](float v) { m->SetFloat("_Angle", v); });
    spin_.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart).SetTarget(m).LinkTo(&GetObject());
}

void AttackRangeAnimation::OnDisable() {
    // The material dies with the component: nothing may keep turning it after that.
    if (spin_) spin_.Kill();
}

void AttackRangeAnimation::RemapReferences(const engine::CloneMap& map) {
    if (auto* p = img.Get()) img = map.Remap(p);
}
