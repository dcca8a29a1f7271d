#pragma once
#include "engine/Vec2.h"

namespace engine {

// The device screen in pixels. Tests set its size; each engine starts portrait 1080 x 1920.
class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static int Width();
    static int Height();
    static Vec2 Size() { return {float(Width()), float(Height())}; }
    // Sizes below one pixel are raised to one, so aspect maths stays finite.
    static void SetSize(int width, int height);
    // A square screen counts as landscape.
    static bool IsPortrait() { return Width() < Height(); }
    static float Dpi();
    static void SetDpi(float dpi);
    // kNeverSleep keeps the screen on; kSystemSetting leaves it to the device.
    static int SleepTimeout();
    static void SetSleepTimeout(int value);
};

}  // namespace engine
