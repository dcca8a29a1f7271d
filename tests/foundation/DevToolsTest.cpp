/*
 * Drives small developer components through a real Engine: pointer events, frame ticks and
 * activation go in, and log lines, player position, yaw and label text come out. Each test builds
 * its own engine, while the log is shared, so it is cleared before lines are counted.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "foundation/FPSDisplay.h"
#include "foundation/SkeletonToPNG.h"
#include "foundation/TWEasyController.h"
#include "foundation/TestCode.h"

using namespace engine;
using namespace Tallwick::Tools;

TEST(DevToolsTest, SwipesSteerThePlayer) {
    struct Case { Vec2 move; const char* line; float dy; float yaw; };
    const Case cases[] = {
        {{100, 0}, "right swipe...", 0, 45},
        {{-100, 0}, "left  swipe...", 0, -45},
        {{0, 100}, "up  swipe...", 2, 0},
        {{0, -100}, "down  swipe...", -2, 0},
        {{-5, -100}, "down  swipe...", -2, 0},  // just left of straight down
        {{0, -10}, nullptr, 0, 0},              // too short on either side of down
        {{100, 100}, nullptr, 0, 0},            // 45 degrees: no direction
        {{30, 0}, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        Engine eng;
        Object* player = eng.CreateObject("player");
        auto* tool = eng.CreateObject("tool")->AddComponent<TWEasyController>();
        tool->player = player;
        Log::Clear();
        Vec2 start{500, 500};
        // Press, half-way move and release are each followed by a tick, so the controller meets
        // them in separate frames, as a real drag would arrive.
        Input::PointerDown(start);
        eng.Tick(0.016);
        Input::PointerMove(start + c.move * 0.5f);
        eng.Tick(0.016);
        Input::PointerUp(start + c.move);
        eng.Tick(0.016);
        SCOPED_TRACE(::testing::Message() << c.move.x << "," << c.move.y);
        // Counting the common ending catches a swipe reported in two directions; the Contains
        // check below then tells which direction it was.
        size_t swipes = Log::Count("swipe...");
        EXPECT_EQ(swipes, c.line ? 1u : 0u);
        if (c.line) {
            EXPECT_TRUE(Log::Contains(c.line));
        }
        EXPECT_FLOAT_EQ(player->Position().y, c.dy);
        EXPECT_FLOAT_EQ(tool->Yaw(), c.yaw);
    }
}

TEST(DevToolsTest, FpsLabelSmoothsRealFrameTime) {
    Engine eng;
    auto* fps = eng.CreateObject("fps")->AddComponent<FPSDisplay>();
    EXPECT_EQ(fps->LabelText(), "0.0 ms (0 fps)");
    eng.SetTimeScale(0);  // real time still counts
    // 400 frames of 0.02 s give the smoothed value time to climb from 0 to 20.0 ms, and 1 / 0.02
    // is 50 fps.
    for (int i = 0; i < 400; ++i) eng.Tick(0.02);
    EXPECT_EQ(fps->LabelText(), "20.0 ms (50 fps)");
    EXPECT_EQ(fps->LabelRect(), Rect(0, 0, 1080, 38.4f));
    EXPECT_EQ(fps->FontSize(), 38);
}

TEST(DevToolsTest, TestCodeLogsOnEveryEnableAndSnapshotWritesNothing) {
    Engine eng;
    Log::Clear();
    Object* o = eng.CreateObject("probe");
    o->AddComponent<TestCode>();
    o->SetActive(false);
    o->SetActive(true);
    // One line comes from adding the component to an active object, one from switching the object
    // on again.
    EXPECT_EQ(Log::Count("Test 00001"), 2u);
    auto* snap = eng.CreateObject("snap")->AddComponent<SkeletonToPNG>();
    EXPECT_EQ(snap->textureWidth, 512);
    Log::Clear();
    eng.Tick(0.016);
    EXPECT_EQ(Log::Count("SkeletonToPNG"), 1u);
    EXPECT_TRUE(Log::Contains("SkeletonSnapshot.png was not written"));
}
