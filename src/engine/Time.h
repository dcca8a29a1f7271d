#pragma once
#include <cstdint>

namespace engine {

// Read-only view of the frame clocks of the current engine, plus the time scale.
class Time {
public:
    static double GameTime();           // game time since start; stands still at scale 0
    static double RealTime();           // real time since start
    static float DeltaTime();           // game time of this frame
    static float UnscaledDeltaTime();   // real time of this frame
    static float FixedDeltaTime();      // 0.02
    static uint64_t FrameCount();
    static float Scale();
    static void SetScale(float s);
};

}  // namespace engine
