#pragma once
#include "engine/Animator.h"
#include "engine/CloneMap.h"
#include "engine/Handle.h"
#include "foundation/ComponentCore.h"

// An on/off switch of the settings popup: animates the change and writes the save record's
// sound, music or vibration flag (kept in the file at the next save).
class ToggleButton : public ComponentCore {
public:
    engine::Handle<engine::Animator> Anim;
    bool Toggle = true;  // on

    // Animates towards the other state and flips Toggle.
    void OnToggle();
    // Shows `toggle` at rest, without animating the change (the popup opening).
    void OnToggleIdle(bool toggle);
    void OnToggleSFX();
    void OnToggleBGM();
    void OnToggleVIB();

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Fire(const char* trigger);
};
