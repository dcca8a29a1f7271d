/*
 * Checks the chain from screen size to canvas size to widget position, and the way back from a
 * screen point to a point inside a widget. Screen is static state that a new Engine resets, so the
 * tests make the engine first and change the size afterwards. Canvases pick up a new size on the
 * next tick. With a camera canvas both directions must be given the same camera.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "support/UiTestKit.h"

using namespace engine;

namespace {
// The tolerance is in the units of the vectors compared, pixels or world units; the default leaves
// room for float rounding.
void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-2f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
// At z = -10 the camera has the plane z = 0 ten units in front of it, which is the depth the
// screen points below carry in z.
Camera* MakeCamera(Engine& eng, Vec3 pos = {0, 0, -10}) {
    Object* o = eng.CreateObject("Main Camera");
    o->SetPosition(pos);
    return o->AddComponent<Camera>();
}
}  // namespace

TEST(ScreenModel, EachEngineStartsPortrait1080By1920) {
    {
        // The block ends this engine before the next one is made, so the sizes read afterwards
        // come from the new engine's reset.
        Engine eng;
        EXPECT_EQ(Screen::Width(), 1080);
        EXPECT_EQ(Screen::Height(), 1920);
        EXPECT_TRUE(Screen::IsPortrait());
        Screen::SetSize(1000, 1000);
        EXPECT_FALSE(Screen::IsPortrait());  // square counts as landscape
        Screen::SetSleepTimeout(Screen::kNeverSleep);
        // Width and height are each raised to at least 1, which keeps later divisions by the
        // screen size finite.
        Screen::SetSize(0, -5);
        EXPECT_EQ(Screen::Size(), Vec2(1, 1));
    }
    Engine next;
    EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
    EXPECT_EQ(Screen::SleepTimeout(), Screen::kSystemSetting);
}

TEST(CameraModel, OrthographicAndPerspectivePointsRoundTrip) {
    Engine eng;
    Camera* cam = MakeCamera(eng);
    EXPECT_EQ(Camera::Main(), cam);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
    // Five units up move the point by 960 pixels, from the middle to the top edge, so one unit is
    // 192 pixels.
    ExpectNear(cam->WorldToScreenPoint({0, 5, 0}), {540, 1920, 10});  // orthographic size is half the height
    cam->GetObject().SetPosition({3, -2, -10});
    cam->GetObject().SetRotation(30);
    Vec3 w{1.5f, 4, 7};
    // The z of the screen point is the depth from the camera, here 17, and ScreenToWorldPoint
    // needs it to find the way back.
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w);
    cam->SetOrthographic(false);
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w);
    // A camera that is not main, or is inactive, is not the main camera.
    cam->SetMain(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    cam->SetMain(true);
    cam->GetObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CanvasScalerModel, MatchWidthOrHeightBlendsInLogSpace) {
    struct Case { int w, h; float match; float scale; };
    // The expected scales follow from a reference of 1080 x 1920. For 1440 x 1920 the width ratio
    // is 1.333 and the height ratio 1, so match 0.5 gives the square root of 1.333, about 1.155,
    // and not the plain mean 1.167. At 540 x 960 both ratios are 0.5 and match has no effect.
    const Case cases[] = {
        {1080, 1920, 0, 1}, {1440, 1920, 0, 1440.f / 1080}, {1440, 1920, 1, 1},
        {1440, 1920, 0.5f, std::sqrt(1440.f / 1080)}, {1080, 2400, 1, 1.25f}, {540, 960, 0.3f, 0.5f},
    };
    for (const Case& c : cases) {
        Engine eng;
        Screen::SetSize(c.w, c.h);
        Canvas* canvas = uitest::MakeOverlayCanvas(eng);
        auto* scaler = canvas->GetObject().AddComponent<CanvasScaler>();
        scaler->SetMatchWidthOrHeight(c.match);
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " match " << c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        Vec2 size = canvas->GetObject().GetComponent<RectTransform>()->Size();
        // The canvas is measured in its own units, so size times scale must give the screen's
        // pixels again.
        EXPECT_NEAR(size.x * c.scale, float(c.w), 1e-2f);
        EXPECT_NEAR(size.y * c.scale, float(c.h), 1e-2f);
    }
}

TEST(CanvasModel, OverlayCanvasFollowsTheScreenAndKeepsAnchors) {
    Engine eng;
    Canvas* canvas = uitest::MakeOverlayCanvas(eng);
    Object* corner = uitest::MakeWidget(eng, &canvas->GetObject(), "corner", {}, {100, 100});
    auto* rt = corner->GetComponent<RectTransform>();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetAnchoredPosition({-50, -50});
    // The anchor is the top right corner, so the position is 1080 - 50 and 1920 - 50. After the
    // resize it is 1440 - 50 and 2560 - 50.
    ExpectNear(corner->Position(), {1030, 1870, 0});
    Screen::SetSize(1440, 2560);
    eng.Tick(0.016);  // canvases refit each frame
    ExpectNear(corner->Position(), {1390, 2510, 0});
    EXPECT_EQ(Canvas::FindParentCanvas(*corner), canvas);
    EXPECT_EQ(canvas->EventCamera(), nullptr);
}

TEST(CanvasModel, CameraCanvasMapsScreenPointsThroughItsCamera) {
    Engine eng;
    Camera* cam = MakeCamera(eng);
    Canvas* canvas = uitest::MakeOverlayCanvas(eng);
    canvas->SetRenderMode(Canvas::RenderMode::Camera);
    canvas->SetWorldCamera(cam);
    Object* w = uitest::MakeWidget(eng, &canvas->GetObject(), "w", {100, 200}, {50, 50});
    auto* rt = w->GetComponent<RectTransform>();
    // The canvas is placed 100 units in front of the camera: -10 + 100 = 90.
    EXPECT_NEAR(canvas->GetObject().Position().z, 90, 1e-4f);
    Vec2 screen = Canvas::WorldToScreenPoint(cam, w->Position());
    // The widget sits at (100, 200) from the canvas centre, and one canvas unit covers one pixel
    // here: 540 + 100 and 960 + 200.
    EXPECT_NEAR(screen.x, 640, 1e-2f);
    EXPECT_NEAR(screen.y, 1160, 1e-2f);
    Vec2 local;
    ASSERT_TRUE(Canvas::ScreenPointToLocalPointInRectangle(*rt, {665, 1160}, cam, local));
    EXPECT_NEAR(local.x, 25, 1e-2f);
    EXPECT_NEAR(local.y, 0, 1e-2f);
    // The 50 x 50 widget spans 615 to 665 across and 1135 to 1185 up, so this point is one pixel
    // inside.
    EXPECT_TRUE(Canvas::RectangleContainsScreenPoint(*rt, {616, 1136}, cam));
    EXPECT_FALSE(Canvas::RectangleContainsScreenPoint(*rt, {665, 1160}, cam));  // right edge
    // A widget plane behind the camera cannot be hit.
    canvas->GetObject().SetPosition({0, 0, -50});
    EXPECT_FALSE(Canvas::ScreenPointToLocalPointInRectangle(*rt, {640, 1160}, cam, local));
}
