/*
 * Goes through a fixed folder table at scene start and has the shared SmartPool preload each
 * folder in turn.
 */
#include "foundation/PoolPreloader.h"

#include "foundation/SmartPool.h"

namespace Tallwick::Tools {

const std::vector<std::pair<std::string, int>>& PoolPreloader::Folders() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::pair<std::string, int>> folders = {
        {"Bullets/Player/Bullet_Ashe", 5}, {"Effect/DashEnd", 1},    {"Effect/DashStart", 1},
        {"Effect/DropInWater", 1},         {"Effect/IngameItem", 1},
    };
    return folders;
}

void PoolPreloader::Start() {
    SmartPool* pool = SmartPool::Instance();
    for (const auto& [folder, count] : Folders()) pool->PreloadResource(folder, count);
}

}  // namespace Tallwick::Tools
