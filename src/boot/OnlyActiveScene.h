#pragma once
#include <string>

#include "engine/Routine.h"
#include "foundation/ComponentCore.h"

namespace MyLoading {

// In a loading scene reached through ChangeScene: loads the scene asked for behind the bar.
class OnlyActiveScene : public ComponentCore {
public:
    static inline std::string sceneActive;  // the scene to load next

    void Start() override;

private:
    engine::Routine ILoad(std::string scene);
};

}  // namespace MyLoading
