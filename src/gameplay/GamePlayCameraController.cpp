/*
 * Locks the board camera to vertical panning at start and, when the scene object is cloned, points
 * its camera handle at the clone's own camera.
 */
#include "gameplay/GamePlayCameraController.h"

#include "engine/CloneMap.h"
#include "engine/Log.h"

void GamePlayCameraController::Start() {
    auto* camera = mobileTouchCamera.Get();
    if (!camera) {
        engine::Log::Warning("[GamePlayCameraController] no touch camera; panning left as it is");
        return;
    }
    camera->SetPanAxes(false, true);
}

void GamePlayCameraController::RemapReferences(const engine::CloneMap& map) {
    if (auto* c = mobileTouchCamera.Get()) mobileTouchCamera = map.Remap(c);
}
