#pragma once
#include <string>

#include "engine/Component.h"

namespace MyLoading {

// A scene switch through a loading scene (bound to a button).
class ChangeScene : public engine::Component {
public:
    std::string loadingScene;
    std::string nextScene;

    // The loading scene replaces every scene on the next frame and then loads nextScene.
    void OnChange();
};

}  // namespace MyLoading
