#pragma once
#include <cstdint>

namespace Tallwick::Tools {

// Short buzzes on presses and kills, only when the app has focus and the player left
// vibration on (GameData::VIBOn; on when there is no save record yet).
class Vibration {
public:
    Vibration() = delete;
    static void Vibrate(int64_t milliseconds);
    // Whether a Vibrate call now would reach the device.
    static bool Allowed();
};

}  // namespace Tallwick::Tools
