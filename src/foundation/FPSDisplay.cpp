/*
 * Blends the engine's unscaled frame time into a running value and derives label text, box and
 * font size on request.
 */
#include "foundation/FPSDisplay.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/Screen.h"

namespace Tallwick::Tools {

// Closes a tenth of the gap per frame: from 0, a steady 0.02 s gives 0.002, then 0.0038.
void FPSDisplay::Update() { deltaTime_ += (engine::Engine::Get().UnscaledDeltaTime() - deltaTime_) * 0.1f; }

std::string FPSDisplay::LabelText() const {
    float msec = deltaTime_ * 1000.f;
    float fps = deltaTime_ > 0 ? 1.f / deltaTime_ : 0.f;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", double(msec), double(fps));
    return buf;
}

engine::Rect FPSDisplay::LabelRect() const {
    float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    return {0, 0, w, h * 2 / 100};
}

int FPSDisplay::FontSize() const { return engine::Screen::Height() * 2 / 100; }

}  // namespace Tallwick::Tools
