/*
 * Lets a buzz through only when an engine exists, the app has focus and the player's switch
 * agrees, then passes the length on to the device.
 */
#include "foundation/Vibration.h"

#include <algorithm>
#include <climits>

#include "engine/Device.h"
#include "engine/Engine.h"

namespace Tallwick::Tools {

void Vibration::SetSetting(bool (*setting)()) { setting_ = setting; }

bool Vibration::Allowed() {
    auto* eng = engine::Engine::TryGet();
    if (!eng || !eng->HasFocus()) return false;
    return !setting_ || setting_();
}

void Vibration::Vibrate(int64_t milliseconds) {
    if (milliseconds <= 0 || !Allowed()) return;
    // Clamped before the cast: a 64-bit length above INT_MAX would not fit an int.
    engine::Device::Vibrate(int(std::min<int64_t>(milliseconds, INT_MAX)));
}

}  // namespace Tallwick::Tools
