#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace Tallwick::Tools {

// Fills the pools of the effects and bullets used in play from their built-in resource folders
// when its scene starts, so the first waves create nothing.
class PoolPreloader : public engine::Component {
public:
    // Folder and instances per template, in preload order.
    static const std::vector<std::pair<std::string, int>>& Folders();

    void Start() override;
};

}  // namespace Tallwick::Tools
