/*
 * Checks that the camera controller limits a touch camera to vertical panning after one frame, and
 * that it logs a message when it has none.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "gameplay/GamePlayCameraController.h"

TEST(GamePlayCameraControllerTest, TheBoardPansUpAndDownOnly) {
    engine::Engine eng;
    engine::Object* cam = eng.CreateObject("Camera");
    auto* touch = cam->AddComponent<engine::TouchCamera>();
    auto* ctrl = cam->AddComponent<GamePlayCameraController>();
    ctrl->mobileTouchCamera = touch;
    eng.RunFrames(1);
    EXPECT_FALSE(touch->PanHorizontal);
    EXPECT_TRUE(touch->PanVertical);
}

TEST(GamePlayCameraControllerTest, WithoutATouchCameraItLogsAndGoesOn) {
    engine::Engine eng;
    engine::Log::Clear();
    // The mobileTouchCamera field stays unassigned on purpose; the frame must still run through.
    eng.CreateObject("Camera")->AddComponent<GamePlayCameraController>();
    eng.RunFrames(1);
    EXPECT_TRUE(engine::Log::Contains("no touch camera"));
}
