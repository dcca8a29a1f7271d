#pragma once
#include <cstdint>

namespace engine {

// The game-wide random source. Seedable so that tests replay the same draws.
class Random {
public:
    static void Seed(uint64_t seed);
    // Integer in [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Integer in [min, maxInclusive]; returns min when the range is empty.
    static int RangeInclusive(int min, int maxInclusive);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1].
    static float Value();
    static uint64_t Next();
};

}  // namespace engine
