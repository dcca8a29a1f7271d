#pragma once
#include <memory>
#include <string>

#include "engine/SkeletonData.h"

// Assets of one plant id: its icon sprite (by name) and its skeleton.
struct PlantDataSO {
    int plantID = 0;
    std::string icon;
    std::shared_ptr<const engine::SkeletonData> plantSkeleton;
};
