#pragma once
#include "engine/Handle.h"
#include "engine/TouchCamera.h"
#include "foundation/ComponentCore.h"

// The game scene's touch camera: the board is a column, so it pans up and down only.
class GamePlayCameraController : public ComponentCore {
public:
    engine::Handle<engine::TouchCamera> mobileTouchCamera;  // editor

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
};
