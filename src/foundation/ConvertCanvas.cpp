#include "foundation/ConvertCanvas.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace Vavedozev::CanvasCore {

using engine::Canvas;

engine::Vec2 ConvertCanvas::ConvertToScreenPoint(engine::Vec3 worldPoint, const Canvas* currentCanvas) {
    const engine::Camera* cam = nullptr;
    if (!currentCanvas) cam = engine::Camera::Main();
    else if (currentCanvas->Mode() == Canvas::RenderMode::Camera) cam = currentCanvas->WorldCamera();
    return Canvas::WorldToScreenPoint(cam, worldPoint);
}

engine::Vec2 ConvertCanvas::ConvertScreenToCanvasPoint(engine::Vec2 screenPoint, const Canvas* currentCanvas) {
    if (!currentCanvas) {
        engine::Log::Warning("ConvertCanvas: no canvas to convert a screen point into");
        return {};
    }
    auto* rt = currentCanvas->GetObject().GetComponent<engine::RectTransform>();
    if (!rt) {
        engine::Log::Warning("ConvertCanvas: canvas '" + currentCanvas->Name() + "' has no rectangle");
        return {};
    }
    const engine::Camera* cam = currentCanvas->Mode() == Canvas::RenderMode::Overlay ? nullptr : currentCanvas->WorldCamera();
    engine::Vec2 local{};
    Canvas::ScreenPointToLocalPointInRectangle(*rt, screenPoint, cam, local);
    return local;
}

engine::Vec2 ConvertCanvas::ConvertWorldSpaceToCanvasPoint(engine::Vec3 worldPoint, const Canvas* currentCanvas,
                                                           const Canvas* canvasTaget) {
    return ConvertScreenToCanvasPoint(ConvertToScreenPoint(worldPoint, currentCanvas), canvasTaget);
}

bool ConvertCanvas::IsPointInside(engine::Vec2 screenPoint, const engine::RectTransform* rect, const Canvas* currentCanvas) {
    if (!rect) {
        engine::Log::Warning("ConvertCanvas: IsPointInside without a rectangle");
        return false;
    }
    const engine::Camera* cam = currentCanvas && currentCanvas->Mode() == Canvas::RenderMode::Camera ? currentCanvas->WorldCamera() : nullptr;
    engine::Vec2 local{};
    if (!Canvas::ScreenPointToLocalPointInRectangle(*rect, screenPoint, cam, local)) return false;
    return rect->GetRect().Contains(local);
}

}  // namespace Vavedozev::CanvasCore
