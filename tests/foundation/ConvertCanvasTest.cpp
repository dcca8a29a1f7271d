#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/ConvertCanvas.h"
#include "support/UiTestKit.h"

using namespace engine;
using Vavedozev::CanvasCore::ConvertCanvas;

TEST(ConvertCanvasTest, IsPointInsideIsHalfOpen) {
    Engine eng;
    Canvas* canvas = uitest::MakeOverlayCanvas(eng);
    // 200 x 100 pixels from (440, 910) to (640, 1010).
    auto* rt = uitest::MakeWidget(eng, &canvas->GetObject(), "box", {}, {200, 100})->GetComponent<RectTransform>();
    struct Case { Vec2 p; bool inside; };
    const Case cases[] = {
        {{440, 960}, true},    // left edge
        {{640, 960}, false},   // right edge
        {{540, 910}, true},    // bottom edge
        {{540, 1010}, false},  // top edge
        {{639.9f, 1009.9f}, true},
        {{439.9f, 960}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertCanvas::IsPointInside(c.p, rt, canvas), c.inside) << c.p.x << "," << c.p.y;
        EXPECT_EQ(ConvertCanvas::IsPointInside(c.p, rt), c.inside);
    }
    Log::Clear();
    EXPECT_FALSE(ConvertCanvas::IsPointInside({540, 960}, nullptr, canvas));
    EXPECT_EQ(Log::Count("IsPointInside without a rectangle"), 1u);
}

TEST(ConvertCanvasTest, CameraCanvasPointsGoThroughTheCanvasCamera) {
    Engine eng;
    Object* camObj = eng.CreateObject("cam");
    camObj->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    Canvas* ui = uitest::MakeOverlayCanvas(eng, "ui");
    ui->SetRenderMode(Canvas::RenderMode::Camera);
    ui->SetWorldCamera(cam);
    auto* rt = uitest::MakeWidget(eng, &ui->GetObject(), "box", {}, {200, 100})->GetComponent<RectTransform>();
    EXPECT_TRUE(ConvertCanvas::IsPointInside({441, 960}, rt, ui));
    EXPECT_FALSE(ConvertCanvas::IsPointInside({641, 960}, rt, ui));
    // Without the canvas the point is taken 1:1 as a world point, far from the camera canvas.
    EXPECT_FALSE(ConvertCanvas::IsPointInside({441, 960}, rt));

    // A world point on the board, seen by the main camera, lands on the overlay canvas's point.
    Canvas* overlay = uitest::MakeOverlayCanvas(eng, "overlay");
    Vec2 screen = ConvertCanvas::ConvertToScreenPoint({1, 2, 0});
    EXPECT_NEAR(screen.x, 540 + 192, 1e-2f);
    EXPECT_NEAR(screen.y, 960 + 384, 1e-2f);
    Vec2 local = ConvertCanvas::ConvertWorldSpaceToCanvasPoint({1, 2, 0}, nullptr, overlay);
    EXPECT_NEAR(local.x, 192, 1e-2f);
    EXPECT_NEAR(local.y, 384, 1e-2f);
    // From the camera canvas's own space into its rectangle.
    Vec2 back = ConvertCanvas::ConvertWorldSpaceToCanvasPoint(rt->LocalToWorld({30, 40}), ui, ui);
    EXPECT_NEAR(back.x, 30, 1e-2f);
    EXPECT_NEAR(back.y, 40, 1e-2f);
    // An overlay canvas needs no camera: world points are screen points.
    EXPECT_EQ(ConvertCanvas::ConvertToScreenPoint({5, 6, 0}, overlay), Vec2(5, 6));
    Log::Clear();
    EXPECT_EQ(ConvertCanvas::ConvertScreenToCanvasPoint({1, 1}, nullptr), Vec2(0, 0));
    EXPECT_EQ(Log::Count("no canvas"), 1u);
}
