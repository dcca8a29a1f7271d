#pragma once
#include <cstdint>

namespace Tallwick::Tools {

// Short buzzes on presses and kills, only when the app has focus and the player left
// vibration on. The player's setting comes from the save side through SetSetting; without
// one (no save record yet) vibration is on.
class Vibration {
public:
    Vibration() = delete;
    static void Vibrate(int64_t milliseconds);
    // Whether a Vibrate call now would reach the device.
    static bool Allowed();
    // The player's vibration switch, read at each buzz; null: always on.
    static void SetSetting(bool (*setting)());

private:
    static inline bool (*setting_)() = nullptr;
};

}  // namespace Tallwick::Tools
