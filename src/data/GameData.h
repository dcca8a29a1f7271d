#pragma once

// The save record. Only the settings switches are here so far; the rest of the record comes with
// the save file.
struct GameData {
    bool SFXOn = true;  // sound effects
    bool BGMOn = true;  // music
    bool VIBOn = true;  // vibration
};
