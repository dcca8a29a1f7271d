#pragma once
#include <string>

#include "engine/Vec2.h"

// A sprite as scene data names it: its name and native pixel size.
struct SpriteRef {
    std::string name;
    engine::Vec2 nativeSize{};
};
