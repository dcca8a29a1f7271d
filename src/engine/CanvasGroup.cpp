/*
 * Combines the group settings that apply to an object by walking from it up through its parents.
 * Alphas multiply, so 0.5 under 0.5 gives 0.25, while a flag must be on in every group visited;
 * with no groups the results are 1 and true.
 */
#include "engine/CanvasGroup.h"

#include "engine/Object.h"

namespace engine {

namespace {
template <class Fn>
void ForGroups(const Object& o, Fn&& fn) {
    for (const Object* p = &o; p; p = p->Parent()) {
        bool stop = false;
        for (size_t i = 0; i < p->ComponentCount(); ++i) {
            auto* g = ComponentCast::To<CanvasGroup>(p->ComponentAt(i));
            if (!g || g->IsDestroying() || !g->Enabled()) continue;
            fn(*g);
            // Takes effect only after the whole object is done, so other groups beside this one
            // still count.
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Object& o) {
    float a = 1;
    ForGroups(o, [&](const CanvasGroup& g) { a *= g.Alpha(); });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const Object& o) {
    bool on = true;
    ForGroups(o, [&](const CanvasGroup& g) { on = on && g.Interactable(); });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Object& o) {
    bool on = true;
    ForGroups(o, [&](const CanvasGroup& g) { on = on && g.BlocksRaycasts(); });
    return on;
}

}  // namespace engine
