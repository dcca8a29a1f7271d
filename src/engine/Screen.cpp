/*
 * Keeps screen size, density and sleep setting in one state per engine, which the static getters
 * and setters reach through S().
 */
#include "engine/Screen.h"

#include <algorithm>

#include "engine/EngineLocal.h"

namespace engine {

namespace {
struct ScreenState {
    int width = 1080, height = 1920;
    float dpi = 420;
    int sleepTimeout = Screen::kSystemSetting;
    void EndFrame() {}
};
ScreenState& S() { return EngineLocal<ScreenState>::Get(); }
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
void Screen::SetSize(int width, int height) {
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}
float Screen::Dpi() { return S().dpi; }
// Zero, negative and NaN values are all stored as 0, since the comparison fails for each.
void Screen::SetDpi(float dpi) { S().dpi = dpi > 0 ? dpi : 0; }
int Screen::SleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }

}  // namespace engine
