#pragma once
#include <string>

#include "engine/Camera.h"
#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SkeletonAnimation.h"

namespace Tallwick::Tools {

// Developer tool: would snapshot a skeleton through `renderCamera` into a PNG under the data
// folder when it starts. Our engine draws nothing, so it writes no file and says so in the log.
class SkeletonToPNG : public engine::Component {
public:
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
    engine::Handle<engine::Camera> renderCamera;
    int textureWidth = 512;
    int textureHeight = 512;
    std::string outputFileName = "SkeletonSnapshot.png";

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override {
        if (auto* s = skeletonAnimation.Get())
            skeletonAnimation = dynamic_cast<engine::SkeletonAnimation*>(map.Remap(static_cast<engine::Component*>(s)));
        if (auto* c = renderCamera.Get()) renderCamera = dynamic_cast<engine::Camera*>(map.Remap(static_cast<engine::Component*>(c)));
    }
};

}  // namespace Tallwick::Tools
