#pragma once
#include <memory>
#include <string>

#include "engine/SkeletonData.h"

// Assets of one enemy id: its skeleton.
struct EnermyDataSO {
    std::string enermyID;
    std::shared_ptr<const engine::SkeletonData> enermySkeleton;
};
