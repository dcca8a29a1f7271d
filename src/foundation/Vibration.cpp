#include "foundation/Vibration.h"

#include <algorithm>
#include <climits>

#include "data/DataFactory.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/SceneSingleton.h"

namespace Tallwick::Tools {

bool Vibration::Allowed() {
    auto* eng = engine::Engine::TryGet();
    if (!eng || !eng->HasFocus()) return false;
    auto* df = engine::SingletonSlot<DataFactory>::instance;
    return !df || df->GD.VIBOn;
}

void Vibration::Vibrate(int64_t milliseconds) {
    if (milliseconds <= 0 || !Allowed()) return;
    engine::Device::Vibrate(int(std::min<int64_t>(milliseconds, INT_MAX)));
}

}  // namespace Tallwick::Tools
