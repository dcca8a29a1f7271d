/*
 * Flips a settings switch with its animation and copies the state into the save record and the
 * sound controller; the three writers read Toggle, so OnToggle has to run before them.
 */
#include "ui/ToggleButton.h"

#include "audio/SoundController.h"
#include "data/DataFactory.h"

void ToggleButton::Fire(const char* trigger) {
    if (auto* a = Anim.Get()) a->SetTrigger(trigger);
}

void ToggleButton::OnToggle() {
    // Chosen from the state before the flip: a switch that is on plays ToggleOff.
    Fire(Toggle ? "ToggleOff" : "ToggleOn");
    Toggle = !Toggle;
}

void ToggleButton::OnToggleIdle(bool toggle) {
    Fire(toggle ? "ToggleOnIdle" : "ToggleOffIdle");
    Toggle = toggle;
}

void ToggleButton::OnToggleSFX() {
    if (auto* data = df()) data->GD.SFXOn = Toggle;
    if (auto* sound = sc()) sound->MuteSound(!Toggle);
}

void ToggleButton::OnToggleBGM() {
    if (auto* data = df()) data->GD.BGMOn = Toggle;
    if (auto* sound = sc()) sound->MuteBGM(!Toggle);
}

void ToggleButton::OnToggleVIB() {
    if (auto* data = df()) data->GD.VIBOn = Toggle;
}

void ToggleButton::RemapReferences(const engine::CloneMap& map) {
    if (auto* a = Anim.Get()) Anim = map.Remap(a);
}
