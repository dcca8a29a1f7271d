#pragma once
#include "engine/Event.h"
#include "engine/IPointerClickHandler.h"
#include "engine/Selectable.h"

namespace engine {

// A tappable widget. Listeners go on OnClick() (Add / Subscribe / Clear); a tap runs them when the
// button is interactable. A copy made by Instantiate starts without listeners, as they were added
// by code at run time.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& o) : Selectable(o) {}

    Event<>& OnClick() { return onClick_; }
    // What a player's tap does; returns whether the listeners ran.
    bool Press() {
        if (!IsInteractable()) return false;
        onClick_.Invoke();
        return true;
    }
    void OnPointerClick(const PointerEventData&) override { Press(); }

private:
    Event<> onClick_;
};

}  // namespace engine
