#pragma once
#include "engine/SkeletonPlayer.h"

namespace engine {

// A skeleton drawn in the world (plants, enemies, board effects).
class SkeletonAnimation : public SkeletonPlayer {};

}  // namespace engine
