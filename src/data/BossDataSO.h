#pragma once
#include <memory>
#include <string>

#include "engine/SkeletonData.h"

// Assets of one boss id: its icon sprite (by name) and its skeleton.
struct BossDataSO {
    std::string bossID;
    std::string icon;
    std::shared_ptr<const engine::SkeletonData> bossSkeleton;
};
