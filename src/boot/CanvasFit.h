#pragma once

namespace engine {
class CanvasScaler;
}

// Canvas fitting of the loading scenes.
struct CanvasFit {
    // Screens at least 0.6 wide per unit of height (tablets) keep the canvas height.
    static void FitWideScreen(engine::CanvasScaler* scaler);
};
