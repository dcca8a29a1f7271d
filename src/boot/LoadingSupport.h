#pragma once
#include <string>

#include "engine/Routine.h"
#include "foundation/ComponentCore.h"

namespace MyLoading {

// Loads a scene on top of the current one a second after start, and optionally removes the
// current one afterwards.
class LoadingSupport : public ComponentCore {
public:
    std::string nextScrene;
    bool isOnlyLoadScene = true;  // off: the scene that was active is removed afterwards
    std::string currentScene;     // filled at run time

    void Start() override;

private:
    engine::Routine ILoad();
};

}  // namespace MyLoading
