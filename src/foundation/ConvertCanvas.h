#pragma once
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace Vavedozev::CanvasCore {

// Conversions between world points, screen pixels and interface canvases.
class ConvertCanvas {
public:
    // The screen point of a world point: through the main camera without a canvas, through the
    // canvas's camera for a camera-space canvas, with no camera for other canvases.
    static engine::Vec2 ConvertToScreenPoint(engine::Vec3 worldPoint, const engine::Canvas* currentCanvas = nullptr);
    // The point in `currentCanvas`'s local rectangle under a screen point, seen through the canvas's
    // camera unless it is an overlay. (0, 0) with a log line without a canvas.
    static engine::Vec2 ConvertScreenToCanvasPoint(engine::Vec2 screenPoint, const engine::Canvas* currentCanvas);
    static engine::Vec2 ConvertWorldSpaceToCanvasPoint(engine::Vec3 worldPoint, const engine::Canvas* currentCanvas,
                                                       const engine::Canvas* canvasTaget);
    // Whether a screen point lies in `rect`, half-open: left and bottom edges in, right and top out.
    // The canvas's camera is used only for a camera-space canvas. A point that cannot be projected
    // onto the rectangle's plane is outside.
    static bool IsPointInside(engine::Vec2 screenPoint, const engine::RectTransform* rect,
                              const engine::Canvas* currentCanvas = nullptr);
};

}  // namespace Vavedozev::CanvasCore
