#pragma once
#include "engine/Component.h"

namespace MyLoading {

// Loads the active scene again as the only scene (bound to a button).
class ReloadCurrentScene : public engine::Component {
public:
    // On the next frame: the reload unloads the caller's own scene.
    void Reload();
};

}  // namespace MyLoading
