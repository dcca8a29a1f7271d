#pragma once
#include "engine/CloneMap.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/IPointerClickHandler.h"
#include "engine/Object.h"
#include "engine/Selectable.h"

namespace engine {

// An on/off switch. A tap flips it when interactable; the optional checkmark object is shown while
// it is on. OnValueChanged gets the new state on every change made with notification.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& o) : Selectable(o), on_(o.on_), checkmark_(o.checkmark_) {}

    bool IsOn() const { return on_; }
    void SetIsOn(bool on, bool notify = true) {
        if (on_ == on) return;
        on_ = on;
        ShowCheckmark();
        if (notify) onValueChanged_.Invoke(on_);
    }
    Event<bool>& OnValueChanged() { return onValueChanged_; }
    Object* Checkmark() const { return checkmark_.Get(); }
    void SetCheckmark(Object* o) {
        checkmark_ = o;
        ShowCheckmark();
    }
    // What a player's tap does; returns whether the toggle flipped.
    bool Press() {
        if (!IsInteractable()) return false;
        SetIsOn(!on_);
        return true;
    }
    void OnPointerClick(const PointerEventData&) override { Press(); }
    void RemapReferences(const CloneMap& map) override {
        if (Object* o = checkmark_.Get()) checkmark_ = map.Remap(o);
    }

private:
    void ShowCheckmark() {
        if (Object* o = checkmark_.Get()) o->SetActive(on_);
    }
    bool on_ = false;
    Handle<Object> checkmark_;
    Event<bool> onValueChanged_;
};

}  // namespace engine
