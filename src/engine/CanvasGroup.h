#pragma once
#include <algorithm>
#include <cmath>

#include "engine/Component.h"

namespace engine {

class Object;

// Opacity and touch settings for a whole branch of the interface.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = std::isnan(a) ? 0 : std::clamp(a, 0.f, 1.f); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // Stop the groups above this one from applying to its branch.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // What the enabled groups on `o` and above it say, up to one that ignores its parents.
    static float EffectiveAlpha(const Object& o);
    static bool EffectiveInteractable(const Object& o);
    static bool EffectiveBlocksRaycasts(const Object& o);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
