/*
 * Draws every value from one shared 64-bit Mersenne Twister with a fixed starting seed, so a run
 * that never calls Seed repeats the same sequence, and one extra draw shifts all later ones.
 */
#include "engine/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 g{0x5eedULL};
    return g;
}
}  // namespace

void Random::Seed(uint64_t seed) { Gen().seed(seed); }
uint64_t Random::Next() { return Gen()(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(min));
    // Rejection keeps the draw unbiased.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = Next(); while (r >= limit);
    return int(int64_t(min) + int64_t(r % span));
}

int Random::RangeInclusive(int min, int maxInclusive) {
    if (maxInclusive < min) return min;
    if (maxInclusive == INT32_MAX) {
        if (min == INT32_MIN) return int(int32_t(uint32_t(Next())));
        // maxInclusive + 1 would overflow here, so the range moves down by one: 5 to INT32_MAX is
        // drawn from [4, INT32_MAX), then 1 is added.
        return Range(min - 1, maxInclusive) + 1;
    }
    return Range(min, maxInclusive + 1);
}

float Random::Value() { return float(double(Next() >> 11) / double((1ULL << 53) - 1)); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
