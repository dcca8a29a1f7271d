#pragma once
#include "engine/SkeletonPlayer.h"

namespace engine {

// A skeleton drawn on the interface canvas (buttons, popups, icons).
class SkeletonGraphic : public SkeletonPlayer {};

}  // namespace engine
