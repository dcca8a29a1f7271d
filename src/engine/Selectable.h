#pragma once
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

// Base of the widgets the player operates (buttons, toggles): an interactable switch, which the
// canvas groups above the widget can also turn off.
class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Interactable, active and enabled, and allowed by every canvas group above it.
    bool IsInteractable() const {
        return interactable_ && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(GetObject());
    }

private:
    bool interactable_ = true;
};

}  // namespace engine
